#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class PearlShopUi : public Component {
public:
    QM_COMPONENT(PearlShopUi)
    // Permanent bonuses bought with pearls, in percent.
    static inline int32_t idleEarningPearlYuzde = 0;
    static inline int32_t clickEarningPearlYuzde = 0;
    static inline int32_t powerupPearlYuzde = 0;
    static inline int32_t reputationEarningPearlYuzde = 0;
    static inline int32_t combatEarningPearlYuzde = 0;
};

}  // namespace qm
