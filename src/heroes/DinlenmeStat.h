#pragma once
#include <cstdint>

#include "platform/engine/Component.h"

namespace qm {

// Which rest capsule opened the hero selection last.
class DinlenmeStat : public Component {
public:
    QM_COMPONENT(DinlenmeStat)
    static inline int32_t TesisNum = 0;
};

}  // namespace qm
