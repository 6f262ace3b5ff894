// The GamePlay HUD drawn into a real window, as a keyboard-and-mouse player sees it, and read
// back: the crosshair, the use prompt, the task line and the map's marks. Needs a display (run
// under xvfb-run); without one every case is skipped. DRIFTWOOD_TEST_SHOTS=<folder> keeps a
// picture of every frame checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "desktop/gl_renderer.h"
#include "desktop/screenshot.h"
#include "platform/render/screen_resolution.h"
#include "platform/ui/input_state.h"
#include "scenes/gameplay/gameplay_scene_fixture.h"
#include "test_window.h"

namespace desktop {
namespace {

struct Rgb {
    int r, g, b;
    int brightness() const { return (r + g + b) / 3; }
};

class HudRenderTest : public gameplay_test::GamePlaySceneTest {
protected:
    void SetUp() override {
        GamePlaySceneTest::SetUp();
        dw::ScreenResolution::instance().reset();
        std::string reason;
        window = testWindow(reason);
        if (!window) GTEST_SKIP() << reason;
        dw::Canvas::setScreenSize(glm::vec2(window->drawableSize()));
        {
            DriverAllocations driver;
            renderer = std::make_unique<GlRenderer>(world.resources());
        }
        ASSERT_TRUE(renderer->ok()) << renderer->error();
        dw::InputState::of(world).setDevice(dw::InputDevice::KeyboardMouse);
    }
    void TearDown() override {
        renderer.reset();
        dw::Canvas::resetScreenSize();
        GamePlaySceneTest::TearDown();
    }

    // Starts the mission and closes its story card, as a player pressing Escape does.
    void play(int mission) {
        start(mission);
        run(1.2f);
        tap("Escape");
        run(0.2f);
    }
    void tap(const char* key) {
        dw::InputState::of(world).keyDown(key);
        dw::InputState::of(world).keyUp(key);
        world.step();
    }

    void shot() {
        DriverAllocations driver;
        renderer->setWindowSize(window->drawableSize());
        renderer->render(world);
        size = window->drawableSize();
        pixels = readPixels(size);
        if (const char* folder = std::getenv("DRIFTWOOD_TEST_SHOTS")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            writeScreenshot(std::string(folder) + "/" + info->name() + "_" + std::to_string(++shots) + ".png", size);
        }
    }
    // A pixel by screen position, y up from the bottom as the interface counts.
    Rgb at(glm::vec2 p) const {
        const int x = std::clamp(static_cast<int>(p.x), 0, size.x - 1);
        // The rows read back run from the top of the screen.
        const int y = size.y - 1 - std::clamp(static_cast<int>(p.y), 0, size.y - 1);
        const std::uint8_t* px = &pixels[static_cast<std::size_t>((y * size.x + x) * 4)];
        return {px[0], px[1], px[2]};
    }
    // Pixels of the element's rectangle that change when it is hidden: what it draws there.
    int drawnPixels(dw::SceneObject& element);

    Window* window = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    std::vector<std::uint8_t> pixels;
    glm::ivec2 size{0};
    int shots = 0;
};

// How many pixels of a box (centre and size in screen pixels) differ between two frames.
// centre in rows from the top, as the pixels are read back.
int changed(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, glm::ivec2 size, glm::vec2 centre,
            glm::vec2 box) {
    int count = 0;
    for (int y = static_cast<int>(centre.y - box.y * 0.5f); y < static_cast<int>(centre.y + box.y * 0.5f); ++y) {
        for (int x = static_cast<int>(centre.x - box.x * 0.5f); x < static_cast<int>(centre.x + box.x * 0.5f); ++x) {
            if (x < 0 || y < 0 || x >= size.x || y >= size.y) continue;
            const std::size_t at = static_cast<std::size_t>((y * size.x + x) * 4);
            const int d = std::abs(a[at] - b[at]) + std::abs(a[at + 1] - b[at + 1]) + std::abs(a[at + 2] - b[at + 2]);
            count += d > 60 ? 1 : 0;
        }
    }
    return count;
}

int HudRenderTest::drawnPixels(dw::SceneObject& element) {
    shot();
    const std::vector<std::uint8_t> with = pixels;
    element.setActive(false);
    shot();
    element.setActive(true);
    const dw::UiRect area = element.getComponent<dw::LayoutRect>()->screenRect();
    return changed(with, pixels, size, {area.center().x, static_cast<float>(size.y) - area.center().y}, area.size());
}

TEST_F(HudRenderTest, TheCrosshairSitsInTheMiddleOfTheView) {
    play(6);
    dw::SceneObject& cross = *hud("Canvess/Crosshair");
    ASSERT_TRUE(cross.activeInHierarchy());
    shot();
    const std::vector<std::uint8_t> with = pixels;
    cross.setActive(false);
    shot();
    const glm::vec2 middle(size.x * 0.5f, size.y * 0.5f);
    const float unit = static_cast<float>(size.y) / 720.0f;
    EXPECT_GT(changed(with, pixels, size, middle, glm::vec2(34.0f * unit)), 20) << "nothing drawn in the middle";
    EXPECT_EQ(changed(with, pixels, size, middle + glm::vec2(80.0f * unit, 0.0f), glm::vec2(34.0f * unit)), 0)
        << "it is a mark in the middle, not a veil";
}

// The player walks up to the fibre plant: the prompt names it and the key that takes it.
TEST_F(HudRenderTest, ThePromptNamesTheKeyAndTheThing) {
    play(3);
    dw::InputState::of(world).keyDown("W");
    run(1.5f);
    dw::InputState::of(world).keyUp("W");
    run(0.3f);
    dw::SceneObject& panel = *hud("Canvess/InteractionPrompt/Panel");
    ASSERT_TRUE(panel.activeInHierarchy());
    EXPECT_EQ(hud("Canvess/InteractionPrompt/Panel/Text")->getComponent<dw::Text>()->text(), "Pick up Fiber");
    dw::SceneObject& key = *hud("Canvess/InteractionPrompt/Panel/Key");
    const int cap = drawnPixels(key);
    EXPECT_GT(cap, 50) << "the key cap";
    EXPECT_GT(drawnPixels(*hud("Canvess/InteractionPrompt/Panel/Text")), 30) << "the words";
    shot();
    EXPECT_GT(at(centre(key) + glm::vec2(0.0f, 6.0f)).brightness(), 180) << "a light key cap";
}

// The task along the top, with its progress, drawn over the view.
TEST_F(HudRenderTest, TheTaskLineShowsTheTaskAndItsProgress) {
    play(8);
    run(0.3f);
    dw::SceneObject& line = *hud("Canvess/TaskLine/Panel");
    ASSERT_TRUE(line.activeInHierarchy());
    EXPECT_EQ(hud("Canvess/TaskLine/Panel/Text")->getComponent<dw::Text>()->text(), "Cut 5 Trees. 0/5");
    GameController::MissionCountTree = 3;
    run(0.3f);
    EXPECT_EQ(hud("Canvess/TaskLine/Panel/Text")->getComponent<dw::Text>()->text(), "Cut 5 Trees. 3/5");
    EXPECT_GT(drawnPixels(*hud("Canvess/TaskLine/Panel/Text")), 100);
}

// The opening trip: from the bow the player looks over open water, which is darker and deeper
// blue than the sky, with no mast or sail in the way and no HUD over it.
TEST_F(HudRenderTest, TheBoatTripShowsTheSeaAheadWithoutTheMastOrTheHud) {
    start(0);
    run(3.0f);
    EXPECT_FALSE(shown(hud("Canvess")));
    EXPECT_FALSE(shown(hud("Hotbar")));
    EXPECT_FALSE(shown(hud("Button-MissionAndTask")));
    shot();
    const Rgb sky = at({size.x * 0.5f, size.y * 0.85f});
    const Rgb sea = at({size.x * 0.5f, size.y * 0.15f});
    EXPECT_LT(sea.brightness() + 40, sky.brightness()) << "the sea is darker than the sky";
    EXPECT_GT(sea.b, sea.r + 40) << "and blue";
    int wood = 0;
    for (int y = 0; y < size.y * 3 / 4; y += 2) {
        for (int x = size.x / 3; x < size.x * 2 / 3; x += 2) {
            const Rgb p = at({static_cast<float>(x), static_cast<float>(y)});
            wood += p.r > p.b + 30 ? 1 : 0;
        }
    }
    EXPECT_LT(wood, 20) << "no mast, sail or hull across the middle of the view";
}

// Mission 4 leads to the island's end point: the full map shows it in yellow where it lies, and
// the player's arrow where they are.
TEST_F(HudRenderTest, TheFullMapMarksTheEndPointAndThePlayer) {
    play(4);
    tap("M");
    run(0.1f);
    ASSERT_TRUE(shown(hud("FullMap")));
    dw::SceneObject* shownMark = nullptr;
    for (dw::SceneObject* child : hud("FullMap/Picture")->children()) {
        if (child->name() == "EndPointMark" && child->activeInHierarchy()) shownMark = child;
    }
    ASSERT_NE(shownMark, nullptr) << "no mark for the end point";
    shot();
    // The flag's cloth, right of its pole and high up: its yellow.
    const dw::UiRect area = shownMark->getComponent<dw::LayoutRect>()->screenRect();
    const Rgb colour = at(area.min + area.size() * glm::vec2(0.5f, 0.72f));
    EXPECT_GT(colour.r, 180);
    EXPECT_GT(colour.g, 150);
    EXPECT_LT(colour.b, 90) << "the end point's mark is yellow";
    int brightest = 0;
    const glm::vec2 player = centre(*hud("FullMap/Picture/Player"));
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) brightest = std::max(brightest, at(player + glm::vec2(dx, dy)).brightness());
    }
    EXPECT_GT(brightest, 200) << "the player's white arrow";
}

} // namespace
} // namespace desktop
