#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class Engine;

// Ends running doublers: once a second it measures each running kind's time since its
// stored start on the device clock, so time spent closed or in the background counts.
class PowerUpTimers : public Component {
public:
    QM_COMPONENT(PowerUpTimers)
    // 1 while a doubler runs; readers multiply by the flag + 1.
    static inline int32_t doubleidleusing = 0;
    static inline int32_t doubleofficeusing = 0;
    static inline int32_t doubleclickerusing = 0;
    static inline int32_t doublelevelusing = 0;
    static inline int32_t doubleorderusing = 0;

    float timer = 0;
    // Durations in minutes.
    float idlemax = 2, officemax = 2, clickmax = 2, levelmax = 2, ordermax = 2;

    void update(float dt) override;

    // Minutes every power-up lasts with the current pearl bonus.
    static float duration();
};

// The five kinds in store order: idle, office, tap, level, order.
struct PowerUpKind {
    const char* charges;  // charges held
    const char* start;    // start of the running power-up
    const char* running;  // copy of the running flag
    int32_t* flag;
};
const PowerUpKind* powerUpKinds();  // five entries
inline constexpr int kPowerUpKinds = 5;

}  // namespace qm
