// The window driven a frame at a time, as windowed scripts drive it. Needs a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "tests/platform/ui/pointer_recorder.h"

namespace desktop {
namespace {

bool noted(const std::vector<std::string>& journal, const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

// Letting go of the pointer warps it back into the window; a press made straight after must
// stay a press on what it landed on, not turn into a drag towards where the warp put it.
TEST(WindowSessionTest, APressRightAfterThePointerIsFreedIsAClickNotADrag) {
    if (!displayAvailable()) GTEST_SKIP() << "no display";
    dw::World world;
    DesktopOptions options;
    options.width = 640;
    options.height = 360;
    options.vsync = false;
    options.followFullScreenRequests = false;
    WindowSession session(world, options);
    if (!session.ok()) GTEST_SKIP() << session.error();

    std::vector<std::string> journal;
    dw::SceneObject* slot = nullptr;
    {
        dw::World::ConstructionScope scope(world);
        dw::SceneObject& canvas = world.createObject("Canvas");
        canvas.addComponent<dw::Canvas>();
        canvas.addComponent<dw::LayoutRect>();
        slot = &world.createObject("Slot", &canvas);
        auto& rect = slot->addComponent<dw::LayoutRect>();
        rect.setSize({120.0f, 120.0f});
        rect.setAnchoredPosition({-300.0f, 150.0f});  // up and left, well away from the middle
        slot->addComponent<dw::Image>();
        slot->addComponent<dw::test::PointerRecorder>(journal, "slot");
    }
    dw::CursorState::of(world).setLocked(true);
    session.frame();
    session.frame();
    ASSERT_TRUE(session.pointerLocked());

    dw::CursorState::of(world).setLocked(false);  // a panel opened: the pointer is free
    session.frame();
    const glm::vec2 at = slot->getComponent<dw::LayoutRect>()->screenRect().center();
    session.pushPointerMove(at);
    session.pushPointerButton(at, false, true);
    session.frame();
    session.pushPointerButton(at, false, false);
    session.frame();
    session.frame();
    EXPECT_TRUE(noted(journal, "slot click Slot"));
    EXPECT_FALSE(noted(journal, "slot begin Slot")) << "the press became a drag";
}

} // namespace
} // namespace desktop
