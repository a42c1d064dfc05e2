#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class MinionsManager : public Component {
public:
    QM_COMPONENT(MinionsManager)
    static inline int32_t MinionsSayisi = 0;
};

}  // namespace qm
