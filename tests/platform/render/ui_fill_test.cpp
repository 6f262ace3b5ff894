/*
 * Checks the triangles built for partly filled images, straight or radial. One test compares the
 * summed triangle area with the wanted share of the rectangle, another probes single points to
 * tell which side is filled, and the last compares texture coordinates with positions. The results
 * are plain vertex lists, so no renderer is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/ui_fill.h"

namespace dw {
namespace {

const PixelRect kRect{{100, 50}, {300, 250}};  // 200 × 200
const PixelRect kUv{{0, 0}, {1, 1}};

// Tells whether a point lies in one of the triangles, taken three vertices at a time. A point is
// inside when it is on the same side of all three edges; both signs are accepted, so the winding
// does not matter, and a point on an edge counts as inside.
bool inside(const std::vector<UiVertex>& tris, glm::vec2 p) {
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const glm::vec2 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        auto side = [](glm::vec2 u, glm::vec2 v, glm::vec2 q) { return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x); };
        const float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
    }
    return false;
}

TEST(UiFill, FilledAreaIsTheAmountOfTheRectForEveryMethodAndOrigin) {
    struct Case {
        FillShape method;
        FillStart origin;
    };
    const Case cases[] = {
        {FillShape::Horizontal, FillStart::Left},   {FillShape::Horizontal, FillStart::Right},
        {FillShape::Vertical, FillStart::Bottom},   {FillShape::Vertical, FillStart::Top},
        {FillShape::Radial360, FillStart::Top},     {FillShape::Radial360, FillStart::Left},
        {FillShape::Radial360, FillStart::Bottom},  {FillShape::Radial180, FillStart::Bottom},
        {FillShape::Radial180, FillStart::Left},    {FillShape::Radial90, FillStart::BottomLeft},
        {FillShape::Radial90, FillStart::TopRight},
    };
    for (const Case& c : cases) {
        for (bool clockwise : {true, false}) {
            // On a square, area follows the amount at every quarter for straight fills and for the
            // full circle around the centre; the half and quarter circles only at their middle.
            const bool quarters = c.method != FillShape::Radial180 && c.method != FillShape::Radial90;
            for (float amount : quarters ? std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f} : std::vector<float>{0.5f, 1.0f}) {
                SCOPED_TRACE(::testing::Message() << static_cast<int>(c.method) << "/" << static_cast<int>(c.origin) << " cw "
                                                  << clockwise << " amount " << amount);
                const auto tris = filledImage(kRect, kUv, c.method, amount, c.origin, clockwise);
                // The full square is 40000, so an amount of 0.25 must give 10000. The tolerance of
                // 1 absorbs float rounding.
                EXPECT_NEAR(triangleListArea(tris), 40000.0f * amount, 1.0f);
            }
        }
    }
}

TEST(UiFill, HalfARadialGaugeFromTheTopClockwiseCoversTheRightHalf) {
    const auto tris = filledImage(kRect, kUv, FillShape::Radial360, 0.5f, FillStart::Top, true);
    // The centre is (200, 150) and y grows downwards, so these two points lie right of it, above
    // and below, and the next two mirror them on the left.
    EXPECT_TRUE(inside(tris, {250, 100}));
    EXPECT_TRUE(inside(tris, {250, 220}));
    EXPECT_FALSE(inside(tris, {150, 100}));
    EXPECT_FALSE(inside(tris, {150, 220}));
    const auto ccw = filledImage(kRect, kUv, FillShape::Radial360, 0.25f, FillStart::Top, false);
    EXPECT_TRUE(inside(ccw, {140, 80}));   // top-left quarter
    EXPECT_FALSE(inside(ccw, {260, 80}));
}

TEST(UiFill, TextureCoordinatesFollowPositionsAndEmptyFillsDrawNothing) {
    const auto tris = filledImage(kRect, {{0.5f, 0}, {1, 0.5f}}, FillShape::Horizontal, 0.5f, FillStart::Left, true);
    for (const UiVertex& v : tris) {
        // The texture range here is 0.5 to 1, so the fill's right edge at x = 200 must read 0.5 +
        // 100 / 200 * 0.5 = 0.75, not the end of the range.
        EXPECT_FLOAT_EQ(v.uv.x, 0.5f + (v.position.x - 100.0f) / 200.0f * 0.5f);
        EXPECT_FLOAT_EQ(v.uv.y, (v.position.y - 50.0f) / 200.0f * 0.5f);
    }
    EXPECT_TRUE(filledImage(kRect, kUv, FillShape::Radial360, 0.0f, FillStart::Top, true).empty());
    // An amount above 1 is held to a full fill, so 7 gives the plain area of the square.
    EXPECT_NEAR(triangleListArea(filledImage(kRect, kUv, FillShape::Radial360, 7.0f, FillStart::Top, true)), 40000.0f, 1.0f);
}

} // namespace
} // namespace dw
