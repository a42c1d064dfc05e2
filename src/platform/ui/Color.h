/*
 * Holds an 8-bit RGBA colour, opaque white by default, that can be built in constant expressions.
 */
#pragma once
#include <cstdint>

namespace qm {

struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color() = default;
    constexpr Color(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color hex(uint32_t rgb, uint8_t a = 255) {
        // Each cast keeps only the low 8 bits: 0x123456 gives r 0x12, g 0x34 and b 0x56.
        return Color(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                     static_cast<uint8_t>(rgb), a);
    }
    constexpr Color withAlpha(uint8_t na) const { return Color(r, g, b, na); }
    bool operator==(const Color&) const = default;
};

}  // namespace qm
