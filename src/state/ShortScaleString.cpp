/*
 * Turns numbers into short display text by dividing by 1000 until a suffix fits, then printing
 * what is left with grouped digits. The three parse methods share the suffix table and
 * formatAmount, but differ in rounding and in how values below the threshold print. The
 * floating-point versions first replace NaN and infinity, and clean off division noise before
 * picking the final suffix. formatAmount works on decimal digits as text, so its rounding is not
 * disturbed by binary fractions. A position in the suffix table is one less than the number of
 * divisions made.
 */
#include "state/ShortScaleString.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string_view>

namespace qm {

namespace {

// Prints a value the way the number culture does for the custom patterns "#,#." and "#,#.###":
// the value is first cut to `significant` decimal digits (15 for a double, 7 for a float), then
// rounded half away from zero to at most `decimals` places. Groups of three get ",", trailing
// zeros and a bare point are dropped, and a value that rounds to zero prints as empty text.
template <typename T>
std::string formatAmount(T value, int decimals, int significant) {
    // Scaling by the precision can overflow the largest amount; never print "Infinity".
    if (std::isnan(value)) return "";
    if (std::isinf(value))
        value = value < 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
    if (decimals < 0) decimals = 0;

    char buf[64];
    // One digit stands before the point, so significant - 1 after it gives exactly `significant`
    // digits.
    const auto res =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);

    // text is "d.ddd...e+XX"
    const std::size_t e = text.find('e');
    std::string digits(1, text[0]);
    for (std::size_t k = 2; k < e; ++k) digits.push_back(text[k]);
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    // Zero has no digits to show under this pattern and prints as empty text.
    if (digits.find_first_not_of('0') == std::string::npos) return "";

    // With 1234.5 the exponent is 3, so pointPos is 4. For 0.05 it is -1, meaning one zero follows
    // the point before the first digit.
    int pointPos = exponent + 1;  // digits before the decimal point
    // Number of digits that survive. Below zero, even the first digit lies beyond the rounding
    // position: 0.004 with one decimal gives -2 + 1 = -1 and prints nothing.
    const int keep = pointPos + decimals;
    if (keep < 0) return "";
    if (static_cast<std::size_t>(keep) < digits.size()) {
        const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (roundUp) {
            int k = keep - 1;
            // Carries through nines: 999.96 with one decimal keeps "9999", rounds up to "0000",
            // gains a leading 1 and moves the point from 3 to 4, which ends as "1,000".
            while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') {
                digits[static_cast<std::size_t>(k)] = '0';
                --k;
            }
            if (k < 0) {
                digits.insert(digits.begin(), '1');
                ++pointPos;
            } else {
                ++digits[static_cast<std::size_t>(k)];
            }
        }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    // Reached when every digit was cut without rounding up, as with 0.04 at one decimal.
    if (digits.empty()) return "";

    std::string whole;
    std::string fraction;
    if (pointPos > 0) {
        const auto wholeLen = static_cast<std::size_t>(pointPos);
        whole = digits.substr(0, std::min(wholeLen, digits.size()));
        // Puts back the whole-number zeros that the trimming above removed: "1" with pointPos 4
        // becomes "1000".
        if (whole.size() < wholeLen) whole.append(wholeLen - whole.size(), '0');
        if (digits.size() > wholeLen) fraction = digits.substr(wholeLen);
    } else {
        // No zero is put before the point, so 0.05 prints as ".05".
        fraction = std::string(static_cast<std::size_t>(-pointPos), '0') + digits;
    }

    std::string out = negative ? "-" : "";
    for (std::size_t k = 0; k < whole.size(); ++k) {
        // A comma goes in wherever the digits still to come are a multiple of three: 1234567 gets
        // one before the 2 and one before the 5.
        if (k > 0 && (whole.size() - k) % 3 == 0) out.push_back(',');
        out.push_back(whole[k]);
    }
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

// Fills the table in order of magnitude: 40 fixed names, then six bases with ten prefixes each,
// then the last name. The order is the meaning, since callers index by number of divisions; an
// entry inserted in the middle would shift every larger suffix. Entry 0, for thousands, is empty.
std::array<std::string, 101> buildReference() {
    std::array<std::string, 101> ref;
    constexpr const char* fixed[] = {"",
                                     "M",
                                     "B",
                                     "T",
                                     "AA",
                                     "AB",
                                     "BA",
                                     "BB",
                                     "CA",
                                     "CB",
                                     "CC",
                                     "DA",
                                     "DB",
                                     "DC",
                                     "DD",
                                     "EA",
                                     "EB",
                                     "EC",
                                     "ED",
                                     "EE",
                                     "FA",
                                     "FB",
                                     "FC",
                                     "FD",
                                     "FE",
                                     "FF",
                                     "GA",
                                     "GB",
                                     "GC",
                                     "GD",
                                     "GE",
                                     "GF",
                                     "GG",
                                     "tretrigintillion",
                                     "quattuortrigintillion",
                                     "quintrigintillion",
                                     "sextrigintillion",
                                     "septentrigintillion",
                                     "octotrigintillion",
                                     "novemtrigintillion"};
    std::size_t pos = 0;
    for (const char* name : fixed) ref[pos++] = name;

    constexpr const char* bases[] = {"quadragintillion", "quinquagintillion", "sexagintillion",
                                     "septuagintillion", "octogintillion",    "nonagintillion"};
    constexpr const char* prefixes[] = {"",     "un",  "duo",    "tre",  "quattuor",
                                        "quin", "sex", "septen", "octo", "novem"};
    // Stops the build if the lists no longer fill the array exactly, which would otherwise leave
    // gaps or write past its end.
    static_assert(std::size(fixed) + std::size(bases) * std::size(prefixes) + 1 == 101);
    for (const char* base : bases) {
        for (const char* prefix : prefixes) ref[pos++] = std::string(prefix) + base;
    }
    ref[pos] = "centillion";
    return ref;
}

// Index of "centillion". Division stops there, so larger values keep more than three digits: 1e308
// shows as "100,000 centillion".
constexpr int kLastPosition = 100;

// No amount on screen reads "NaN" or "Infinity": a value that is not a number shows as
// zero, an infinite one as the largest finite amount.
template <typename T>
T shownValue(T v) {
    if (std::isnan(v)) return 0;
    if (std::isinf(v))
        return v < 0 ? std::numeric_limits<T>::lowest() : std::numeric_limits<T>::max();
    return v;
}

// The repeated division by 1000 leaves noise in the last bits (1e33 becomes 999.9999999999999
// CB, 1e308 99999.99999999997 centillion); cut to the digits the type really holds before
// choosing the suffix and truncating.
double cutToDigits(double m, int significant) {
    char buf[64];
    // Printing and reading back rounds to the nearest value with that many digits, so
    // 999.9999999999999 becomes 1000 at 15 digits.
    auto res =
        std::to_chars(buf, buf + sizeof buf, m, std::chars_format::scientific, significant - 1);
    double out = m;
    std::from_chars(buf, res.ptr, out);
    return out;
}

}  // namespace

const std::array<std::string, 101>& ShortScaleString::ShortScaleReference() {
    static const std::array<std::string, 101> reference = buildReference();
    return reference;
}

// precision is the number of decimals kept after scaling. The value is floored to that many places
// before printing, so a positive amount with a suffix is not rounded up past what it holds.
std::string ShortScaleString::parseDouble(double value, int precision, double startShortScale) {
    value = shownValue(value);
    double m = std::fabs(value);
    const double s = value < 0 ? -1.0 : 1.0;
    const double f = std::pow(10.0f, static_cast<float>(precision));

    // Zero decimals are printed here, whatever the precision. A threshold under 1000 changes
    // nothing, because values below 1000 take this path anyway.
    if (m < 1000 || m < startShortScale) return formatAmount(std::floor(s * m * f) / f, 0, 15);

    int i = -1;
    while (m >= 1000 && i < kLastPosition) {
        ++i;
        m /= 1000;
    }
    if (i < 0) return formatAmount(m, precision, 15);
    m = cutToDigits(m, 15);
    // Removing the noise can bring m up to 1000, which belongs to the next suffix: 1e33 arrives as
    // 999.9999999999999 at entry 9 and leaves as 1 at entry 10, "CC".
    if (m >= 1000 && i < kLastPosition) {
        ++i;
        m = cutToDigits(m / 1000, 15);
    }

    // floor goes towards minus infinity, so the sign matters: at precision 2, 1234567 gives "1.23
    // M" and -1234567 gives "-1.24 M".
    const double v = std::floor(s * m * f) / f;
    return formatAmount(v, precision, 15) + " " +
           ShortScaleReference()[static_cast<std::size_t>(i)];
}

// Same steps as parseDouble with 7 digits, the number a float reliably holds. Unlike there, values
// below the threshold keep their decimals: at precision 1, 12.5 prints as "12.5" here and as "13"
// there.
std::string ShortScaleString::parseFloat(float value, int precision, float startShortScale) {
    value = shownValue(value);
    float m = std::fabs(value);
    const float s = value < 0 ? -1.0f : 1.0f;
    const float f = std::pow(10.0f, static_cast<float>(precision));

    if (m < 1000 || m < startShortScale) {
        return formatAmount(std::floor(s * m * f) / f, precision, 7);
    }

    int i = -1;
    while (m >= 1000 && i < kLastPosition) {
        ++i;
        m /= 1000;
    }
    if (i < 0) return formatAmount(m, precision, 7);
    m = static_cast<float>(cutToDigits(m, 7));
    if (m >= 1000 && i < kLastPosition) {
        ++i;
        m = static_cast<float>(cutToDigits(m / 1000, 7));
    }

    const float v = std::floor(s * m * f) / f;
    return formatAmount(v, precision, 7) + " " + ShortScaleReference()[static_cast<std::size_t>(i)];
}

std::string ShortScaleString::parseInt(int value, int precision, int startShortScale) {
    // Wider than int so the magnitude of the lowest int is representable.
    long long m = std::llabs(static_cast<long long>(value));
    const long long s = value < 0 ? -1 : 1;

    if (m < 1000 || m < startShortScale) return formatAmount(static_cast<double>(s * m), 0, 15);

    int i = -1;
    // last is taken before the division, so the loop ends with m below 1000. 2500000 goes through
    // 2500 to 2 in two passes and ends at entry 1, "M". Integer division drops the remainder, so
    // no decimals are left to print.
    while (i != kLastPosition) {
        ++i;
        const bool last = m <= 999999;
        m /= 1000;
        if (last) break;
    }
    return formatAmount(static_cast<double>(s * m), precision, 15) + " " +
           ShortScaleReference()[static_cast<std::size_t>(i)];
}

}  // namespace qm
