/*
 * Checks which object lies under a screen point, first by drawing order and then with the things
 * that let a point through: inactive objects, disabled or non-catching graphics, and groups that
 * do not block hits. The tests share a fixed stack of panel, two slots and icon, probe mostly the
 * same point, and switch off one layer at a time to see what answers next. Canvas order and the
 * way group effects combine down the tree are covered last.
 */
#include <gtest/gtest.h>

#include "platform/ui/hit_test_group.h"
#include "platform/ui/hit_testing.h"
#include "platform/ui/testing/ui_fixture.h"

namespace dw {
namespace {

// A panel with two overlapping slots; the second slot holds an icon.
class HitTestingTest : public ::testing::Test {
protected:
    // Children are placed from their parent's centre. On the canvas the first slot spans x 570 to
    // 670, the second 610 to 710 and the icon 640 to 680, so x 660 is inside all of them.
    HitTestingTest()
        : panel(ui.panel("Panel", {640, 360}, {400, 300})),
          first(ui.panel("First", {-20, 0}, {100, 100}, &panel)),
          second(ui.panel("Second", {20, 0}, {100, 100}, &panel)),
          icon(ui.panel("Icon", {0, 0}, {40, 40}, &second)) {}

    // Hit tests take screen pixels, and the fixture's canvas is scaled by 1.5: canvas {660, 360}
    // becomes screen {990, 540}.
    glm::vec2 at(glm::vec2 canvasPoint) const { return canvasPoint * 1.5f; }

    UiFixture ui;
    SceneObject& panel;
    SceneObject& first;
    SceneObject& second;
    SceneObject& icon;
};

TEST_F(HitTestingTest, LaterSiblingsAndDeeperChildrenAreOnTop) {
    EXPECT_EQ(hitTest(ui.world(), at({660, 360})), &icon);
    EXPECT_EQ(hitTest(ui.world(), at({690, 360})), &second);  // overlap of both slots, off the icon
    EXPECT_EQ(hitTest(ui.world(), at({580, 360})), &first);
    EXPECT_EQ(hitTest(ui.world(), at({460, 250})), &panel);
    EXPECT_EQ(hitTest(ui.world(), at({100, 100})), nullptr);

    const auto all = hitTestAll(ui.world(), at({660, 360}));
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], &icon);
    EXPECT_EQ(all[1], &second);
    EXPECT_EQ(all[2], &first);
    EXPECT_EQ(all[3], &panel);
}

TEST_F(HitTestingTest, HiddenObjectsAndTheirChildrenCatchNothing) {
    second.setActive(false);
    EXPECT_EQ(hitTest(ui.world(), at({660, 360})), &first);
}

TEST_F(HitTestingTest, GraphicThatDoesNotCatchHitsLetsThePointerThrough) {
    icon.getComponent<Image>()->setCatchesHits(false);
    EXPECT_EQ(hitTest(ui.world(), at({660, 360})), &second);
    // The graphic is disabled before it is told to catch hits again, so that only the disabled
    // state can explain why the slot behind still answers.
    icon.getComponent<Image>()->setEnabled(false);
    icon.getComponent<Image>()->setCatchesHits(true);
    EXPECT_EQ(hitTest(ui.world(), at({660, 360})), &second);
}

TEST_F(HitTestingTest, GroupThatDoesNotBlockHitsFreesItsWholeSubtree) {
    auto& group = second.addComponent<HitTestGroup>();
    // The group sits on the slot but also frees the icon inside it, so the point falls through
    // both to the first slot. A disabled group has no effect.
    group.setBlocksHits(false);
    EXPECT_EQ(hitTest(ui.world(), at({660, 360})), &first);
    EXPECT_FALSE(catchesHitAt(icon, at({660, 360})));
    group.setEnabled(false);
    EXPECT_EQ(hitTest(ui.world(), at({660, 360})), &icon);
}

TEST_F(HitTestingTest, GroupIgnoringItsParentsCatchesAgain) {
    panel.addComponent<HitTestGroup>().setBlocksHits(false);
    EXPECT_EQ(hitTest(ui.world(), at({660, 360})), nullptr);
    // The icon's own group blocks hits by default, and ignoring the parents cuts it off from the
    // panel's setting.
    icon.addComponent<HitTestGroup>().setIgnoreParentGroups(true);
    EXPECT_EQ(hitTest(ui.world(), at({660, 360})), &icon);
}

TEST_F(HitTestingTest, HigherSortOrderCanvasIsOnTop) {
    SceneObject& overlay = ui.world().createObject("Overlay");
    overlay.addComponent<Canvas>().setSortOrder(5);
    overlay.addComponent<LayoutRect>();
    auto& cover = overlay.addComponent<Image>();
    EXPECT_EQ(hitTest(ui.world(), at({660, 360})), &overlay);
    cover.setCatchesHits(false);
    EXPECT_EQ(hitTest(ui.world(), at({660, 360})), &icon);
}

TEST(HitTestGroupTest, EffectsCombineDownTheTree) {
    UiFixture ui;
    SceneObject& outer = ui.panel("Outer", {640, 360}, {100, 100});
    SceneObject& inner = ui.panel("Inner", {0, 0}, {50, 50}, &outer);
    auto& a = outer.addComponent<HitTestGroup>();
    auto& b = inner.addComponent<HitTestGroup>();
    a.setAlpha(0.5f);
    b.setAlpha(0.5f);
    // Alphas multiply, 0.5 by 0.5 giving 0.25, and one group that forbids interaction is enough
    // for everything below it. The inner group allows it and is still overruled, while the canvas
    // above is untouched.
    a.setInteractable(false);
    EXPECT_FLOAT_EQ(HitTestGroup::alphaAt(inner), 0.25f);
    EXPECT_FALSE(HitTestGroup::interactableAt(inner));
    EXPECT_TRUE(HitTestGroup::interactableAt(ui.canvasObject()));
    b.setAlpha(3.0f);
    EXPECT_FLOAT_EQ(b.alpha(), 1.0f);
}

} // namespace
} // namespace dw
