/*
 * Checks the generated blood overlay and its normal map by sampling pixels and counting over
 * areas, with margins instead of exact pictures.
 */
#include <gtest/gtest.h>

#include "desktop/blood_textures.h"

namespace desktop {
namespace {

// Four bytes a pixel, row by row, alpha last: at width 128, pixel (1, 1) has its alpha at byte
// 519. The position must lie inside the picture.
int alphaAt(const Picture& p, int x, int y) { return p.rgba[static_cast<std::size_t>((y * p.width + x) * 4 + 3)]; }

TEST(BloodTextures, OverlayIsOpaqueAtTheEdgesClearInTheMiddleAndRepeatable) {
    const Picture p = bloodOverlayPicture(128);
    ASSERT_EQ(p.rgba.size(), 128u * 128u * 4u);
    EXPECT_EQ(alphaAt(p, 64, 64), 0);
    EXPECT_GT(alphaAt(p, 1, 1), 200);
    EXPECT_GT(alphaAt(p, 126, 126), 200);
    int clear = 0;
    for (int y = 40; y < 88; ++y) {
        for (int x = 40; x < 88; ++x) clear += alphaAt(p, x, y) < 10;
    }
    // The square holds 2304 pixels and more than 2073 must be nearly clear, so up to 230 may carry
    // stray blood.
    EXPECT_GT(clear, 48 * 48 * 9 / 10);
    EXPECT_EQ(p.rgba, bloodOverlayPicture(128).rgba);
    // Red, not just dark.
    const std::uint8_t* corner = &p.rgba[0];
    EXPECT_GT(corner[0], corner[1] * 4);
}

TEST(BloodTextures, NormalMapIsFlatWhereTheOverlayIsAndBendsAtItsBorder) {
    const Picture n = bloodOverlayNormalMap(128);
    const std::uint8_t* centre = &n.rgba[static_cast<std::size_t>((64 * 128 + 64) * 4)];
    // 128 in red and green is no tilt, and a nearly full blue points straight out.
    EXPECT_NEAR(centre[0], 128, 2);
    EXPECT_NEAR(centre[1], 128, 2);
    EXPECT_GT(centre[2], 250);
    int bent = 0;
    for (std::size_t i = 0; i < n.rgba.size(); i += 4) bent += std::abs(n.rgba[i] - 128) > 20 || std::abs(n.rgba[i + 1] - 128) > 20;
    EXPECT_GT(bent, 200);
}

} // namespace
} // namespace desktop
