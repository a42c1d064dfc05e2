#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class GuidesScript : public Component {
public:
    QM_COMPONENT(GuidesScript)
    // Current page of the tour panel, 1 to 9.
    static inline int32_t bulunannokta = 0;
};

}  // namespace qm
