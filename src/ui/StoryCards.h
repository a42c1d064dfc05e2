#pragma once
#include <vector>

#include "platform/engine/Component.h"

namespace qm {

class Animator;
class GameObject;

// Shows the story card that belongs to the story animation's progress, fading in each.
class StoryCards : public Component {
public:
    QM_COMPONENT(StoryCards)
    Animator* _anim = nullptr;
    std::vector<GameObject*> cards;
    void update(float dt) override;
    int current() const { return current_; }

private:
    int current_ = -1;
};

}  // namespace qm
