/*
 * Checks the text forms in which numbers and dates are stored, mostly by tables run in both
 * directions: values to exact text, and text back to values with a flag or an empty result for bad
 * input. Doubles keep 15 significant digits, longs keep all of theirs, and dates are cut to whole
 * seconds. The last tests cover the limits that keep odd dates, offsets and clock jumps inside a
 * fixed range.
 */
#include "platform/store/Encoding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qm {
namespace {

// Used both ways: the encoding test expects the text from the value, the decoding test expects the
// value from the text.
struct DoubleText {
    double value;
    const char* text;
};

TEST(EncodingTest, DoubleUsesFifteenDigitGeneralFormat) {
    // Exponent form starts at 1e15 and below 0.0001, with at least two exponent digits. The choice
    // is made after rounding to 15 digits, and negative zero loses its sign.
    const DoubleText cases[] = {
        {15000, "15000"},
        {0, "0"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {1234.5, "1234.5"},
        {-1234.5, "-1234.5"},
        {0.1 + 0.2, "0.3"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789.123456789, "123456789.123457"},
        {1e14, "100000000000000"},
        {999999999999999.0, "999999999999999"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},  // rounds up into exponent form
        {1.23456789012346e20, "1.23456789012346E+20"},
        {123456789012345678901.0, "1.23456789012346E+20"},
        {-2.5e16, "-2.5E+16"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
    };
    for (const auto& c : cases) EXPECT_EQ(encodeDouble(c.value), c.text) << c.value;
}

TEST(EncodingTest, DoubleDecodesGeneralTextSeparatorsAndSpaces) {
    const DoubleText cases[] = {
        {1234.5, "1,234.5"},
        {1234567.25, "1,234,567.25"},
        {15000, " 15000 "},
        {1.23456789012346e20, "1.23456789012346E+20"},
        {1e15, "1E+15"},
        {-2.5e16, "-2.5E+16"},
        {1e-5, "1E-05"},
        {1e-5, "1e-5"},
        {3, "+3"},
        {0.5, ".5"},
        {0, "0"},
    };
    for (const auto& c : cases) {
        // The flag starts as the opposite of what is expected, so a decoder that never sets it
        // fails the test.
        bool ok = false;
        EXPECT_EQ(decodeDouble(c.text, &ok), c.value) << c.text;
        EXPECT_TRUE(ok) << c.text;
    }
}

// Exponents near the 64-bit limit read like any other amount past a double's range.
TEST(EncodingTest, DoubleWithAnExponentNearTheLongLimitReadsAsOutOfRange) {
    // Here the exponent still fits 64 bits, but adding the 15 places by which the digits shift
    // would pass the limit: 9223372036854775804 plus 15 is more than 9223372036854775807. The
    // second line does the same at the lower end.
    EXPECT_EQ(decodeDouble("4999999999990000e9223372036854775804"), decodeDouble("1e999"));
    EXPECT_EQ(decodeDouble("0.001e-9223372036854775807"), decodeDouble("1e-999"));
}

TEST(EncodingTest, DoubleRejectsBadText) {
    // Commas are accepted only between digits of the whole part, so a leading, doubled or trailing
    // comma and one after the point are refused. Bad text gives 0, and only the flag tells it from
    // a real "0".
    for (const char* bad :
         {"", "   ", "abc", "1.2.3", "12abc", ",123", "1,,2", "1,", "inf", "1.5,0", "--1", "E5"}) {
        bool ok = true;
        EXPECT_EQ(decodeDouble(bad, &ok), 0.0) << bad;
        EXPECT_FALSE(ok) << bad;
    }
}

TEST(EncodingTest, DoubleRoundTripKeepsFifteenDigits) {
    const double values[] = {15000.25,
                             1e300,
                             -7.77e-200,
                             42,
                             3.14159265358979,
                             9.87654321e18,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    for (double v : values) {
        bool ok = false;
        double back = decodeDouble(encodeDouble(v), &ok);
        EXPECT_TRUE(ok) << v;
        // Rounding to 15 digits changes a value by at most 5 parts in 1e15, which is inside the
        // tolerance. For the smallest double the tolerance itself becomes 0, so that one must come
        // back exactly.
        EXPECT_NEAR(back, v, std::abs(v) * 1e-14) << encodeDouble(v);
    }
    // The largest double rounds up past the range at 15 digits; it must not load as 0.
    EXPECT_EQ(decodeDouble(encodeDouble(std::numeric_limits<double>::max())),
              std::numeric_limits<double>::max());
}

TEST(EncodingTest, LongKeepsEveryDigit) {
    // 1234567890123456789 has more digits than a double can hold, so a path through double would
    // change it.
    const int64_t values[] = {0, -1, 1234567890123456789, std::numeric_limits<int64_t>::max(),
                              std::numeric_limits<int64_t>::min()};
    for (int64_t v : values) {
        bool ok = false;
        EXPECT_EQ(decodeLong(encodeLong(v), &ok), v);
        EXPECT_TRUE(ok);
    }
    EXPECT_EQ(encodeLong(std::numeric_limits<int64_t>::max()), "9223372036854775807");
    EXPECT_EQ(decodeLong(" 42 "), 42);
    // Includes the first number past each end of the 64-bit range, which must be refused and not
    // wrapped or clamped.
    for (const char* bad : {"", "12x", "1.5", "9223372036854775808", "-9223372036854775809", "x"}) {
        bool ok = true;
        EXPECT_EQ(decodeLong(bad, &ok), 0) << bad;
        EXPECT_FALSE(ok) << bad;
    }
}

// The milliseconds are added even to negative seconds, so at(-1, 500) is half a second before
// 1970.
SysTime at(int64_t epochSeconds, int millis = 0) {
    return SysTime(std::chrono::seconds(epochSeconds)) + std::chrono::milliseconds(millis);
}

TEST(EncodingTest, DateTimeEncodesUtcAndLocalForms) {
    const int64_t t = 1798034709;  // 2026-12-23T14:05:09Z
    EXPECT_EQ(encodeDateTimeUtc(at(t, 750)), "2026-12-23T14:05:09Z");
    EXPECT_EQ(encodeDateTimeLocal(at(t, 750), 7200), "2026-12-23T16:05:09+02:00");
    // The offset is in seconds: -18000 - 1800 is five and a half hours back, taking 14:05 to
    // 08:35.
    EXPECT_EQ(encodeDateTimeLocal(at(t), -5 * 3600 - 1800), "2026-12-23T08:35:09-05:30");
    EXPECT_EQ(encodeDateTimeLocal(at(1798759800), 7200), "2027-01-01T01:30:00+02:00");
    // Fractions are cut towards the past, not towards zero; otherwise half a second before 1970
    // would be written as 1970 itself.
    EXPECT_EQ(encodeDateTimeUtc(at(-1, 500)), "1969-12-31T23:59:59Z");
    EXPECT_EQ(encodeDateTimeUtc(at(1709208000)), "2024-02-29T12:00:00Z");
}

TEST(EncodingTest, DateTimeDecodesEveryFormToTheSameInstant) {
    const SysTime t = at(1798034709);
    // Text without a zone is read as UTC, a space may stand in place of the T, and a fraction of a
    // second is dropped.
    for (const char* text :
         {"2026-12-23T14:05:09Z", "2026-12-23T16:05:09+02:00", "2026-12-23T08:35:09-05:30",
          "2026-12-23T14:05:09", "2026-12-23 14:05:09Z", "2026-12-23T14:05:09.999Z",
          " 2026-12-23T14:05:09Z "}) {
        auto back = decodeDateTime(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, t) << text;
    }
    // 400 days before 1970 plus 37.25 seconds: only the quarter second is lost on the way through
    // text, also before the epoch.
    const SysTime odd = at(-86400 * 400 + 37, 250);
    EXPECT_EQ(decodeDateTime(encodeDateTimeUtc(odd)), at(-86400 * 400 + 37));
    EXPECT_EQ(decodeDateTime(encodeDateTimeLocal(odd, -3600)), at(-86400 * 400 + 37));
}

TEST(EncodingTest, DateTimeRejectsBadText) {
    // Fields need their full two digits and must name a real day and time: 2025 has no 29
    // February, and hour 24 is refused.
    for (const char* bad :
         {"", "garbage", "2026-12-23", "2026-02-30T00:00:00Z", "2025-02-29T00:00:00Z",
          "2026-13-01T00:00:00Z", "2026-12-23T24:00:00Z", "2026-12-23T14:05:09+",
          "2026-12-23T14:05:09Q", "2026-12-23T14:5:09Z", "2026-12-23T14:05:09Z extra"}) {
        EXPECT_FALSE(decodeDateTime(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace qm

namespace qm {
namespace {

// Dates a clock or an old save can hold but a time point cannot: read and written as the
// nearest end of the game's range, never an overflow.
TEST(EncodingTest, DatesOutsideTheGameRangeAreClamped) {
    struct Case {
        const char* text;
        const char* reads;
    } cases[] = {
        {"0000-01-01T00:00:00Z", "1900-01-01T00:00:00Z"},
        {"9999-12-31T23:59:59Z", "2200-01-01T00:00:00Z"},
        {"3000-01-01T00:00:00Z", "2200-01-01T00:00:00Z"},
        {"1899-12-31T23:59:59+18:00", "1900-01-01T00:00:00Z"},
        {"2199-12-31T23:59:59Z", "2199-12-31T23:59:59Z"},
    };
    for (const auto& c : cases) {
        auto t = decodeDateTime(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(encodeDateTimeUtc(*t), c.reads) << c.text;
    }
    SysTime far{SysTime::duration::max()};
    EXPECT_EQ(encodeDateTimeUtc(far), "2200-01-01T00:00:00Z");
    EXPECT_EQ(encodeDateTimeUtc(SysTime{SysTime::duration::min()}), "1900-01-01T00:00:00Z");
    // An offset beyond any zone is written as the widest one, which reads back.
    std::string local = encodeDateTimeLocal(*decodeDateTime("2026-01-01T00:00:00Z"), 1 << 30);
    EXPECT_EQ(local, "2026-01-01T18:00:00+18:00");
    EXPECT_TRUE(decodeDateTime(local));
    // Writing clamps an offset that is too wide, but reading refuses one, so 18 hours is the
    // widest offset that survives both ways.
    EXPECT_FALSE(decodeDateTime("2026-01-01T00:00:00+18:30"));
}

TEST(EncodingTest, ElapsedTimeIsNeverNegativeNorUnbounded) {
    SysTime a = *decodeDateTime("2026-01-02T00:00:00Z");
    SysTime b = *decodeDateTime("2026-01-01T00:00:00Z");
    // The arguments are the earlier time, the later time and the most that may be returned. A
    // day's difference is 86400 seconds, cut to 3600 when that is the cap.
    EXPECT_EQ(elapsedSeconds(a, b, 1e9), 0);  // clock moved back a day
    EXPECT_EQ(elapsedSeconds(b, a, 1e9), 86400);
    EXPECT_EQ(elapsedSeconds(b, a, 3600), 3600);
    SimulatedClock c(b);
    // Neither NaN nor a huge step may carry the clock out of its range: 1e300 seconds stops at the
    // upper end, and the step back ends at the lower one.
    c.advance(std::nan(""));
    c.advance(1e300);
    EXPECT_EQ(encodeDateTimeUtc(c.utcNow()), "2200-01-01T00:00:00Z");
    c.advance(-1e300);
    EXPECT_EQ(encodeDateTimeUtc(c.utcNow()), "1900-01-01T00:00:00Z");
}

}  // namespace
}  // namespace qm
