// Renders small scenes into a real window and reads the pixels back. Needs a display (the test
// script provides a virtual one); without one every case here is skipped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <memory>
#include <set>

#include <glm/gtc/quaternion.hpp>
#include <stb_image.h>

#include "desktop/desktop.h"
#include "desktop/gl_renderer.h"
#include "desktop/screenshot.h"
#include "desktop/ui_painter.h"
#include "desktop/window.h"
#include "test_window.h"
#include "platform/engine/world.h"
#include "platform/render/camera_component.h"
#include "platform/render/geometry.h"
#include "platform/render/lighting_component.h"
#include "platform/render/mesh_component.h"
#include "platform/render/post_process_effect.h"
#include "platform/render/screen_resolution.h"
#include "support/temp_folder.h"

namespace desktop {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Rgb {
    int r, g, b;
};

class BloodPass : public dw::PostProcessEffect {
public:
    float amount = 1.0f;
    void renderImage(dw::PostPass& pass) override {
        dw::ShaderMaterial m(dw::kBloodOverlayShader);
        m.setTexture("_BlendTex", dw::kBloodOverlayTexture);
        m.setTexture("_BumpMap", dw::kBloodOverlayNormalMap);
        m.setFloat("_BlendAmount", amount);
        m.setFloat("_EdgeSharpness", 1.0f);
        m.setFloat("_Distortion", 0.2f);
        pass.draw(m);
    }
};

class RenderTest : public ::testing::Test {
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
        auto& light = world.createObject("Light").addComponent<dw::LightingComponent>();
        light.settings.skyTopColour = {0.05f, 0.15f, 0.9f};
        light.settings.skyHorizonColour = {0.5f, 0.6f, 0.9f};
        light.settings.fogStart = 500.0f;
        light.settings.fogEnd = 900.0f;
        // Land on the left (x < 0) at height 3, sea on the right.
        dw::HeightField field(8, 200.0f);
        for (int z = 0; z <= 8; ++z)
            for (int x = 0; x <= 8; ++x) field.set(x, z, 3.0f);
        dw::SceneObject& land = world.createObject("Land");
        land.setPosition({-100, 0, 0});
        land.addComponent<dw::MeshComponent>(std::make_shared<const dw::Mesh>(dw::geometry::terrain(field)), dw::Material{});
        dw::Material water;
        water.kind = dw::SurfaceKind::Water;
        dw::SceneObject& sea = world.createObject("Sea");
        sea.setPosition({100, 0, 0});
        sea.addComponent<dw::MeshComponent>(std::make_shared<const dw::Mesh>(dw::geometry::waterGrid(200.0f, 40)), water);
        eye = &world.createObject("Camera");
        eye->setTag("MainCamera");
        camera = &eye->addComponent<dw::CameraComponent>();
    }

    void lookAt(glm::vec3 from, glm::vec3 to) {
        eye->setPosition(from);
        eye->setRotation(glm::quatLookAtLH(glm::normalize(to - from), std::fabs(to.x - from.x) + std::fabs(to.z - from.z) < 1e-3f
                                                                             ? glm::vec3(0, 0, 1)
                                                                             : glm::vec3(0, 1, 0)));
    }

    void renderFrame() {
        DriverAllocations driver;
        renderer->setWindowSize(window->drawableSize());
        renderer->render(world);
        pixels = readPixels(window->drawableSize());
        size = window->drawableSize();
        // DRIFTWOOD_TEST_SHOTS=<folder> keeps a picture of every frame checked, for looking at failures.
        if (const char* folder = std::getenv("DRIFTWOOD_TEST_SHOTS")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            writeScreenshot(std::string(folder) + "/" + info->name() + "_" + std::to_string(++shots) + ".png", size);
        }
    }

    Rgb at(int x, int y) const {
        const std::uint8_t* p = &pixels[static_cast<std::size_t>((y * size.x + x) * 4)];
        return {p[0], p[1], p[2]};
    }

    dw::World world;
    Window* window = nullptr;
    std::unique_ptr<GlRenderer> renderer;
    dw::SceneObject* eye = nullptr;
    dw::CameraComponent* camera = nullptr;
    std::vector<std::uint8_t> pixels;
    glm::ivec2 size{0};
    int shots = 0;
};

TEST_F(RenderTest, SkyAtTheTopLandAndSeaWhereTheCameraLooks) {
    // Standing between land and sea, looking along the shore line, tilted down a little.
    lookAt({0, 12, -40}, {0, 0, 0});
    renderFrame();
    const Rgb sky = at(size.x / 2, 4);
    EXPECT_GT(sky.b, 150);
    EXPECT_GT(sky.b, sky.r + 60);
    // Land is on the camera's left (-x), sea on its right.
    const Rgb land = at(size.x / 4, size.y * 3 / 4);
    EXPECT_GT(land.g, land.r) << land.r << "," << land.g << "," << land.b;
    EXPECT_GT(land.g, land.b);
    const Rgb sea = at(size.x * 3 / 4, size.y * 3 / 4);
    EXPECT_GT(sea.b, sea.r + 30) << sea.r << "," << sea.g << "," << sea.b;
    EXPECT_LT(sea.g, sea.b + 40);
    EXPECT_GE(renderer->lastStats().drawCalls, 3);  // sky, land, sea
}

TEST_F(RenderTest, StraightDownOnTheLandIsAllGroundAndOnTheSeaAllWater) {
    lookAt({-30, 20, 0}, {-30, 0, 0});
    renderFrame();
    const Rgb land = at(size.x / 2, size.y / 2);
    EXPECT_GT(land.g, land.r);
    lookAt({30, 20, 0}, {30, 0, 0});
    renderFrame();
    const Rgb sea = at(size.x / 2, size.y / 2);
    EXPECT_GT(sea.b, sea.r + 30);
}

TEST_F(RenderTest, BloodOverlayReddensTheEdgesOnlyWhenItsAmountIsUp) {
    lookAt({30, 20, 0}, {30, 0, 0});
    auto& blood = eye->addComponent<BloodPass>();
    blood.amount = 0.0f;
    renderFrame();
    const Rgb clearCorner = at(3, 3);
    const Rgb clearMiddle = at(size.x / 2, size.y / 2);
    blood.amount = 1.0f;
    renderFrame();
    const Rgb redCorner = at(3, 3);
    const Rgb redMiddle = at(size.x / 2, size.y / 2);
    EXPECT_GT(redCorner.r, redCorner.b + 50);
    EXPECT_LT(clearCorner.r, clearCorner.b);
    EXPECT_NEAR(redMiddle.b, clearMiddle.b, 12);  // the middle of the screen stays clear
}

TEST_F(RenderTest, InterfaceImageTextAndHalfGaugeLandWhereTheyWerePlaced) {
    camera->setEnabled(false);  // black behind the interface
    renderer->addInterfaceLayer([](UiPainter& ui) {
        ui.image({{40, 40}, {140, 140}}, "Items/Apple", glm::vec4(1));
        ui.text("HHHH", {{300, 40}, {600, 100}}, {48.0f}, glm::vec4(1));
        ui.filledImage({{400, 200}, {528, 328}}, "UI/GaugeDisc", glm::vec4(1),
                       {dw::FillShape::Radial360, 0.5f, dw::FillStart::Top, true});
    });
    renderFrame();
    // The apple icon is red in its middle.
    const Rgb apple = at(85, 100);
    EXPECT_GT(apple.r, 150);
    EXPECT_LT(apple.g, 100);
    EXPECT_EQ(at(200, 100).r, 0);
    // Text: bright ink inside its box, none just outside.
    int ink = 0, stray = 0;
    for (int y = 40; y < 100; ++y) {
        for (int x = 300; x < 600; ++x) ink += at(x, y).g > 128;
        for (int x = 240; x < 298; ++x) stray += at(x, y).g > 128;
    }
    EXPECT_GT(ink, 400);
    EXPECT_EQ(stray, 0);
    // The gauge: half its disc, all of it on the right.
    int left = 0, right = 0;
    for (int y = 200; y < 328; ++y) {
        for (int x = 400; x < 528; ++x) (x < 464 ? left : right) += at(x, y).r > 128;
    }
    const float disc = 3.14159f * 61.4f * 61.4f;  // the sprite's disc fills 96% of its square
    EXPECT_NEAR(static_cast<float>(right), disc / 2.0f, disc * 0.05f);
    EXPECT_LT(left, 40);
}

TEST_F(RenderTest, TexturedMaterialsShowTheirPicture) {
    dw::SceneObject& board = world.createObject("Board");
    board.setPosition({0, 5, 100});
    dw::Material picture;
    picture.texture = "Items/Apple";
    board.addComponent<dw::MeshComponent>(std::make_shared<const dw::Mesh>(dw::geometry::waterGrid(20.0f, 1)), picture);
    lookAt({0, 15, 100}, {0, 5, 100});  // straight down onto the board, which fills the view
    renderFrame();
    const Rgb middle = at(size.x / 2, size.y / 2);  // the apple's body
    EXPECT_GT(middle.r, 120);
    EXPECT_LT(middle.g, middle.r / 2);
}

TEST_F(RenderTest, FlatShadingFacetsASmoothMesh) {
    auto sphere = std::make_shared<const dw::Mesh>(dw::geometry::sphere(3.0f, 8, 12, {0.9f, 0.9f, 0.9f, 1}));
    dw::SceneObject& ball = world.createObject("Ball");
    ball.setPosition({0, 5, 200});
    auto& mesh = ball.addComponent<dw::MeshComponent>(sphere, dw::Material{});
    lookAt({0, 5, 192}, {0, 5, 200});
    auto shades = [&] {
        renderFrame();
        std::set<int> seen;
        for (int y = size.y / 2 - 60; y < size.y / 2 + 60; ++y)
            for (int x = size.x / 2 - 60; x < size.x / 2 + 60; ++x) seen.insert(at(x, y).r * 65536 + at(x, y).g * 256 + at(x, y).b);
        return seen.size();
    };
    const std::size_t smooth = shades();
    mesh.material().shading = dw::Shading::Flat;
    const std::size_t faceted = shades();
    EXPECT_LT(faceted * 2, smooth) << "faceted " << faceted << ", smooth " << smooth;
}

// Drawn by its clusters, nearest first and those out of view left out, a large mesh looks as it
// does drawn whole.
TEST_F(RenderTest, AGroundDrawnByClustersLooksAsItDoesWhole) {
    dw::HeightField field(64, 300.0f);
    for (int z = 0; z <= 64; ++z)
        for (int x = 0; x <= 64; ++x) field.set(x, z, 6.0f + 5.0f * std::sin(static_cast<float>(x) * 0.4f) * std::cos(static_cast<float>(z) * 0.3f));
    dw::SceneObject& hills = world.createObject("Hills");
    hills.setPosition({-150, 0, -150});
    hills.addComponent<dw::MeshComponent>(std::make_shared<const dw::Mesh>(dw::geometry::terrain(field)), dw::Material{});
    lookAt({-20, 20, -60}, {40, 0, 60});
    renderer->setClusterTriangles(1024);
    renderFrame();
    const std::vector<std::uint8_t> clustered = pixels;
    renderer->setClusterTriangles(0);
    {
        DriverAllocations driver;
        renderer = std::make_unique<GlRenderer>(world.resources());
    }
    renderer->setClusterTriangles(0);
    renderFrame();
    ASSERT_EQ(clustered.size(), pixels.size());
    std::size_t differ = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int(pixels[i + c]) - int(clustered[i + c])) > 2) {
                ++differ;
                break;
            }
        }
    }
    EXPECT_LE(differ, pixels.size() / 4 / 1000) << "pixels that differ";
}

// While an effect lasts the scene is drawn off screen and the effect writes the window, one
// full-screen pass instead of a copy and a pass: the picture is the same either way, and it is the
// plain scene again once the effect stops.
TEST_F(RenderTest, AnEffectThatLastsShowsTheSamePictureEveryFrameAndStopsCleanly) {
    lookAt({30, 20, 0}, {30, 0, 0});
    auto& blood = eye->addComponent<BloodPass>();
    blood.amount = 0.0f;
    renderFrame();
    const std::vector<std::uint8_t> plain = pixels;
    blood.amount = 0.8f;
    std::vector<std::vector<std::uint8_t>> frames;
    for (int i = 0; i < 3; ++i) {
        renderFrame();
        frames.push_back(pixels);
    }
    EXPECT_GT(at(3, 3).r, at(3, 3).b + 40);
    // Rounding may differ by one step between the two ways.
    auto differing = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        std::size_t n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += std::abs(int(a[i]) - int(b[i])) > 1;
        return n;
    };
    EXPECT_EQ(differing(frames[1], frames[0]), 0u) << "the first frame copies the window, the next ones do not";
    EXPECT_EQ(differing(frames[2], frames[0]), 0u);
    blood.amount = 0.0f;
    renderFrame();
    EXPECT_EQ(differing(pixels, plain), 0u) << "the frame after the effect stops";
    renderFrame();
    EXPECT_EQ(differing(pixels, plain), 0u);
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheWindow) {
    lookAt({0, 12, -40}, {0, 0, 0});
    renderFrame();
    const std::string path = (test_support::ownTempFolder("driftwood_screenshot") += ".png").string();
    ASSERT_TRUE(writeScreenshot(path, size));
    int w = 0, h = 0, channels = 0;
    stbi_uc* png = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, size.x);
    EXPECT_EQ(h, size.y);
    EXPECT_EQ(png[2], pixels[2]);  // top-left pixel's blue, the right way up
    stbi_image_free(png);
    std::remove(path.c_str());
}

TEST_F(RenderTest, RenderResolutionFollowsTheScreenResolutionRequest) {
    lookAt({0, 12, -40}, {0, 0, 0});
    renderFrame();
    dw::ScreenResolution::instance().setResolution(kWidth / 2, kHeight / 2, true);
    EXPECT_EQ(renderer->renderSize(), glm::ivec2(kWidth / 2, kHeight / 2));
    renderFrame();
    // Still a full picture in the window, stretched from the smaller image.
    EXPECT_GT(at(size.x / 2, 4).b, 150);
    EXPECT_GT(at(size.x * 3 / 4, size.y * 3 / 4).b, at(size.x * 3 / 4, size.y * 3 / 4).r);
}

} // namespace
} // namespace desktop
