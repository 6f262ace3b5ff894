// The pointer on a desktop follows the HUD's panels: locked for mouse look while none is open,
// free while one is; Escape closes the one on top, or pauses with none open.
#include "frontend/hud/panel_stack.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/input_state.h"
#include "platform/ui/testing/ui_fixture.h"

namespace frontend::hud {
namespace {

// Builds a canvas with a PanelStack over two closed panels, Pause at index 0 and Bag at index 1.
// That order matters: the stack treats the first listed open panel as the top one.
class PanelStackTest : public ::testing::Test {
protected:
    PanelStackTest() {
        dw::World::ConstructionScope scope(ui.world());
        stack = &ui.canvasObject().addComponent<PanelStack>();
        for (const char* name : {"Pause", "Bag"}) {
            dw::SceneObject& panel = ui.panel(name, {640, 360}, {400, 300});
            dw::SceneObject& close = ui.panel("Close", {180, 130}, {30, 30}, &panel);
            // The capture refers to the scene object itself, not to the loop's variable, so the
            // handler still works once this turn of the loop has ended.
            close.addComponent<dw::Button>().onClick.subscribe([&panel] { panel.setActive(false); });
            panel.setActive(false);
            // Pairs a panel with its close button. An entry with null in place of the button, like
            // TaskDone below, is one that Escape does not close.
            stack->panels.push_back({&panel, &close});
            panels.push_back(&panel);
        }
        crosshair = &ui.panel("Crosshair", {640, 360}, {20, 20});
        stack->playOnly = {crosshair};
        stack->pause = [this] { panels[0]->setActive(true); };
        // The pointer is held only in mouse play, so the device is set before the tests expect a
        // lock.
        input().setDevice(dw::InputDevice::KeyboardMouse);
    }
    dw::InputState& input() { return dw::InputState::of(ui.world()); }
    bool locked() { return dw::CursorState::of(ui.world()).locked(); }
    // Presses and releases within a single frame, then steps once, so the stack must notice a key
    // that is already up again when it runs.
    void tap(const char* key) {
        input().keyDown(key);
        input().keyUp(key);
        ui.world().step();
    }

    dw::UiFixture ui;
    PanelStack* stack = nullptr;
    std::vector<dw::SceneObject*> panels;
    dw::SceneObject* crosshair = nullptr;
};

TEST_F(PanelStackTest, ThePointerIsHeldForLookingWhileNoPanelIsOpen) {
    // Locking is brought up to date by a step, which is why each change in this test is followed
    // by one before it is checked.
    ui.world().step();
    EXPECT_TRUE(locked());
    EXPECT_FALSE(dw::CursorState::of(ui.world()).visible());
    panels[1]->setActive(true);  // the bag key opened it
    ui.world().step();
    EXPECT_FALSE(locked());
    EXPECT_TRUE(dw::CursorState::of(ui.world()).visible());
    EXPECT_FALSE(crosshair->activeSelf()) << "no crosshair over a panel";
    panels[1]->setActive(false);
    ui.world().step();
    EXPECT_TRUE(locked());
    EXPECT_TRUE(crosshair->activeSelf());

    tap("Tab");
    EXPECT_FALSE(locked()) << "Tab frees it to click the HUD";
    panels[1]->setActive(true);
    // This step lets the stack see the panel open; opened and closed within the same frame, it
    // would look as if nothing had happened.
    ui.world().step();
    panels[1]->setActive(false);
    ui.world().step();
    EXPECT_TRUE(locked()) << "until a panel opens and closes";

    // The pointer was locked just above, so switching to touch has to release it, not merely avoid
    // taking it.
    input().setDevice(dw::InputDevice::Touch);
    ui.world().step();
    EXPECT_FALSE(locked()) << "touch play never holds the pointer";
}

TEST_F(PanelStackTest, EscapeClosesThePanelOnTopOrElsePauses) {
    // The bag is opened first and the pause panel second, but both before a step, so the order of
    // the list decides which one Escape closes.
    panels[1]->setActive(true);
    panels[0]->setActive(true);
    ui.world().step();
    tap("Escape");
    EXPECT_FALSE(panels[0]->activeSelf()) << "the first listed is on top";
    EXPECT_TRUE(panels[1]->activeSelf());
    tap("Escape");
    EXPECT_FALSE(panels[1]->activeSelf());
    tap("Escape");
    EXPECT_TRUE(panels[0]->activeSelf()) << "nothing open: the pause menu";
    EXPECT_FALSE(locked());

    // A dialog only its own button may end keeps Escape from doing anything.
    dw::SceneObject& done = ui.panel("TaskDone", {640, 360}, {300, 200});
    // Goes in at the front, above the pause panel that is still open. Escape must neither close
    // the dialog nor fall through to the panel beneath it.
    stack->panels.insert(stack->panels.begin(), {&done, nullptr});
    ui.world().step();
    tap("Escape");
    EXPECT_TRUE(panels[0]->activeSelf());
    EXPECT_TRUE(done.activeSelf());
}

} // namespace
} // namespace frontend::hud
