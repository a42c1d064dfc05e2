/*
 * Sets the playing and paused flags first and only then tells the audio back-end, so the back-end
 * can read the new state; with no back-end the flags still change.
 */
#include "platform/ui/AudioSource.h"

#include "platform/engine/Engine.h"

namespace qm {

void AudioSource::play() {
    playing_ = true;
    paused_ = false;
    if (engine().services().audio) engine().audio().play(*this);
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    if (engine().services().audio) engine().audio().stop(*this);
}

void AudioSource::pause() {
    // A paused source still counts as playing: isPlaying() stays true until stop().
    if (!playing_) return;
    paused_ = true;
    if (engine().services().audio) engine().audio().pause(*this, true);
}

void AudioSource::unPause() {
    // stop() clears paused_ as well, so nothing resumes after it.
    if (!paused_) return;
    paused_ = false;
    if (engine().services().audio) engine().audio().pause(*this, false);
}

void AudioSource::setMute(bool m) {
    mute = m;
    if (engine().services().audio) engine().audio().changed(*this);
}

void AudioSource::setVolume(float v) {
    volume = v;
    if (engine().services().audio) engine().audio().changed(*this);
}

void AudioSource::onDestroy() {
    if (engine().services().audio) engine().audio().forget(*this);
}

}  // namespace qm
