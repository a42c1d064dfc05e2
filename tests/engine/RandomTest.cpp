#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

#include "platform/engine/Services.h"

namespace qm {
namespace {

// The generator is the standard's 64-bit Mersenne Twister, whose output the standard fixes
// (its 10000th value from the default seed); the ranges are drawn by our own code, so a seed
// gives the same game on every standard library. These draws are pinned: a change here
// changes every seeded chest roll, gift value and scenario.
TEST(RandomTest, TheGeneratorIsTheStandardsMersenneTwister) {
    Random r(5489);  // the standard's default seed
    uint64_t x = 0;
    for (int i = 0; i < 10000; ++i) x = r.next();
    EXPECT_EQ(x, 9981545732273789042ull);
}

TEST(RandomTest, SeededDrawsArePinned) {
    Random a(42);
    std::array<int, 8> ints{};
    for (int& v : ints) v = a.range(0, 100);
    EXPECT_EQ(ints, (std::array<int, 8>{6, 24, 50, 62, 81, 28, 36, 44}));
    Random b(42);
    std::array<float, 4> floats{};
    for (float& v : floats) v = b.range(500.0f, 2500.0f);
    EXPECT_EQ(floats, (std::array<float, 4>{2010.31116f, 1778.06274f, 2004.29041f, 772.545349f}));
}

TEST(RandomTest, IntegerDrawsFollowTheRawDrawsWithoutBias) {
    // A span that divides 2^64 refuses nothing: the draw is the raw value's remainder.
    Random raw(7), ranged(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ranged.range(-8, 8), int(raw.next() % 16) - 8);
    // The widest span (every int) stays inside its bounds.
    Random wide(3);
    for (int i = 0; i < 1000; ++i) {
        int v = wide.range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

TEST(RandomTest, RangesKeepTheGamesBoundConventions) {
    Random r(11);
    std::array<int, 3> seen{};
    for (int i = 0; i < 30000; ++i) {
        int v = r.range(0, 3);  // upper bound exclusive
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++seen[size_t(v)];
    }
    for (int n : seen) EXPECT_NEAR(n, 10000, 400);
    for (int i = 0; i < 30000; ++i) {
        float f = r.range(0.25f, 0.75f);  // both bounds included
        ASSERT_GE(f, 0.25f);
        ASSERT_LE(f, 0.75f);
    }
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, ReseedReplaysTheSequence) {
    Random r(99);
    std::array<int, 5> first{}, again{};
    for (int& v : first) v = r.range(0, 1000);
    r.reseed(99);
    for (int& v : again) v = r.range(0, 1000);
    EXPECT_EQ(first, again);
}

}  // namespace
}  // namespace qm
