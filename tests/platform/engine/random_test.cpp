/*
 * Checks dw::Random for its exact output and for the bounds and spread of its ranges. Each test
 * seeds its own generator with a fixed number, so the draws repeat from run to run and the
 * statistical checks do not fail by chance now and then. Integer ranges leave out their upper
 * bound while float ranges may return either bound, so the two are held to different limits.
 */
#include "platform/engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The published PCG32 demo: seed 42 on stream 54. Matching it pins the algorithm, so a seed
// means the same game on every machine.
TEST(RandomTest, MatchesTheReferenceSequence) {
    dw::Random random(42, 54);
    const std::array<std::uint32_t, 6> expected{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                                0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    // The numbers are compared in order, so one extra or missing draw while seeding would shift
    // them all.
    for (std::uint32_t want : expected) EXPECT_EQ(random.next(), want);
}

TEST(RandomTest, SameSeedSameSequenceAndReseedingRestarts) {
    dw::Random a(7);
    dw::Random b(7);
    dw::Random other(8);
    std::vector<int> first;
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int fromA = a.range(0, 1000);
        EXPECT_EQ(fromA, b.range(0, 1000));
        // Once a difference is found, || skips the call and other is not drawn from again; one
        // differing value in 100 is enough.
        differs = differs || other.range(0, 1000) != fromA;
        first.push_back(fromA);
    }
    EXPECT_TRUE(differs);

    // Seeding must reset the whole state, so that all 100 values come again after the draws
    // already made.
    a.seed(7);
    for (int want : first) EXPECT_EQ(a.range(0, 1000), want);
}

TEST(RandomTest, IntRangeStaysInsideAndReachesBothEnds) {
    struct Case {
        int min;
        int max;  // excluded
    };
    // {100, 101} holds a single value, which is both first and last. The two rows at the limits of
    // int would show an overflow in the bounds arithmetic.
    const Case cases[] = {
        {0, 2}, {1, 5}, {-3, 3}, {-10, -7}, {1, 7}, {100, 101},
        {std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 3},
        {std::numeric_limits<int>::max() - 3, std::numeric_limits<int>::max()},
    };
    dw::Random random(1);
    for (const Case& c : cases) {
        bool sawMin = false;
        bool sawLast = false;
        // The widest row has 6 values, so the chance of missing one of them in 2000 draws,
        // (5/6)^2000, is practically nil.
        for (int i = 0; i < 2000; ++i) {
            const int v = random.range(c.min, c.max);
            ASSERT_GE(v, c.min) << c.min << ".." << c.max;
            ASSERT_LT(v, c.max) << c.min << ".." << c.max;
            sawMin = sawMin || v == c.min;
            sawLast = sawLast || v == c.max - 1;
        }
        EXPECT_TRUE(sawMin) << c.min << ".." << c.max;
        EXPECT_TRUE(sawLast) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, FullIntSpanDoesNotOverflow) {
    dw::Random random(3);
    bool sawNegative = false;
    bool sawPositive = false;
    for (int i = 0; i < 200; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int, so the generator
        // cannot work it out in plain int arithmetic.
        const int v = random.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(v, std::numeric_limits<int>::max());
        sawNegative = sawNegative || v < 0;
        sawPositive = sawPositive || v > 0;
    }
    EXPECT_TRUE(sawNegative);
    EXPECT_TRUE(sawPositive);
}

TEST(RandomTest, DegenerateRangesGiveTheLowerBound) {
    struct IntCase {
        int min;
        int max;
    };
    // An empty or reversed integer range gives its first bound: range(5, 4) is 5 and range(0, -10)
    // is 0.
    const IntCase intCases[] = {{5, 5}, {5, 4}, {0, -10}, {-2, -2}};
    struct FloatCase {
        float min;
        float max;
    };
    // Only equal bounds appear here, because a reversed float range is a valid one.
    const FloatCase floatCases[] = {{0.5f, 0.5f}, {-3.0f, -3.0f}, {0.0f, 0.0f}};
    dw::Random random(9);
    for (const IntCase& c : intCases) {
        EXPECT_EQ(random.range(c.min, c.max), c.min) << c.min << ".." << c.max;
    }
    for (const FloatCase& c : floatCases) {
        EXPECT_EQ(random.range(c.min, c.max), c.min) << c.min << ".." << c.max;
    }
}

TEST(RandomTest, FloatRangeIncludesBothBoundsAndAcceptsReversedOnes) {
    struct Case {
        float first;
        float second;
    };
    // Near 1e6 neighbouring floats lie 1/16 apart, so rounding could step over a bound there. In
    // the last row high minus low is too large for a float and would become infinite, which the
    // isfinite check would catch.
    const Case cases[] = {
        {0.0f, 1.0f}, {0.1f, 0.7f}, {-5.0f, 5.0f}, {2.0f, -2.0f}, {1e6f, 1e6f + 64.0f},
        {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
    };
    dw::Random random(11);
    for (const Case& c : cases) {
        // The bounds may come in either order, so they are sorted before comparing: {2, -2} is
        // checked as -2..2.
        const float low = std::min(c.first, c.second);
        const float high = std::max(c.first, c.second);
        for (int i = 0; i < 5000; ++i) {
            const float v = random.range(c.first, c.second);
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_GE(v, low) << c.first << ".." << c.second;
            ASSERT_LE(v, high) << c.first << ".." << c.second;
        }
    }
}

TEST(RandomTest, IntRangeIsRoughlyUniform) {
    // 60000 draws over 6 faces: each face expects 10000; 5 % either way is far outside chance.
    constexpr int kFaces = 6;
    constexpr int kDraws = 60000;
    std::array<int, kFaces> tally{};
    dw::Random random(2024);
    // range(1, 7) gives 1 to 6; taking one away makes it an index from 0 to 5.
    for (int i = 0; i < kDraws; ++i) ++tally[static_cast<std::size_t>(random.range(1, kFaces + 1) - 1)];
    for (int face = 0; face < kFaces; ++face) {
        EXPECT_NEAR(tally[static_cast<std::size_t>(face)], kDraws / kFaces, kDraws / kFaces / 20) << "face " << face + 1;
    }
}

TEST(RandomTest, ValueStaysInUnitRangeRoughlyUniformly) {
    constexpr int kBuckets = 10;
    constexpr int kDraws = 100000;
    std::array<int, kBuckets> tally{};
    double sum = 0.0;
    dw::Random random(77);
    for (int i = 0; i < kDraws; ++i) {
        const float v = random.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
        // value() may return exactly 1, which would give index 10, one past the end; min puts it
        // into the last bucket. A value of 0.37 goes to bucket 3.
        ++tally[std::min(static_cast<std::size_t>(v * kBuckets), std::size_t{kBuckets - 1})];
    }
    // The mean of 100000 even draws strays by about 0.001, so 0.01 leaves ample room while still
    // showing a skew.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    for (int bucket = 0; bucket < kBuckets; ++bucket) {
        // Each bucket expects 10000 draws and may be off by 500.
        EXPECT_NEAR(tally[static_cast<std::size_t>(bucket)], kDraws / kBuckets, kDraws / kBuckets / 20) << "bucket " << bucket;
    }
}

} // namespace
