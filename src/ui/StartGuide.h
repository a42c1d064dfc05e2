#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class StartGuide : public Component {
public:
    QM_COMPONENT(StartGuide)
    // Step of the guided first play, 0 to 23.
    static inline int32_t GuideKac = 0;
};

}  // namespace qm
