#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class MenuSettings : public Component {
public:
    QM_COMPONENT(MenuSettings)
    // 0 = sound effects on, 1 = off.
    static inline int32_t EfektOnOf = 0;
};

}  // namespace qm
