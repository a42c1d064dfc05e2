#pragma once

#include <array>
#include <string>

namespace qm {

// Short-scale text for amounts: plain grouped digits below the start threshold, then a value
// between 1 and 1000 followed by a magnitude suffix ("M", "B", "AA", ..., "centillion").
class ShortScaleString {
public:
    // Entry i names the magnitude 1000^(i+1).
    static const std::array<std::string, 101>& ShortScaleReference();

    static std::string parseDouble(double value, int precision, double startShortScale);
    static std::string parseFloat(float value, int precision, float startShortScale);
    static std::string parseInt(int value, int precision, int startShortScale);
};

}  // namespace qm
