#pragma once
#include <functional>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/AudioSource.h"

namespace qm {

// The boot of the start scene: first-start values of a new save, then every shared value
// from the store in timed steps (about 5.3 s), the music, and the main scene or the story.
// What each step loads, each subsystem registers (state/BootLoaders.h).
class StartSceneLoading : public Component {
public:
    QM_COMPONENT(StartSceneLoading)
    AudioClip sahnemuzigi;
    AudioClip storymuzigi;
    // Plays a clip as the background music (wired by the scene's builder).
    std::function<void(const AudioClip&)> playMusic;

    void start() override;
    void onDisable() override;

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
    // Open from the first first-start step to the end of the second: a new save gets all
    // its first-start values in one commit, or none of them.
    std::optional<SaveStore::Transaction> firstStart_;
};

}  // namespace qm
