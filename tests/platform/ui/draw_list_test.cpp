/*
 * Builds a small tree of panels and checks the flat list collected from it for drawing: which
 * graphics appear, in what order, and with what colour, scale and rectangle. Parents come before
 * children, so later items are painted over earlier ones.
 */
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/hit_test_group.h"
#include "platform/ui/testing/ui_fixture.h"

namespace dw {
namespace {

TEST(DrawListTest, GraphicsComeBackToFrontWithTintsAndGroupAlpha) {
    UiFixture ui;
    SceneObject& panel = ui.panel("Panel", {640, 360}, {400, 300});
    SceneObject& button = ui.panel("Button", {0, 0}, {100, 40}, &panel);
    Text& caption = ui.label("Caption", "Play", {0, 0}, {100, 40}, &button);
    SceneObject& hidden = ui.panel("Hidden", {0, 0}, {10, 10}, &panel);
    hidden.setActive(false);
    ui.panel("Flat", {0, 0}, {0, 10}, &panel);  // no area: nothing to draw
    // Disabling the button tints its own graphic, while the group on the panel halves the alpha of
    // the whole subtree. The button's final alpha is therefore the product of the two.
    button.addComponent<Button>().setInteractable(false);
    panel.addComponent<HitTestGroup>().setAlpha(0.5f);

    const auto items = collectDrawList(ui.world());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, panel.getComponent<Image>());
    EXPECT_EQ(items[1].graphic, button.getComponent<Image>());
    EXPECT_EQ(items[2].text, &caption);
    EXPECT_FLOAT_EQ(items[0].colour.a, 0.5f);
    EXPECT_FLOAT_EQ(items[1].colour.r, Selectable::kDefaultDisabledTint.r);
    EXPECT_FLOAT_EQ(items[1].colour.a, Selectable::kDefaultDisabledTint.a * 0.5f);
    EXPECT_FLOAT_EQ(items[2].colour.r, 1.0f);  // the tint is for the control's own graphic only
    EXPECT_FLOAT_EQ(items[2].scaleFactor, 1.5f);
    EXPECT_EQ(items[1].screenRect, button.getComponent<LayoutRect>()->screenRect());
}

} // namespace
} // namespace dw
