#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace qm {

class GameObject;
class Text;

// The popup of a skill unlocked with diamonds: its text and the diamond colour it needs.
class SkillOpenKristal : public Component {
public:
    QM_COMPONENT(SkillOpenKristal)
    static inline std::string Subtitle;
    static inline bool cekildi = false;
    static inline int32_t sontiklananNum = 0;
    Text* _subtitle = nullptr;
    GameObject* _yesil = nullptr;
    GameObject* _mavi = nullptr;
    GameObject* _mor = nullptr;

    void update(float dt) override;
    void CekildiFalse();
};

}  // namespace qm
