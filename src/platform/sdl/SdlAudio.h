#pragma once
// Audio back-end on SDL2_mixer. Every clip is synthesised at start (no files). Each audio
// source plays on a mixer channel of its own; without a sound device it stays silent.
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Services.h"
#include "platform/ui/AudioSource.h"

namespace qm {

class SdlAudio : public AudioBackend {
public:
    static std::unique_ptr<SdlAudio> open(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(AudioSource& s) override;
    void stop(AudioSource& s) override;
    void pause(AudioSource& s, bool paused) override;
    void changed(AudioSource& s) override;
    void forget(AudioSource& s) override;

    bool active() const { return open_; }
    // Mixer channel of a source, -1 when it has none.
    int channelOf(const AudioSource& s) const;
    size_t cachedChunks() const { return chunks_.size(); }

private:
    explicit SdlAudio(Log& log) : log_(log) {}
    struct Chunk {
        std::vector<int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkFor(const std::string& clip, float pitch);
    int channelFor(AudioSource& s);
    void applyVolume(AudioSource& s, int ch);

    Log& log_;
    bool open_ = false;
    int rate_ = 44100;
    std::unordered_map<std::string, std::vector<int16_t>> base_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Chunk>> chunks_;
    std::unordered_map<const AudioSource*, int> channels_;
    std::vector<int> freeChannels_;
    int allocated_ = 0;
};

}  // namespace qm
