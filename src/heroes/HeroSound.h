#pragma once
// Plays one clip of the top bar's clip set, as the hero screens do.
#include "locale/AudioManager.h"
#include "locale/SoundManager.h"

namespace qm {

inline void playHeroClip(Engine& e, AudioClip AudioManager::*which) {
    if (AudioManager* clips = SoundManager::clips(e)) SoundManager::play(e, clips->*which);
}

}  // namespace qm
