/*
 * Builds sounds by adding simple voices into a mono float buffer and converting the sum to 16-bit
 * stereo. A name selects a song, a listed effect or a blip derived from its hash, in that order.
 * Songs and effects place their voices in seconds, so the same recipe works at different sample
 * rates. Levels may exceed 1 while voices add up, because toStereo() scales the finished buffer.
 */
#include "platform/sdl/SdlClipSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace qm {

namespace {
constexpr float kPi = 3.14159265358979f;

enum class Wave { Sine, Triangle, Soft, Bell };

// Mono float buffer with simple voices.
struct Buf {
    int rate;
    std::vector<float> s;
    Buf(int r, float seconds) : rate(r), s(static_cast<size_t>(seconds * r), 0.0f) {}

    // Phase counts cycles, not radians, and only its fraction matters: 3.25 is a quarter of the
    // way through a cycle.
    static float osc(Wave w, float phase) {
        float p = phase - std::floor(phase);
        switch (w) {
            case Wave::Sine:
                return std::sin(2 * kPi * p);
            case Wave::Triangle:
                // Runs from 1 at p = 0 down to -1 at p = 0.5 and back to 1.
                return 4 * std::fabs(p - 0.5f) - 1;
            case Wave::Soft:  // sine with a little second and third harmonic
                return 0.75f * std::sin(2 * kPi * p) + 0.18f * std::sin(4 * kPi * p) +
                       0.07f * std::sin(6 * kPi * p);
            case Wave::Bell:  // inharmonic partials of a small bell
                return 0.6f * std::sin(2 * kPi * p) + 0.25f * std::sin(2 * kPi * p * 2.76f) +
                       0.15f * std::sin(2 * kPi * p * 5.4f);
        }
        return 0;
    }

    // A note from f0 gliding to f1, attack then exponential decay; wrap adds the part
    // past the end at the start (seamless loops).
    void note(float start, float dur, float f0, float f1, float vol, Wave w, float attack = 0.005f,
              float decay = 4.0f, float vibrato = 0, bool wrap = false) {
        size_t n = static_cast<size_t>(dur * rate);
        size_t at = static_cast<size_t>(start * rate);
        float phase = 0;
        for (size_t i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / rate;
            float k = static_cast<float>(i) / static_cast<float>(n);
            // The glide is geometric, so equal times cover equal musical intervals: from 180 to 55
            // Hz the midpoint is about 99.5 Hz, not 117.5. This needs a frequency above zero.
            float f = f0 == f1 ? f0 : f0 * std::pow(f1 / f0, k);
            // Swings the frequency by 1.2 percent either way, about a fifth of a semitone, vibrato
            // times a second.
            if (vibrato > 0) f *= 1 + 0.012f * std::sin(2 * kPi * vibrato * t);
            // Phase is summed sample by sample, not computed as f * t, so a changing frequency
            // bends the tone without jumps in the wave.
            phase += f / rate;
            float env = std::min(1.0f, t / attack) * std::exp(-decay * t);
            // Short release so no note ends with a click.
            float rel = std::min(1.0f, (static_cast<float>(n - i)) / (0.01f * rate));
            size_t j = at + i;
            // Without wrap a note is cut at the end of the buffer. With it the tail lands at the
            // start: in a 12 s buffer at 44100 Hz (529200 samples), index 529300 becomes 100.
            if (j >= s.size()) {
                if (!wrap) break;
                j %= s.size();
            }
            s[j] += vol * env * rel * osc(w, phase);
        }
    }
    // Band-limited-ish noise burst (for clicks and knocks), lightly low-passed.
    void noise(float start, float dur, float vol, float smooth, uint32_t seed) {
        size_t n = static_cast<size_t>(dur * rate);
        size_t at = static_cast<size_t>(start * rate);
        float y = 0;
        for (size_t i = 0; i < n && at + i < s.size(); ++i) {
            // Unsigned overflow is intended here. The sequence depends only on seed, so an effect
            // sounds the same each time it is built.
            seed = seed * 1664525u + 1013904223u;
            // The top 24 bits divided by 2^23 give 0 to just under 2, shifted to the range -1 to
            // 1.
            float x = static_cast<float>(seed >> 8) / 8388608.0f - 1;
            // Moves y a part of the way to the new sample. A smooth of 1 passes the noise
            // unchanged; smaller values dull it.
            y += (x - y) * smooth;
            float t = static_cast<float>(i) / rate;
            s[at + i] += vol * y * std::exp(-t * 40);
        }
    }
};

// Note 69 is 440 Hz and 12 steps double the frequency, so 57 gives 220 Hz.
float midi(int m) {
    return 440.0f * std::pow(2.0f, (m - 69) / 12.0f);
}

std::vector<int16_t> toStereo(const Buf& b, float gain) {
    float peak = 0;
    for (float v : b.s) peak = std::max(peak, std::fabs(v));
    // Scales the loudest sample to gain, but boosts at most four times. With gain 0.8 a peak of
    // 1.6 is halved, while a peak of 0.1 is raised to 0.4 only. A silent buffer keeps factor 1,
    // which avoids dividing by zero.
    float norm = peak > 0 ? std::min(gain / peak, 4.0f) : 1;
    std::vector<int16_t> out(b.s.size() * 2);
    for (size_t i = 0; i < b.s.size(); ++i) {
        float v = std::clamp(b.s[i] * norm, -1.0f, 1.0f);
        auto q = static_cast<int16_t>(std::lround(v * 32000));
        out[2 * i] = out[2 * i + 1] = q;
    }
    return out;
}

// Chords + bass + melody over bars of four beats; melody notes are MIDI numbers,
// 0 = rest, one per half beat.
struct Song {
    float bpm;
    std::vector<std::vector<int>> chords;  // per bar
    // A -1 holds the note before it for another half beat.
    std::vector<int> melody;               // eighth notes
    Wave pad, lead;
    bool arpeggio;
};

void playSong(Buf& b, const Song& s) {
    // Seconds per beat: 0.75 at 80 bpm, 0.5 at 120.
    float beat = 60.0f / s.bpm;
    for (size_t bar = 0; bar < s.chords.size(); ++bar) {
        float t0 = bar * 4 * beat;
        const auto& ch = s.chords[bar];
        // Bass on beats 1 and 3.
        b.note(t0, beat * 1.8f, midi(ch[0] - 24), midi(ch[0] - 24), 0.32f, Wave::Soft, 0.01f, 1.5f,
               0, true);
        b.note(t0 + 2 * beat, beat * 1.8f, midi(ch[0] - 24), midi(ch[0] - 24), 0.26f, Wave::Soft,
               0.01f, 1.5f, 0, true);
        if (s.arpeggio) {
            for (int k = 0; k < 8; ++k) {
                // Cycles through the chord, an octave higher in the second half of the bar: 57,
                // 60, 64 gives 57, 60, 64, 57, 72, 76, 69, 72.
                int m = ch[static_cast<size_t>(k) % ch.size()] + (k >= 4 ? 12 : 0);
                b.note(t0 + k * beat / 2, beat * 1.5f, midi(m), midi(m), 0.09f, s.pad, 0.01f, 2.0f,
                       0, true);
            }
        } else {
            // The second and fourth chords come half a beat late, so the hits fall at beats 0,
            // 1.5, 2 and 3.5 of the bar.
            for (int beatNo = 0; beatNo < 4; ++beatNo)
                for (int m : ch)
                    b.note(t0 + beatNo * beat + (beatNo % 2 ? beat / 2 : 0), beat * 0.9f, midi(m),
                           midi(m), 0.06f, s.pad, 0.02f, 3.0f, 0, true);
        }
    }
    for (size_t i = 0; i < s.melody.size(); ++i) {
        if (s.melody[i] == 0) continue;
        size_t len = 1;
        while (i + len < s.melody.size() && s.melody[i + len] == -1) ++len;
        // Held steps were already counted in len by the note before them, so they start nothing
        // themselves.
        if (s.melody[i] < 0) continue;
        float f = midi(s.melody[i]);
        // The extra 0.25 s lets a note ring into the next. At 80 bpm a note with one hold lasts
        // 0.75 + 0.25 = 1 s. Wrapping carries the last notes over the loop point.
        b.note(i * beat / 2, beat / 2 * len + 0.25f, f, f, 0.22f, s.lead, 0.01f, 1.6f, 5.0f, true);
    }
}

Buf music(const std::string& name, int rate) {
    if (name.rfind("StoryMusic", 0) == 0) {
        // Calm, A minor, 80 bpm, 4 bars = 12 s, bell melody over rolling arpeggios.
        Song s{80,
               {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}},
               {76, -1, 74, 72, 69, -1, -1, 0,  72, -1, 74, 72, 69, -1, 65, -1,
                67, -1, 72, -1, 76, -1, 79, -1, 74, -1, 71, -1, 67, -1, 0,  0},
               Wave::Sine,
               Wave::Bell,
               true};
        // The length must equal the bars for a clean loop: 4 bars of 4 beats at 0.75 s make 12 s.
        // The melody's 32 half beats fill the same time.
        Buf b(rate, 12.0f);
        playSong(b, s);
        return b;
    }
    // Cheerful, C major, 120 bpm, 8 bars = 16 s, I-V-vi-IV twice.
    Song s{120,
           {{60, 64, 67},
            {55, 59, 62},
            {57, 60, 64},
            {53, 57, 60},
            {60, 64, 67},
            {55, 59, 62},
            {57, 60, 64},
            {53, 57, 60}},
           {72, 74, 76, -1, 79, -1, 76, 74, 74, -1, 71, -1, 67, 69, 71, -1, 72, -1, 76, 72, 69, -1,
            72, -1, 77, -1, 76, 74, 72, -1, 69, -1, 72, 74, 76, -1, 79, -1, 81, 79, 79, -1, 74, -1,
            71, 74, 79, -1, 76, -1, 72, 69, 72, -1, 76, -1, 74, -1, 72, 71, 72, -1, -1, 0},
           Wave::Triangle,
           Wave::Soft,
           false};
    // 8 bars of 4 beats at 0.5 s make 16 s, matched by 64 melody steps.
    Buf b(rate, 16.0f);
    playSong(b, s);
    return b;
}

using Maker = std::function<void(Buf&)>;
// The recipe fills a buffer of the given seconds. These effects don't wrap, so whatever a note
// plays beyond that length is lost.
struct Effect {
    const char* name;
    float seconds;
    Maker make;
};

// Built on the first call and kept. The order here is also the order of knownClips().
const std::vector<Effect>& effects() {
    static const std::vector<Effect> list = {
        {"Bubm", 0.3f,
         [](Buf& b) {  // soft thump
             b.note(0, 0.3f, 180, 55, 1.0f, Wave::Sine, 0.002f, 12);
             b.noise(0, 0.04f, 0.25f, 0.2f, 7);
         }},
        {"SeriBumb", 0.5f,
         [](Buf& b) {  // three quick rising thumps
             // The thumps start at 160, 200 and 240 Hz, 0.13 s apart; the last ends at 0.48 s,
             // inside the buffer.
             for (int i = 0; i < 3; ++i)
                 b.note(i * 0.13f, 0.22f, 160.0f + i * 40, 60.0f + i * 20, 0.9f, Wave::Sine, 0.002f,
                        14);
         }},
        {"SatinAl", 0.45f,
         [](Buf& b) {  // coin ping: two high notes
             b.note(0, 0.1f, midi(83), midi(83), 0.6f, Wave::Bell, 0.002f, 8);
             b.note(0.07f, 0.38f, midi(88), midi(88), 0.8f, Wave::Bell, 0.002f, 7);
         }},
        {"PotionDrink", 0.55f,
         [](Buf& b) {  // glugs rising like bubbles
             const float fs[] = {330, 392, 370, 440, 494, 587};
             // Each glug glides up by a factor of 1.5, a fifth, and overlaps the next by 0.01 s.
             for (int i = 0; i < 6; ++i)
                 b.note(i * 0.08f, 0.09f, fs[i], fs[i] * 1.5f, 0.6f, Wave::Sine, 0.004f, 20);
         }},
        {"ElmasVer", 0.6f,
         [](Buf& b) {  // chime: C E G arpeggio
             int ns[] = {84, 88, 91};
             // Each note is shortened by its own delay, so all three end together at 0.6 s.
             for (int i = 0; i < 3; ++i)
                 b.note(i * 0.07f, 0.6f - i * 0.07f, midi(ns[i]), midi(ns[i]), 0.5f, Wave::Bell,
                        0.002f, 5);
         }},
        {"ElmasEarn", 0.45f,
         [](Buf& b) {  // sparkle up G B D G
             int ns[] = {91, 95, 98, 103};
             for (int i = 0; i < 4; ++i)
                 b.note(i * 0.05f, 0.45f - i * 0.05f, midi(ns[i]), midi(ns[i]), 0.4f, Wave::Sine,
                        0.002f, 8);
         }},
        {"PearlsClick", 0.12f,
         [](Buf& b) {  // glassy tick
             b.note(0, 0.12f, 2400, 2300, 0.6f, Wave::Bell, 0.001f, 30);
         }},
        {"Click", 0.07f,
         [](Buf& b) {  // soft button click
             b.note(0, 0.07f, 1100, 700, 0.8f, Wave::Triangle, 0.001f, 60);
         }},
        {"HeroAl", 0.55f,
         [](Buf& b) {  // little fanfare C E G C
             int ns[] = {72, 76, 79, 84};
             // The fourth note is held longer, decays more slowly and gets a 6 Hz vibrato. It
             // starts at 0.24 s and ends at 0.54 s, just inside the buffer.
             for (int i = 0; i < 4; ++i)
                 b.note(i * 0.08f, i == 3 ? 0.3f : 0.12f, midi(ns[i]), midi(ns[i]), 0.5f,
                        Wave::Soft, 0.004f, i == 3 ? 5 : 10, i == 3 ? 6 : 0);
         }},
        {"HeroUpgradeSeri", 0.35f,
         [](Buf& b) {  // fast run up a pentatonic scale
             int ns[] = {72, 74, 76, 79, 81, 84};
             for (int i = 0; i < 6; ++i)
                 b.note(i * 0.045f, 0.12f, midi(ns[i]), midi(ns[i]), 0.45f, Wave::Triangle, 0.002f,
                        14);
         }},
        {"HeroUpgradeTekUzun", 0.6f,
         [](Buf& b) {  // one long rising sweep
             b.note(0, 0.6f, 392, 1175, 0.6f, Wave::Soft, 0.02f, 2.5f, 7);
         }},
        {"KutuTikla", 0.14f,
         [](Buf& b) {  // wooden knock
             b.note(0, 0.1f, 320, 240, 0.8f, Wave::Sine, 0.001f, 35);
             b.noise(0, 0.05f, 0.35f, 0.35f, 11);
             b.note(0.06f, 0.08f, 420, 300, 0.5f, Wave::Sine, 0.001f, 40);
         }},
        {"KutuAciliyor", 0.6f,
         [](Buf& b) {  // rattle rising in pitch
             for (int i = 0; i < 8; ++i)
                 b.note(i * 0.07f, 0.07f, 220.0f + i * 35, 200.0f + i * 35, 0.5f, Wave::Triangle,
                        0.002f, 25);
         }},
        {"KutuAcildi", 0.6f,
         [](Buf& b) {  // bright burst chord with sparkle
             for (int m : {72, 76, 79, 84})
                 b.note(0, 0.6f, midi(m), midi(m), 0.3f, Wave::Soft, 0.003f, 4);
             b.note(0.1f, 0.4f, midi(96), midi(96), 0.2f, Wave::Bell, 0.002f, 8);
             b.note(0.18f, 0.4f, midi(100), midi(100), 0.2f, Wave::Bell, 0.002f, 8);
         }},
        {"OfisSatinAl", 0.5f,
         [](Buf& b) {  // cash register: ka-ching
             b.noise(0, 0.06f, 0.4f, 0.5f, 23);
             b.note(0.05f, 0.45f, midi(86), midi(86), 0.55f, Wave::Bell, 0.002f, 6);
             b.note(0.12f, 0.38f, midi(93), midi(93), 0.45f, Wave::Bell, 0.002f, 6);
         }},
        {"UzayTipi", 0.5f,
         [](Buf& b) {  // spacey wobble falling
             b.note(0, 0.5f, 1200, 380, 0.6f, Wave::Sine, 0.01f, 3, 18);
         }},
        {"HeroYapimSonrasi", 0.6f,
         [](Buf& b) {  // magic: down then up
             int ns[] = {88, 84, 79, 84, 91};
             for (int i = 0; i < 5; ++i)
                 b.note(i * 0.08f, 0.25f, midi(ns[i]), midi(ns[i]), 0.4f, Wave::Bell, 0.002f, 9);
         }},
        {"music/click", 0.06f,
         [](Buf& b) {  // menu tap
             b.note(0, 0.06f, 760, 640, 0.8f, Wave::Sine, 0.001f, 55);
         }},
    };
    return list;
}
}  // namespace

const std::vector<std::string>& SdlClipSynth::knownClips() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& e : effects()) n.push_back(e.name);
        n.push_back("SahneMusic");
        n.push_back("StoryMusic");
        return n;
    }();
    return names;
}

// Matches by prefix, so a name with a suffix still counts as music, whereas effect names must
// match in full.
bool SdlClipSynth::isMusic(const std::string& name) {
    return name.rfind("SahneMusic", 0) == 0 || name.rfind("StoryMusic", 0) == 0;
}

std::vector<int16_t> SdlClipSynth::synthesize(const std::string& name, int rate) {
    // Keeps the rate positive and the buffers bounded, since voices divide by it and lengths
    // multiply by it.
    rate = std::clamp(rate, 8000, 192000);
    if (isMusic(name)) return toStereo(music(name, rate), 0.7f);
    for (auto& e : effects())
        if (name == e.name) {
            Buf b(rate, e.seconds);
            e.make(b);
            return toStereo(b, 0.8f);
        }
    // Unknown: a short blip whose pitch comes from the name.
    uint32_t h = 2166136261u;
    // An FNV-1a hash of the bytes, so a name gets the same pitch on every run. The remainder picks
    // one of 24 semitones from 440 Hz up to about 1661 Hz.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    float f = 440.0f * std::pow(2.0f, static_cast<float>(h % 24) / 12.0f);
    Buf b(rate, 0.09f);
    b.note(0, 0.09f, f, f * 0.9f, 0.5f, Wave::Sine, 0.003f, 30);
    return toStereo(b, 0.5f);
}

std::vector<int16_t> SdlClipSynth::repitch(const std::vector<int16_t>& in, float pitch) {
    // A pitch near zero would ask for a huge buffer and one near 1 changes nothing, so both return
    // the input as it is.
    if (pitch <= 0.01f || std::fabs(pitch - 1) < 1e-4f) return in;
    size_t frames = in.size() / 2;
    size_t outFrames = static_cast<size_t>(static_cast<double>(frames) / pitch);
    std::vector<int16_t> out(outFrames * 2);
    for (size_t i = 0; i < outFrames; ++i) {
        // Reads the input at a fractional frame and blends its two neighbours: at pitch 1.5,
        // output frame 3 reads 4.5, half of frame 4 and half of frame 5.
        double src = static_cast<double>(i) * pitch;
        size_t a = static_cast<size_t>(src);
        // The last frame blends with itself instead of reading past the end. Empty input gives no
        // output frames, so frames - 1 isn't reached with zero.
        size_t b = std::min(a + 1, frames - 1);
        double t = src - static_cast<double>(a);
        for (size_t ch = 0; ch < 2; ++ch) {
            double v = in[2 * a + ch] * (1 - t) + in[2 * b + ch] * t;
            out[2 * i + ch] = static_cast<int16_t>(std::lround(v));
        }
    }
    return out;
}

}  // namespace qm
