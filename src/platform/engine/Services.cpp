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
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(gen_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // nextafter makes the upper bound reachable: the game's float ranges are inclusive.
    std::uniform_real_distribution<float> d(min, std::nextafter(max, max + 1.0f));
    return std::min(d(gen_), max);
}

}  // namespace qm
