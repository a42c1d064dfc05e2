#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

// The skill values. No action changes them yet: every skill shows locked.
class SkillSystem : public Component {
public:
    QM_COMPONENT(SkillSystem)
    static inline int32_t SkillPoint = 0;
    // Skill bonus on the reputation of a collected hero, percent.
    static inline int32_t reputation = 0;
    static inline int32_t tiklamagucuHERO = 0;
    static inline int32_t tiklamagucuSiLAH = 0;
    static inline int32_t AcikSkillNum = 0;
};

}  // namespace qm
