#pragma once
#include <string>

#include "platform/engine/Component.h"

namespace qm {

// A sound clip is known by its name; the audio back-end makes the sound for it.
struct AudioClip {
    std::string name;
    bool valid() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

// A player of one clip at a time.
class AudioSource : public Component {
public:
    QM_COMPONENT(AudioSource)
    AudioClip clip;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool isMusic = false;

    void play();
    void stop();
    void pause();
    void unPause();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    void setMute(bool m);
    void setVolume(float v);
    void onDestroy() override;

private:
    bool playing_ = false;
    bool paused_ = false;
};

// The sound device. The headless one records every play so tests can assert it.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(AudioSource& s) = 0;
    virtual void stop(AudioSource& s) = 0;
    virtual void pause(AudioSource& s, bool paused) = 0;
    virtual void changed(AudioSource& s) = 0;  // volume, mute or pitch changed
    virtual void forget(AudioSource& s) = 0;   // the source is gone
};

}  // namespace qm
