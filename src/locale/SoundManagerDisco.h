#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/AudioSource.h"

namespace qm {

// A scene's own sound player that silences the main music while the scene is up.
class SoundManagerDisco : public Component {
public:
    QM_COMPONENT(SoundManagerDisco)
    AudioSource* efxSource = nullptr;
    AudioSource* musicSource = nullptr;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;

    static inline SoundManagerDisco* instance = nullptr;

    void awake() override;
    void onDestroy() override;
    void RandomizeSfx(const std::vector<AudioClip>& clips);
    void PlaySingle(const AudioClip& clip);
    void BackgroundMusic(const std::vector<AudioClip>& clips);
};

}  // namespace qm
