#pragma once
#include "platform/engine/Component.h"

namespace qm {

class Text;

// The skill-point counter.
class SkillPointUi : public Component {
public:
    QM_COMPONENT(SkillPointUi)
    Text* _text = nullptr;
    void update(float dt) override;
};

}  // namespace qm
