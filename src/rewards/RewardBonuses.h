#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class RewardBonuses : public Component {
public:
    QM_COMPONENT(RewardBonuses)
    // 10 while a ten-fold reward runs, else 1.
    static inline int32_t Click10xBonus = 1;
    static inline int32_t idle10xBonus = 1;
    static inline int32_t Ofis10xBonus = 1;
};

}  // namespace qm
