#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/AudioSource.h"

namespace qm {

class AudioManager;

// The one sound player of the run: background music and short effects. Later copies
// in other scenes destroy themselves, so the music carries on across scene loads.
class SoundManager : public Component {
public:
    QM_COMPONENT(SoundManager)
    AudioSource* efxSource = nullptr;
    AudioSource* musicSource = nullptr;
    AudioSource* CashSource = nullptr;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;

    static inline SoundManager* instance = nullptr;

    void awake() override;
    void onDestroy() override;

    void RandomizeSfx(const std::vector<AudioClip>& clips);
    void CashSound(const std::vector<AudioClip>& clips);
    void PlaySingle(const AudioClip& clip);
    void BackgroundMusic(const std::vector<AudioClip>& clips);

    // Plays one clip of the top bar's clip holder, as most components do.
    static void play(Engine& e, const AudioClip& clip);
    // The clip holder on the object named "TopCanvas", or nullptr.
    static AudioManager* clips(Engine& e);
};

}  // namespace qm
