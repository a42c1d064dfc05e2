/*
 * Checks how amounts turn into short display text. Table rows feed a value and a start threshold
 * to the ShortScaleString parsers: below the threshold the number is grouped with commas, and from
 * it on the number is divided by 1000 repeatedly and takes the name at that position of the shared
 * reference list. The last test covers the separate dot grouping of whole numbers, from text and
 * from int.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "state/ExtensionMethod.h"
#include "state/ShortScaleString.h"

namespace qm {
namespace {

// The start field is the size from which a suffix is used, compared before rounding: 999999.6 is
// still below 1000000, so it shows as "1,000,000" and not "1 M". Anything that rounds to zero
// gives empty text.
struct DoubleCase {
    double value;
    double start;
    const char* expected;
};

TEST(ShortScaleStringTest, ParseDoubleTable) {
    const std::vector<DoubleCase> cases = {
        {0, 1000000, ""},
        {999999.4, 1000000, "999,999"},
        {999999.6, 1000000, "1,000,000"},
        {1000, 1000000, "1,000"},
        {-0.4, 1000000, ""},
        {-0.6, 1000000, "-1"},
        {1000000, 1000000, "1 M"},
        {1234567, 1000000, "1.234 M"},
        {1999999, 1000000, "1.999 M"},
        {-1234567, 1000000, "-1.235 M"},
        {2500000000.0, 1000000, "2.5 B"},
        {1e12, 1000000, "1 T"},
        {1e15, 1000000, "1 AA"},
        {1e99, 1000000, "1 GG"},
        {1e102, 1000000, "1 tretrigintillion"},
        {1e150, 1000000, "1 novemquadragintillion"},
        {1e200, 1000000, "100 quinsexagintillion"},
        // Exact powers of ten that land just under 1000 after the repeated division by 1000
        // still get their own suffix.
        {1e33, 1000000, "1 CC"},
        {1e306, 1000000, "1,000 centillion"},
        // Past the last suffix the number keeps growing.
        {1.5e306, 1000000, "1,500 centillion"},
        {1e308, 1000000, "100,000 centillion"},
        // Values that are not amounts never show as "NaN" or "Infinity".
        {std::nan(""), 1000000, ""},
        {HUGE_VAL, 1000000, "179,769.313 centillion"},
        {-HUGE_VAL, 1000000, "-179,769.314 centillion"},
        {5000, 1000, "5 "},
        // Rounding works on the 15 significant digits, not on the exact binary value.
        {1234567890123.499, 1e13, "1,234,567,890,124"},
    };
    // The 3 is the number of decimals. With a suffix they are cut downwards, not to the nearest:
    // 1.234567 gives 1.234 but -1.234567 gives -1.235.
    for (const auto& c : cases) {
        EXPECT_EQ(ShortScaleString::parseDouble(c.value, 3, c.start), c.expected)
            << "value " << c.value << " start " << c.start;
    }
}

TEST(ShortScaleStringTest, SuffixTable) {
    // Position n names 10 to the power 3(n+1): position 1 is 1e6, position 4 is 1e15 and position
    // 100 is 1e303. Position 0 is the empty name, which is why 5000 with start 1000 ends in a bare
    // space.
    const auto& ref = ShortScaleString::ShortScaleReference();
    const std::vector<std::pair<std::size_t, std::string>> cases = {
        {0, ""},
        {1, "M"},
        {2, "B"},
        {3, "T"},
        {4, "AA"},
        {10, "CC"},
        {32, "GG"},
        {33, "tretrigintillion"},
        {39, "novemtrigintillion"},
        {40, "quadragintillion"},
        {41, "unquadragintillion"},
        {49, "novemquadragintillion"},
        {50, "quinquagintillion"},
        {99, "novemnonagintillion"},
        {100, "centillion"},
    };
    for (const auto& [pos, name] : cases) EXPECT_EQ(ref[pos], name) << "position " << pos;

    // Every magnitude after the first has its own name.
    std::set<std::string> distinct(ref.begin() + 1, ref.end());
    // A set drops repeats, so two magnitudes sharing one name would bring the count under 100.
    EXPECT_EQ(distinct.size(), 100u);
    EXPECT_EQ(distinct.count(""), 0u);
}

TEST(ShortScaleStringTest, ParseIntAndFloatTable) {
    struct IntCase {
        int value;
        int start;
        const char* expected;
    };
    // Ints show no decimals and cut towards zero, so -1234567 gives "-1 M". The smallest int is
    // written as a subtraction because 2147483648 does not fit an int literal.
    const std::vector<IntCase> intCases = {
        {0, 1000000, ""},
        {999, 1000000, "999"},
        {999999, 1000000, "999,999"},
        {1000000, 1000000, "1 M"},
        {1234567, 1000000, "1 M"},
        {-1234567, 1000000, "-1 M"},
        {2147483647, 1000000, "2 B"},
        {-2147483647 - 1, 1000000, "-2 B"},
        {5000, 1000, "5 "},
    };
    for (const auto& c : intCases) {
        EXPECT_EQ(ShortScaleString::parseInt(c.value, 3, c.start), c.expected) << "int " << c.value;
    }

    struct FloatCase {
        float value;
        const char* expected;
    };
    // Unlike doubles, floats below the threshold keep their decimals, limited to what a float
    // holds: 999999.6f is stored as 999999.625 and shows one decimal. 1e15f is stored slightly
    // under 1e15 and must still reach "AA".
    const std::vector<FloatCase> floatCases = {
        {12.345f, "12.345"},      {-12.345f, "-12.345"},   {0.5f, ".5"},
        {999999.6f, "999,999.6"}, {1234567.0f, "1.234 M"}, {1e15f, "1 AA"},
    };
    for (const auto& c : floatCases) {
        EXPECT_EQ(ShortScaleString::parseFloat(c.value, 3, 1000000.0f), c.expected)
            << "float " << c.value;
    }
}

TEST(ExtensionMethodTest, FormatStringWithDotTable) {
    // Text is accepted up to the largest unsigned 64-bit number; one more gives empty text, as do
    // fractions, exponents and negatives other than "-0".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1234567", "1.234.567"},
        {"0", "0"},
        {"999", "999"},
        {"1000", "1.000"},
        {" 42 ", "42"},
        {"+7", "7"},
        {"-0", "0"},
        {"18446744073709551615", "18.446.744.073.709.551.615"},
        {"18446744073709551616", ""},
        {"1234.5", ""},
        {"1.5E+20", ""},
        {"-5", ""},
        {"- 5", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ExtensionMethod::formatStringWithDot(text), expected) << "text '" << text << "'";
    }

    // The int overload does keep a minus sign, which must not count as a digit when the dots are
    // placed.
    EXPECT_EQ(ExtensionMethod::formatStringWithDot(-1234567), "-1.234.567");
    EXPECT_EQ(ExtensionMethod::formatStringWithDot(0), "0");
    EXPECT_EQ(ExtensionMethod::formatStringWithDot(-2147483647 - 1), "-2.147.483.648");
}

}  // namespace
}  // namespace qm
