/*
 * Appends each play request to an in-memory list that drops its oldest 50000 entries once it
 * exceeds 100000.
 */
#include "platform/headless/RecordingAudio.h"

#include "platform/engine/GameObject.h"

namespace qm {

void RecordingAudio::play(AudioSource& s) {
    if (plays_.size() > 100000) plays_.erase(plays_.begin(), plays_.begin() + 50000);
    plays_.push_back({s.clip.name, s.pitch, s.gameObject().name(), s.isMusic});
}

void RecordingAudio::stop(AudioSource&) {
    ++stops_;
}

}  // namespace qm
