/*
 * Checks height lookup on a small terrain grid and the water test built on it. One 3 x 3 field,
 * small enough to work out by hand, serves the tests: first inside the grid, then beyond its
 * edges, then as the terrain of a layout whose sea level is moved.
 */
#include <gtest/gtest.h>

#include "scenes/layout/island_layout.h"

namespace {

// 3 x 3 samples over 20 m starting at (10, 10): spacing 10 m.
dw::HeightField smallField() {
    // Each row holds one z and runs along x, so (30, 10) reads 2; swapping the axes would give -1.
    return dw::HeightField(3, 20.0f, 10.0f, 10.0f, {-2.0f, 0.0f, 2.0f,   //
                                                     0.0f, 4.0f, 8.0f,    //
                                                     -1.0f, -1.0f, -1.0f});
}

TEST(HeightField, SamplesAndInterpolatesBilinearly) {
    const dw::HeightField field = smallField();
    struct Case {
        float x, z, expected;
    };
    // At (25, 15) the four samples around are 0, 2, 4 and 8, and their mean is 3.5.
    for (const Case& c : {Case{10, 10, -2}, Case{30, 10, 2}, Case{20, 20, 4}, Case{15, 10, -1}, Case{15, 15, 0.5f},
                          Case{25, 15, 3.5f}, Case{30, 30, -1}, Case{25, 25, 2.5f}}) {
        EXPECT_NEAR(field.heightAt(c.x, c.z), c.expected, 1e-5f) << "at " << c.x << ", " << c.z;
    }
}

TEST(HeightField, OutsideTheGridTheEdgeHolds) {
    const dw::HeightField field = smallField();
    // The point is clamped to the grid, so (-100, 10) reads the sample at (10, 10).
    EXPECT_FLOAT_EQ(field.heightAt(-100.0f, 10.0f), -2.0f);
    EXPECT_FLOAT_EQ(field.heightAt(500.0f, 500.0f), -1.0f);
    EXPECT_FLOAT_EQ(field.heightAt(20.0f, -3.0f), 0.0f);
    EXPECT_TRUE(field.contains(10.0f, 30.0f));
    EXPECT_FALSE(field.contains(9.9f, 20.0f));
    // An empty field answers 0 instead of reading a sample.
    EXPECT_FLOAT_EQ(dw::HeightField().heightAt(1.0f, 1.0f), 0.0f);
}

TEST(IslandLayout, WaterTestFollowsTheSeaLevel) {
    dw::IslandLayout layout;
    layout.terrain = smallField();
    layout.seaLevel = 0.0f;
    EXPECT_TRUE(layout.isWater(10.0f, 10.0f));
    EXPECT_FALSE(layout.isWater(20.0f, 20.0f));
    EXPECT_FALSE(layout.isWater(20.0f, 10.0f));  // exactly at the waterline counts as shore
    EXPECT_FLOAT_EQ(layout.waterDepth(10.0f, 10.0f), 2.0f);
    // Ground at 4 over a sea at 0 gives depth 0, not -4.
    EXPECT_FLOAT_EQ(layout.waterDepth(20.0f, 20.0f), 0.0f);
    layout.seaLevel = 5.0f;
    EXPECT_TRUE(layout.isWater(20.0f, 20.0f));
}

} // namespace
