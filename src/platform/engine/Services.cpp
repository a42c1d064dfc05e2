#include "platform/engine/Services.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iostream>

namespace qm {

void MemoryLog::write(const std::string& line) {
    // A line repeated every frame is echoed once, not sixty times a second.
    if (echo_ && (lines_.empty() || lines_.back() != line)) std::cerr << line << '\n';
    if (lines_.size() >= 10000) lines_.erase(lines_.begin(), lines_.begin() + 5000);
    lines_.push_back(line);
}

bool MemoryLog::contains(const std::string& part) const {
    for (const auto& l : lines_)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

int SystemClock::localOffsetSeconds() const {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
    // Draws below the largest multiple of span are taken, the rest drawn again, so every
    // value is equally likely (at most half of the draws are ever refused).
    const uint64_t refused = (0 - span) % span;  // 2^64 mod span
    uint64_t x = gen_();
    while (x < refused) x = gen_();
    return int(int64_t(min) + int64_t(x % span));
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // 24 bits, one float mantissa: k / (2^24 - 1) reaches both 0 and 1 exactly, as the
    // game's inclusive float ranges need.
    const double k = double(gen_() >> 40);
    const double u = k / double((uint64_t(1) << 24) - 1);
    const double v = double(min) + (double(max) - double(min)) * u;
    return std::clamp(float(v), min, max);
}

}  // namespace qm
