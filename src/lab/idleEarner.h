#pragma once
// Pays the lab's income per second into the cash balance in tenth-of-a-second steps and
// saves the cash balance every 30 s (taps and office collections rely on that save).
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

    float idletimer = 0;
    float savemoney = 0;

    void update(float dt) override;
    // Cash added by one tick with the current income and bonuses.
    static double tickAmount();
};

}  // namespace qm
