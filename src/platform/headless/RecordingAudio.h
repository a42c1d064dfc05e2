#pragma once
#include <string>
#include <vector>

#include "platform/ui/AudioSource.h"

namespace qm {

// Audio back-end without a device: records every play so tests can assert it.
class RecordingAudio : public AudioBackend {
public:
    struct Play {
        std::string clip;
        float pitch;
        std::string source;  // object name of the source
        bool music;
    };
    void play(AudioSource& s) override;
    void stop(AudioSource& s) override;
    void pause(AudioSource&, bool) override {}
    void changed(AudioSource&) override {}
    void forget(AudioSource&) override {}

    const std::vector<Play>& plays() const { return plays_; }
    std::string lastClip() const { return plays_.empty() ? "" : plays_.back().clip; }
    int stops() const { return stops_; }
    void clear() {
        plays_.clear();
        stops_ = 0;
    }

private:
    std::vector<Play> plays_;
    int stops_ = 0;
};

}  // namespace qm
