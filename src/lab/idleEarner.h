#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class idleEarner : public Component {
public:
    QM_COMPONENT(idleEarner)
    static inline int32_t idleShopKazancYuzdesi = 0;
    // The lab's base income per second as last computed.
    static inline double idlecalculate = 0;
};

}  // namespace qm
