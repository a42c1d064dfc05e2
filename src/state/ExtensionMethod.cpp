/*
 * Formats whole numbers with a dot between groups of three digits. Text goes through parseUnsigned
 * first, which rejects bad input, while an int goes straight to groupWithDots as a magnitude and a
 * sign. Both paths share that grouping step.
 */
#include "state/ExtensionMethod.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace qm {

namespace {

bool isWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Integer-style parse: optional surrounding white space, an optional sign, digits only.
// A minus sign is accepted only for zero, as nothing below zero fits the unsigned range.
std::optional<std::uint64_t> parseUnsigned(std::string_view text) {
    while (!text.empty() && isWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && isWhite(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Blank text or a lone sign has no digits and is rejected here.
    if (text.empty()) return std::nullopt;

    std::uint64_t result = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, as unsigned overflow would wrap silently: after
        // 1844674407370955161 a final 5 still fits, but a 6 is refused.
        if (result > (UINT64_MAX - digit) / 10) return std::nullopt;
        result = result * 10 + digit;
    }
    if (negative && result != 0) return std::nullopt;
    return result;
}

std::string groupWithDots(std::uint64_t magnitude, bool negative) {
    const std::string digits = std::to_string(magnitude);
    std::string out = negative ? "-" : "";
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // A dot goes in where the digits left are a multiple of three: for 1234567, before index 1
        // (6 left) and index 4 (3 left).
        if (k > 0 && (digits.size() - k) % 3 == 0) out.push_back('.');
        out.push_back(digits[k]);
    }
    return out;
}

}  // namespace

std::string ExtensionMethod::formatStringWithDot(const std::string& stringToFormat) {
    const auto parsed = parseUnsigned(stringToFormat);
    if (!parsed) return "";
    return groupWithDots(*parsed, false);
}

std::string ExtensionMethod::formatStringWithDot(int intToFormat) {
    // Widened before negating, because the lowest int has no positive counterpart in int.
    const auto wide = static_cast<long long>(intToFormat);
    return groupWithDots(static_cast<std::uint64_t>(wide < 0 ? -wide : wide), wide < 0);
}

}  // namespace qm
