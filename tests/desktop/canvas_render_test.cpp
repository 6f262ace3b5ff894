// The interface layer's widgets as the window shows them: read back after a real frame. Needs a
// display, like render_test.cpp.
#include <gtest/gtest.h>

#include <memory>

#include "desktop/desktop.h"
#include "desktop/gl_renderer.h"
#include "desktop/screenshot.h"
#include "desktop/window.h"
#include <stb_image.h>
#include "test_window.h"
#include "platform/engine/world.h"
#include "platform/render/gui_layer.h"
#include "platform/render/screen_resolution.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

namespace desktop {
namespace {

class CanvasRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        dw::ScreenResolution::instance().reset();
        std::string reason;
        window = testWindow(reason);
        if (!window) GTEST_SKIP() << reason;
        {
            DriverAllocations driver;
            renderer = std::make_unique<GlRenderer>(world.resources());
        }
        ASSERT_TRUE(renderer->ok()) << renderer->error();
        dw::World::ConstructionScope scope(world);
        canvas = &world.createObject("Canvas");
        // One canvas unit per pixel on this 640 × 360 window.
        canvas->addComponent<dw::Canvas>().setReferenceResolution({640, 360});
        canvas->addComponent<dw::LayoutRect>();
    }
    void TearDown() override { dw::Canvas::resetScreenSize(); }

    // An element whose lower-left corner sits at `at` (canvas units from the lower left).
    dw::SceneObject& element(const char* name, glm::vec2 at, glm::vec2 size) {
        dw::World::ConstructionScope scope(world);
        dw::SceneObject& o = world.createObject(name, canvas);
        auto& r = o.addComponent<dw::LayoutRect>();
        r.setAnchors({0, 0}, {0, 0});
        r.setPivot({0, 0});
        r.setSize(size);
        r.setAnchoredPosition(at);
        return o;
    }

    void renderFrame() {
        DriverAllocations driver;
        renderer->setWindowSize(window->drawableSize());
        renderer->render(world);
        size = window->drawableSize();
        pixels = readPixels(size);
    }
    // Pixel rows from the top, as the picture is seen.
    const std::uint8_t* at(int x, int yFromTop) const { return &pixels[static_cast<std::size_t>((yFromTop * size.x + x) * 4)]; }

    dw::World world;
    Window* window = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    dw::SceneObject* canvas = nullptr;
    std::vector<std::uint8_t> pixels;
    glm::ivec2 size{0};
};

TEST_F(CanvasRenderTest, ImagesTextsAndAHalfRadialGaugeShowWhereTheTreePutsThem) {
    dw::SceneObject& icon = element("Icon", {40, 200}, {100, 100});  // y 200..300 up = rows 60..160 down
    icon.addComponent<dw::Image>().setSprite("Items/Apple");
    dw::SceneObject& tinted = element("Tinted", {200, 200}, {60, 60});
    tinted.addComponent<dw::Image>().setColour({0, 0, 1, 1});
    dw::SceneObject& caption = element("Caption", {300, 260}, {300, 60});
    auto& text = caption.addComponent<dw::Text>();
    text.setText("HHHH");
    text.setFontSize(40);
    dw::SceneObject& gauge = element("Gauge", {400, 20}, {128, 128});
    auto& fill = gauge.addComponent<dw::Image>();
    fill.setSprite("UI/GaugeDisc");
    fill.setFillMethod(dw::FillMethod::Radial360);
    fill.setFillOrigin(dw::FillOrigin::Top);
    fill.setFillAmount(0.5f);
    renderFrame();

    EXPECT_GT(at(85, 120)[0], 150);  // the apple's red body
    EXPECT_LT(at(85, 120)[1], 100);
    EXPECT_GT(at(230, 130)[2], 250);  // the blue square, rows 100..160
    EXPECT_EQ(at(230, 90)[2], 0);
    int ink = 0, stray = 0;
    for (int y = 40; y < 100; ++y) {  // the caption's box: rows 40..100
        for (int x = 300; x < 600; ++x) ink += at(x, y)[1] > 128;
        for (int x = 300; x < 600; ++x) stray += at(x, y + 70)[1] > 128 && y + 70 < 200;
    }
    EXPECT_GT(ink, 400);
    EXPECT_EQ(stray, 0);
    // The gauge spans rows 212..340 and columns 400..528; half its disc is lit, on the right.
    int left = 0, right = 0;
    for (int y = 212; y < 340; ++y) {
        for (int x = 400; x < 528; ++x) (x < 464 ? left : right) += at(x, y)[0] > 128;
    }
    const float disc = 3.14159f * 61.4f * 61.4f;
    EXPECT_NEAR(static_cast<float>(right), disc / 2.0f, disc * 0.05f);
    EXPECT_LT(left, 40);
}

TEST_F(CanvasRenderTest, HiddenAndTransparentElementsDrawNothing) {
    dw::SceneObject& a = element("A", {40, 40}, {100, 100});
    a.addComponent<dw::Image>().setColour({1, 0, 0, 1});
    dw::SceneObject& b = element("B", {200, 40}, {100, 100});
    b.addComponent<dw::Image>().setColour({1, 0, 0, 0});
    renderFrame();
    EXPECT_GT(at(90, 270)[0], 250);
    EXPECT_EQ(at(250, 270)[0], 0);
    a.setActive(false);
    renderFrame();
    EXPECT_EQ(at(90, 270)[0], 0);
}

TEST_F(CanvasRenderTest, SlicedImagesKeepTheirCornersAndCanLeaveTheMiddleOut) {
    dw::SceneObject& frame = element("Frame", {20, 20}, {400, 300});  // rows 40..340 from the top
    auto& img = frame.addComponent<dw::Image>();
    img.setSprite("UI/Slot");  // 64 px: a 16 px border each way, light rim and dark middle
    img.setSliced(true);
    img.setFillCentre(false);
    renderFrame();
    EXPECT_GT(at(24, 190)[0], 180);   // the left rim, stretched down the side
    EXPECT_GT(at(220, 336)[0], 180);  // the bottom rim
    EXPECT_EQ(at(220, 190)[0], 0);    // no middle
    EXPECT_LT(at(40, 190)[0], 120);   // just inside the rim: the slot's dark inner band, 16 px wide
    img.setFillCentre(true);
    renderFrame();
    EXPECT_GT(at(220, 190)[0], 30);
}

// Pictures, glyphs and plain rectangles share one atlas, so an interface draws in one call; what
// the atlas does not hold (a picture too large for it, or a name with no picture, which shows as
// its tint) is drawn from a texture of its own, splitting the draw around itself. Drawn at its
// own size, a picture from the atlas is texel for texel its file.
TEST_F(CanvasRenderTest, TheInterfaceDrawsFromOneAtlasAndAPictureShowsAsItsFile) {
    const char* sprites[] = {"Items/Apple", "UI/Slot", "Items/Wood", "UI/GaugeDisc"};
    for (int i = 0; i < 4; ++i) {
        dw::SceneObject& icon = element("Icon", {20.0f + 110.0f * static_cast<float>(i), 240}, {64, 64});
        icon.addComponent<dw::Image>().setSprite(sprites[i]);
        dw::SceneObject& label = element("Label", {20.0f + 110.0f * static_cast<float>(i), 200}, {100, 30});
        label.addComponent<dw::Text>().setText("Wood 3");
        label.getComponent<dw::Text>()->setBold(i % 2 == 1);
        element("Bar", {20.0f + 110.0f * static_cast<float>(i), 180}, {100, 10}).addComponent<dw::Image>().setColour({0, 1, 0, 1});
    }
    renderFrame();
    EXPECT_EQ(renderer->lastStats().drawCalls, 1);

    // UI/Slot is 64 × 64, drawn at 64 × 64 from column 130, rows 56..120 from the top.
    int w = 0, h = 0, channels = 0;
    const auto file = world.resources().filePath("UI/Slot");
    ASSERT_TRUE(file);
    unsigned char* picture = stbi_load(file->c_str(), &w, &h, &channels, 4);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(w, 64);
    for (const glm::ivec2 p : {glm::ivec2(1, 1), glm::ivec2(5, 40), glm::ivec2(20, 20), glm::ivec2(32, 32), glm::ivec2(62, 10)}) {
        SCOPED_TRACE(testing::Message() << "texel " << p.x << "," << p.y);
        const unsigned char* expected = picture + (p.y * w + p.x) * 4;
        const std::uint8_t* shown = at(130 + p.x, 56 + p.y);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(shown[c], expected[c] * expected[3] / 255, 3);
    }
    stbi_image_free(picture);

    dw::SceneObject& screen = element("Screen", {200, 20}, {200, 100});
    screen.addComponent<dw::Image>().setSprite("No/SuchPicture");
    screen.setSiblingIndex(2);
    renderFrame();
    EXPECT_EQ(renderer->lastStats().drawCalls, 3);
}

class Overlay : public dw::GuiLayer {
public:
    void onGui(dw::GuiCanvas& gui) override {
        gui.box({{0, 0}, {static_cast<float>(gui.screenSize().x), 20}}, {0, 1, 0, 1});
        gui.label({{10, 40}, {300, 100}}, "WWW", 40, {1, 1, 1, 1});
    }
};

TEST_F(CanvasRenderTest, ImmediateModeLayersDrawOverTheCanvas) {
    world.createObject("Overlay").addComponent<Overlay>();
    renderFrame();
    EXPECT_GT(at(320, 10)[1], 250);
    EXPECT_EQ(at(320, 30)[1], 0);
    int ink = 0;
    for (int y = 40; y < 100; ++y)
        for (int x = 10; x < 300; ++x) ink += at(x, y)[0] > 128;
    EXPECT_GT(ink, 300);
}

} // namespace
} // namespace desktop
