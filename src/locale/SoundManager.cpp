/*
 * Keeps one sound player across scene loads and sends clips to its sources, with a random pitch
 * for effects. RandomizeSfx and CashSound share playRandom and differ only in the source they use,
 * so a cash sound does not cut off another effect. The effects switch comes from MenuSettings, the
 * music switch from the save, and in both 0 means on.
 */
#include "locale/SoundManager.h"

#include "locale/AudioManager.h"
#include "locale/MenuSettings.h"
#include "platform/engine/Engine.h"
#include "platform/store/SaveStore.h"

namespace qm {

void SoundManager::awake() {
    gameObject().setParent(nullptr);
    if (!instance)
        instance = this;
    else if (instance != this)
        engine().destroy(&gameObject());
    gameObject().markDontDestroyOnLoad();
}

void SoundManager::onDestroy() {
    // A later copy being destroyed must leave the pointer alone, or play() would lose the
    // surviving player.
    if (instance == this) instance = nullptr;
}

namespace {
void playRandom(Engine& e, AudioSource* src, const std::vector<AudioClip>& clips, float lo,
                float hi) {
    if (!src || clips.empty()) return;
    int i = e.random().range(0, static_cast<int>(clips.size()));
    src->pitch = e.random().range(lo, hi);
    src->clip = clips[static_cast<size_t>(i)];
    src->play();
}
}  // namespace

void SoundManager::RandomizeSfx(const std::vector<AudioClip>& clips) {
    if (MenuSettings::EfektOnOf == 0)
        playRandom(engine(), efxSource, clips, lowPitchRange, highPitchRange);
    else if (efxSource)
        efxSource->stop();
}

void SoundManager::CashSound(const std::vector<AudioClip>& clips) {
    if (MenuSettings::EfektOnOf == 0)
        playRandom(engine(), CashSource, clips, lowPitchRange, highPitchRange);
    else if (CashSource)
        CashSource->stop();
}

void SoundManager::PlaySingle(const AudioClip& clip) {
    for (AudioSource* s : {efxSource, CashSource}) {
        if (!s) continue;
        s->clip = clip;
        s->play();
    }
}

void SoundManager::BackgroundMusic(const std::vector<AudioClip>& clips) {
    if (!musicSource || clips.empty()) return;
    int i = engine().random().range(0, static_cast<int>(clips.size()));
    // The clip is set even while music is off, so the stopped source already holds it.
    musicSource->clip = clips[static_cast<size_t>(i)];
    if (engine().save().getInt("Music") == 0) {
        musicSource->pitch = 1;
        musicSource->play();
    } else {
        musicSource->stop();
    }
}

AudioManager* SoundManager::clips(Engine& e) {
    GameObject* top = e.find("TopCanvas", false);
    return top ? top->getComponent<AudioManager>() : nullptr;
}

void SoundManager::play(Engine& /*e*/, const AudioClip& clip) {
    // Going through RandomizeSfx gives a single clip the pitch change and the effects switch too.
    if (instance) instance->RandomizeSfx({clip});
}

}  // namespace qm
