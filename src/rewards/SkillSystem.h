#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class SkillSystem : public Component {
public:
    QM_COMPONENT(SkillSystem)
    // Skill bonus on the reputation of a collected hero, percent.
    static inline int32_t reputation = 0;
};

}  // namespace qm
