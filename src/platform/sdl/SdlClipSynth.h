#pragma once
// Makes every sound of the game in code: short effects and two looping music tracks.
// Output is interleaved stereo 16-bit at the given rate.
#include <cstdint>
#include <string>
#include <vector>

namespace qm {

class SdlClipSynth {
public:
    // Names of the clips with a sound of their own.
    static const std::vector<std::string>& knownClips();
    static bool isMusic(const std::string& name);
    // Any name gives a sound; an unknown one a soft blip derived from the name.
    static std::vector<int16_t> synthesize(const std::string& name, int rate = 44100);
    // Stereo frames resampled for a pitch (2 = an octave up and half as long).
    static std::vector<int16_t> repitch(const std::vector<int16_t>& stereo, float pitch);
};

}  // namespace qm
