#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class PowerUpTimers : public Component {
public:
    QM_COMPONENT(PowerUpTimers)
    // 1 while a doubler runs; readers multiply by the flag + 1.
    static inline int32_t doubleidleusing = 0;
    static inline int32_t doubleofficeusing = 0;
    static inline int32_t doubleclickerusing = 0;
    static inline int32_t doublelevelusing = 0;
    static inline int32_t doubleorderusing = 0;
};

}  // namespace qm
