#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/AudioSource.h"

namespace qm {

// The boot of the start scene: first-start values of a new save, then every shared value
// from the store in timed steps (about 5.3 s), the music, and the main scene or the story.
class StartSceneLoading : public Component {
public:
    QM_COMPONENT(StartSceneLoading)
    AudioClip sahnemuzigi;
    AudioClip storymuzigi;

    void start() override;

    // The steps, callable on their own by tests.
    void FirstStartA();
    void FirstStartB();
    void LoadGameManager();
    void LoadPlayer();
    void LoadShop();
    void LoadPowerUps();
    void LoadPearls();

private:
    Routine Boot();
};

}  // namespace qm
