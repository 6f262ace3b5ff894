/*
 * Checks the geometry of the canvas and of the rectangles on it: how the canvas scale follows the
 * screen, how anchors, pivot, offset and parent size decide where a rectangle lies, and how points
 * convert between screen, canvas and local space. The canvas measures 1280 by 720 units with its
 * origin at the lower left and y upwards, shown at 1.5 times that size unless a test changes the
 * screen. Rectangles made by the fixture are anchored and pivoted at the centre, and the expected
 * numbers build on that.
 */
#include <gtest/gtest.h>

#include "platform/ui/testing/ui_fixture.h"

namespace dw {
namespace {

// The tolerance absorbs rounding from scaling back and forth, and is far below one pixel.
void expectVec(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(CanvasTest, ScaleFollowsScreenAgainstReference) {
    struct Case {
        glm::vec2 screen;
        float match;
        float scale;
    };
    // The scale blends the width and height ratios to 1280 by 720. In the last case they are 2 and
    // 0.5, and an even blend gives 1, so it works on ratios: a plain average would give 1.25.
    const Case cases[] = {
        {{1920, 1080}, 0.5f, 1.5f},  // same shape: every blend agrees
        {{1280, 720}, 0.0f, 1.0f},
        {{2560, 720}, 0.0f, 2.0f},   // width only
        {{2560, 720}, 1.0f, 1.0f},   // height only
        {{2560, 360}, 0.5f, 1.0f},   // twice as wide, half as high: the even blend stays at 1
    };
    for (const Case& c : cases) {
        UiFixture ui;
        // The screen size is static, not held by one canvas, so it is set after the fixture is
        // built and before anything is read from the canvas.
        Canvas::setScreenSize(c.screen);
        ui.canvas().setMatchWidthOrHeight(c.match);
        EXPECT_NEAR(ui.canvas().scaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        expectVec(ui.canvas().size(), c.screen / c.scale);
    }
}

TEST(CanvasTest, ScreenAndCanvasPointsConvertBothWays) {
    UiFixture ui;
    expectVec(ui.canvas().screenToCanvas({960, 540}), {640, 360});
    expectVec(ui.canvas().canvasToScreen({100, 50}), {150, 75});
    const auto& root = *ui.canvasObject().getComponent<LayoutRect>();
    expectVec(root.canvasRect().min, {0, 0});
    expectVec(root.canvasRect().max, {1280, 720});
}

TEST(LayoutRectTest, PointAnchoredElementUsesPivotAndAnchoredPosition) {
    UiFixture ui;
    auto& rect = ui.rect("Panel", {640, 360}, {200, 100});
    // Anchored to the upper-left corner of the canvas, pivot at its own upper-left corner.
    rect.setAnchors({0, 1}, {0, 1});
    rect.setPivot({0, 1});
    // The anchor is the canvas corner {0, 720}, so the pivot lands at {10, 700}. With the pivot at
    // the upper left, the rectangle extends right and down from there, to x 210 and y 600.
    rect.setAnchoredPosition({10, -20});
    expectVec(rect.size(), {200, 100});
    const auto corners = rect.canvasCorners();
    expectVec(corners[0], {10, 600});   // lower-left
    expectVec(corners[1], {10, 700});   // upper-left
    expectVec(corners[2], {210, 700});  // upper-right
    expectVec(corners[3], {210, 600});  // lower-right
    expectVec(rect.screenRect().min, {15, 900});
    // On screen the rectangle spans x 15 to 315 and y 900 to 1050. The first point is one pixel
    // inside two of its edges, the second one pixel to the left.
    EXPECT_TRUE(rect.containsScreenPoint({16, 1049}));
    EXPECT_FALSE(rect.containsScreenPoint({14, 1000}));
}

TEST(LayoutRectTest, StretchedElementFollowsItsParentsSize) {
    UiFixture ui;
    auto& parent = ui.rect("Panel", {640, 360}, {400, 300});
    auto& child = ui.rect("Fill", {0, 0}, {0, 0}, &parent.object());
    child.setAnchors({0, 0}, {1, 1});
    // Between spread anchors the offset is added to the parent's size: 400 - 20 = 380 wide.
    child.setSizeOffset({-20, -20});  // a 10-unit margin all round
    child.setAnchoredPosition({0, 0});
    expectVec(child.size(), {380, 280});
    expectVec(child.canvasRect().min, {450, 220});

    // The panel grows about its centre, so its left edge moves from 440 to 340. The child follows
    // with its margin of 10 intact, and nothing on the child is set again.
    parent.setSize({600, 300});
    expectVec(child.size(), {580, 280});
    expectVec(child.canvasRect().min, {350, 220});
}

TEST(LayoutRectTest, CornerAnchoredChildStaysInItsCornerWhenParentGrows) {
    UiFixture ui;
    auto& parent = ui.rect("Panel", {640, 360}, {400, 300});
    auto& badge = ui.rect("Badge", {0, 0}, {20, 20}, &parent.object());
    badge.setAnchors({1, 1}, {1, 1});
    badge.setPivot({1, 1});
    badge.setAnchoredPosition({0, 0});
    // The badge's own upper-right corner is its pivot, so it sits exactly on the panel's corner,
    // 640 + 200 and 360 + 150. Growing the panel by 100 each way moves that corner by 50.
    expectVec(badge.canvasRect().max, {840, 510});
    parent.setSize({500, 400});
    expectVec(badge.canvasRect().max, {890, 560});
}

TEST(LayoutRectTest, TransformMovesAreTakenAsAnchoredPositions) {
    UiFixture ui;
    auto& slotA = ui.rect("SlotA", {400, 360}, {50, 50});
    auto& slotB = ui.rect("SlotB", {800, 360}, {50, 50});
    auto& item = ui.rect("Item", {12, 7}, {40, 40}, &slotA.object());
    expectVec(item.canvasRect().center(), {412, 367});

    // What the inventory does: re-parent and place at local position zero.
    item.object().setParent(&slotB.object());
    item.object().setLocalPosition({0, 0, 0});
    // Had the old anchored position of {12, 7} outlived the move, the item would be centred on
    // {812, 367} instead of on its new slot.
    expectVec(item.anchoredPosition(), {0, 0});
    expectVec(item.canvasRect().center(), {800, 360});
}

TEST(LayoutRectTest, ScaleShrinksAboutThePivotAndZeroScaleHasNoArea) {
    UiFixture ui;
    auto& rect = ui.rect("Label", {640, 360}, {100, 100});
    rect.object().setLocalScale({0.5f, 0.5f, 1});
    expectVec(rect.canvasRect().size(), {50, 50});
    expectVec(rect.canvasRect().center(), {640, 360});
    // A scale of zero collapses the rectangle to a point, which counts as having no area.
    rect.object().setLocalScale({0, 0, 0});
    EXPECT_FALSE(rect.canvasRect().hasArea());
}

TEST(LayoutRectTest, LocalPointsOfANestedElementMapToTheScreenAndBack) {
    UiFixture ui;
    auto& panel = ui.rect("Panel", {640, 360}, {400, 300});
    auto& layer = ui.rect("Layer", {100, 50}, {10, 10}, &panel.object());
    const glm::vec2 screen{1000, 700};
    const glm::vec2 local = layer.screenToLocal(screen);
    // The layer's origin on the canvas is the panel's centre plus its own offset, 640 + 100 and
    // 360 + 50. Local points are measured from there, after the screen scale has been divided out.
    expectVec(local, screen / 1.5f - glm::vec2(740, 410));
    expectVec(layer.localToScreen(local), screen);
}

TEST(LayoutRectTest, PlainObjectsBetweenRectanglesKeepTheParentFrame) {
    UiFixture ui;
    auto& panel = ui.rect("Panel", {640, 360}, {400, 300});
    SceneObject& group = ui.world().createObject("Group", &panel.object());
    // The plain object is shifted to show that the shift does not carry over: the child keeps the
    // panel's edges at 440 and 840.
    group.setLocalPosition({50, 0, 0});
    auto& child = ui.rect("Fill", {0, 0}, {0, 0}, &group);
    child.setAnchors({0, 0}, {1, 1});
    child.setSizeOffset({0, 0});
    child.setAnchoredPosition({0, 0});
    // Stretched over the panel's rectangle, whatever the plain object in between does.
    expectVec(child.canvasRect().min, {440, 210});
    expectVec(child.canvasRect().max, {840, 510});
}

} // namespace
} // namespace dw

namespace dw {
namespace {

TEST(LayoutRectTest, PlacingByCanvasOrScreenPointMovesThePivotThere) {
    UiFixture ui;
    auto& panel = ui.rect("Panel", {640, 360}, {400, 300});
    panel.object().setLocalScale({2, 2, 1});
    auto& label = ui.rect("Label", {0, 0}, {40, 20}, &panel.object());
    label.setPivot({0, 1});
    // The label hangs from the panel's centre, {640, 360}, so the target is {60, 40} away. The
    // panel's scale of 2 halves that to the {30, 20} expected below.
    label.setCanvasPosition({700, 400});
    expectVec(label.canvasPosition(), {700, 400});
    expectVec(label.canvasCorners()[1], {700, 400});  // the upper-left corner is the pivot
    expectVec(label.anchoredPosition(), {30, 20});      // in the panel's doubled units
    label.setScreenPosition({300, 150});
    expectVec(label.screenPosition(), {300, 150});
}

} // namespace
} // namespace dw
