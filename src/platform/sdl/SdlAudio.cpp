/*
 * Plays audio sources through SDL_mixer, giving each source a channel that it keeps until
 * forget(). Playing looks up or builds a chunk for the clip and pitch, then starts it on that
 * channel. If the device can't be opened, the object still exists with open_ false and the
 * playback calls return early.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/SdlClipSynth.h"

namespace qm {

std::unique_ptr<SdlAudio> SdlAudio::open(Log& log) {
    std::unique_ptr<SdlAudio> a(new SdlAudio(log));
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.write(std::string("audio: no sound device, running silent (") + SDL_GetError() + ")");
        return a;
    }
    // Fixed format: SDL converts for the device, so the synthesised clips always match.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        log.write(std::string("audio: cannot open the sound device, running silent (") +
                  Mix_GetError() + ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return a;
    }
    a->open_ = true;
    a->allocated_ = Mix_AllocateChannels(16);
    // Pushed from high to low, so that pop_back() hands out channel 0 first.
    for (int i = a->allocated_ - 1; i >= 0; --i) a->freeChannels_.push_back(i);
    for (const auto& name : SdlClipSynth::knownClips())
        a->base_[name] = SdlClipSynth::synthesize(name, a->rate_);
    return a;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops before the chunks are freed, as the mixer reads from them. Mix_FreeChunk
    // leaves the samples alone because pcm owns them.
    Mix_HaltChannel(-1);
    for (auto& [k, c] : chunks_)
        if (c->chunk) Mix_FreeChunk(c->chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunkFor(const std::string& clip, float pitch) {
    // Pitch is cached in hundredths between 0.1 and 4, so close pitches share a chunk: 1.058 and
    // 1.061 both give 106.
    int cents = std::clamp(static_cast<int>(std::lround(pitch * 100)), 10, 400);
    auto key = std::make_pair(clip, cents);
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second->chunk;
    auto b = base_.find(clip);
    if (b == base_.end()) b = base_.emplace(clip, SdlClipSynth::synthesize(clip, rate_)).first;
    auto c = std::make_unique<Chunk>();
    c->pcm = SdlClipSynth::repitch(b->second, static_cast<float>(cents) / 100.0f);
    // One silent stereo frame, so the mixer is never handed an empty buffer.
    if (c->pcm.empty()) c->pcm.assign(2, 0);
    // The chunk points into pcm, which the cache keeps alive.
    c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->pcm.data()),
                                 static_cast<Uint32>(c->pcm.size() * sizeof(int16_t)));
    Mix_Chunk* out = c->chunk;
    chunks_[key] = std::move(c);
    return out;
}

int SdlAudio::channelOf(const AudioSource& s) const {
    auto it = channels_.find(&s);
    return it == channels_.end() ? -1 : it->second;
}

// Reuses the source's channel or takes a free one. When none is left the pool grows by its own
// size, at least 8: 16 channels become 32. Returns -1 if the mixer gives no more.
int SdlAudio::channelFor(AudioSource& s) {
    auto it = channels_.find(&s);
    if (it != channels_.end()) return it->second;
    if (freeChannels_.empty()) {
        int more = std::max(8, allocated_);
        int now = Mix_AllocateChannels(allocated_ + more);
        for (int i = now - 1; i >= allocated_; --i) freeChannels_.push_back(i);
        allocated_ = now;
    }
    if (freeChannels_.empty()) return -1;
    int ch = freeChannels_.back();
    freeChannels_.pop_back();
    channels_[&s] = ch;
    return ch;
}

void SdlAudio::applyVolume(AudioSource& s, int ch) {
    float v = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f);
    Mix_Volume(ch, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlAudio::play(AudioSource& s) {
    if (!open_ || !s.clip.valid()) return;
    int ch = channelFor(s);
    if (ch < 0) return;
    // A source has one channel, so playing it again cuts off its earlier sound.
    Mix_HaltChannel(ch);
    Mix_Chunk* c = chunkFor(s.clip.name, s.pitch);
    if (!c) return;
    applyVolume(s, ch);
    // Music is a looping source on a channel of its own like any other.
    Mix_PlayChannel(ch, c, s.loop ? -1 : 0);
}

void SdlAudio::stop(AudioSource& s) {
    if (!open_) return;
    int ch = channelOf(s);
    if (ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudio::pause(AudioSource& s, bool paused) {
    if (!open_) return;
    int ch = channelOf(s);
    if (ch < 0) return;
    if (paused)
        Mix_Pause(ch);
    else
        Mix_Resume(ch);
}

void SdlAudio::changed(AudioSource& s) {
    if (!open_) return;
    int ch = channelOf(s);
    if (ch >= 0) applyVolume(s, ch);
}

// The map is keyed by address, so a source must be forgotten before it is destroyed; otherwise a
// new one at the same address would inherit its channel.
void SdlAudio::forget(AudioSource& s) {
    auto it = channels_.find(&s);
    if (it == channels_.end()) return;
    if (open_) Mix_HaltChannel(it->second);
    freeChannels_.push_back(it->second);
    channels_.erase(it);
}

}  // namespace qm
