/*
 * Plays a scene's own effects and music after silencing the main player's music in awake(). It
 * reads the effects switch from the save, where SoundManager asks MenuSettings, and 0 means on for
 * effects and music alike.
 */
#include "locale/SoundManagerDisco.h"

#include "locale/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"

namespace qm {

void SoundManagerDisco::awake() {
    instance = this;
    if (SoundManager::instance && SoundManager::instance->musicSource) {
        // Pausing alone would not last: SoundManager::BackgroundMusic can call play() again, but
        // it leaves the volume as it is.
        SoundManager::instance->musicSource->setVolume(0);
        SoundManager::instance->musicSource->pause();
    }
}

void SoundManagerDisco::onDestroy() {
    if (instance == this) instance = nullptr;
}

void SoundManagerDisco::RandomizeSfx(const std::vector<AudioClip>& clips) {
    if (!efxSource) return;
    if (engine().save().getInt("Eff") == 0 && !clips.empty()) {
        int i = engine().random().range(0, static_cast<int>(clips.size()));
        efxSource->pitch = engine().random().range(lowPitchRange, highPitchRange);
        efxSource->clip = clips[static_cast<size_t>(i)];
        efxSource->play();
    } else {
        // Reached for an empty list as well, which stops the effect now playing.
        efxSource->stop();
    }
}

void SoundManagerDisco::PlaySingle(const AudioClip& clip) {
    if (!efxSource) return;
    efxSource->clip = clip;
    efxSource->play();
}

void SoundManagerDisco::BackgroundMusic(const std::vector<AudioClip>& clips) {
    if (!musicSource || clips.empty()) return;
    if (engine().save().getInt("Music") == 0) {
        int i = engine().random().range(0, static_cast<int>(clips.size()));
        musicSource->pitch = 1;
        musicSource->clip = clips[static_cast<size_t>(i)];
        musicSource->play();
    } else {
        musicSource->stop();
    }
}

}  // namespace qm
