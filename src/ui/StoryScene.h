#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/AudioSource.h"

namespace qm {

class Animator;

// The story of a new player: plays its animation, then opens the main scene with its
// music. The skip button speeds the story up and, near its end, opens the scene at once.
class StoryScene : public Component {
public:
    QM_COMPONENT(StoryScene)
    Animator* _anim = nullptr;
    float timer = 0;
    bool sendit = false;
    AudioClip sahnemuzigi;

    void update(float dt) override;
    void Goahead();

private:
    void openMain();
};

}  // namespace qm
