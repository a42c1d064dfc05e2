#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class OfisBank : public Component {
public:
    QM_COMPONENT(OfisBank)
    static inline double CollectedMoney = 0;
    static inline double MaxCollectMoney = 0;
    static inline double UpgradeCash = 0;
};

}  // namespace qm
