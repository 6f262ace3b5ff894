/*
 * Lays out a row of models, a camera that travels along it, and a canvas with a caption band and a
 * loading screen. The handler's caption table sets the pace: its lead-in and the seconds of its
 * captions become the camera's stops, so words and pictures keep time without talking to each
 * other. The builder hands the handler pointers to the set, the caption, the loading picture and
 * its bar. The handler is made first because those pointers are stored in it as the parts appear.
 */
#include "scenes/tutorial/tutorial_scene.h"

#include "gameplay/tutorial/tutorial_scene_handler.h"
#include "scenes/tutorial/camera_tour.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/render/camera_component.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_component.h"
#include "world/models/models.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace scenes {
namespace {

constexpr dw::Colour kCaptionBand{0.1f, 0.12f, 0.16f, 0.7f};
constexpr dw::Colour kCaptionText{0.96f, 0.95f, 0.9f, 1.0f};
constexpr dw::Colour kProgress{0.95f, 0.8f, 0.3f, 1.0f};

// The resources in the order the captions name them, left to right before the camera.
struct SetPiece {
    const char* name;
    const char* model;
    float scale;
};
// Rows are matched to TutorialSceneHandler::kCaptions by index, so moving or adding one here calls
// for the same change there. The first text names the scene object, the second is the key its mesh
// is fetched by.
constexpr SetPiece kSetPieces[] = {
    {"Fiber", "FiberPlant", 1.6f}, {"Wood", "Tree", 1.0f},  {"Stone", "Pickups/Stone", 3.0f},
    {"Metal", "Pickups/Metal", 3.0f}, {"Rock", "Rock", 1.2f}, {"Coconut", "Palm", 1.0f},
};
constexpr float kPieceSpacing = 4.0f;  // metres between two pieces
constexpr float kSetDistance = 12.0f;  // metres from the camera to the row
constexpr float kEyeHeight = 3.0f;
constexpr float kEyeStandOff = 8.0f;   // metres the camera stays in front of the row

// Makes a child with a sized and placed LayoutRect and nothing to draw; the caller adds the Image
// or Text to the object it gets back.
dw::SceneObject& element(dw::World& world, const std::string& name, dw::SceneObject& parent, glm::vec2 centre,
                         glm::vec2 size) {
    dw::SceneObject& object = world.createObject(name, &parent);
    auto& rect = object.addComponent<dw::LayoutRect>();
    rect.setSize(size);
    rect.setAnchoredPosition(centre);
    return object;
}

// The ground the row stands on: a meadow, a beach behind it and the sea beyond, so the tour reads
// as the island's shore rather than things floating in the sky.
void buildGround(dw::World& world, dw::SceneObject& env) {
    dw::MeshBuilder land;
    // The colour is set before the quad because it applies to what is added afterwards. The
    // corners run near left, far left, far right, near right, which makes the face point up; the
    // water below uses the same order.
    auto strip = [&land](const glm::vec4& colour, float nearZ, float farZ, float y) {
        land.setColour(colour);
        land.addQuad({-80.0f, y, nearZ}, {-80.0f, y, farZ}, {80.0f, y, farZ}, {80.0f, y, nearZ});
    };
    // The meadow runs from z = -20 to 22 and the beach from there to 34, slightly lower.
    strip({0.35f, 0.6f, 0.3f, 1.0f}, -20.0f, kSetDistance + 10.0f, 0.0f);
    strip({0.86f, 0.8f, 0.6f, 1.0f}, kSetDistance + 10.0f, kSetDistance + 22.0f, -0.05f);
    dw::SceneObject& ground = world.createObject("Ground", &env);
    ground.addComponent<dw::MeshComponent>(std::make_shared<const dw::Mesh>(land.build("TutorialGround")), dw::Material{});
    dw::MeshBuilder water;
    // The sea starts at z = 32, two metres under the beach's far edge and 0.25 below it, so no gap
    // opens at the shoreline. It has a builder of its own because it needs a different material
    // from the land.
    water.addQuad({-400.0f, -0.3f, kSetDistance + 20.0f}, {-400.0f, -0.3f, 600.0f}, {400.0f, -0.3f, 600.0f},
                  {400.0f, -0.3f, kSetDistance + 20.0f});
    dw::Material sea;
    sea.kind = dw::SurfaceKind::Water;
    dw::SceneObject& waves = world.createObject("Sea", &env);
    waves.addComponent<dw::MeshComponent>(std::make_shared<const dw::Mesh>(water.build("TutorialSea")), sea);
}

// Returns the parent of the ground and the pieces. The camera is created outside it, so switching
// Env off leaves the camera alone.
dw::SceneObject& buildSet(dw::World& world) {
    dw::SceneObject& env = world.createObject("Env");
    buildGround(world, env);
    // Centres the row on x = 0: six pieces have five gaps of 4, so the first stands at -10 and the
    // last at 10.
    const float first = -0.5f * kPieceSpacing * static_cast<float>(std::size(kSetPieces) - 1);
    dw::SceneObject& eye = world.createObject("Main Camera");
    eye.setTag("MainCamera");
    // Tips the view down by 8 degrees. From a height of 3 and a distance of 8, the middle of the
    // picture meets the row about 1.9 above the ground.
    eye.setLocalRotation(glm::angleAxis(glm::radians(8.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    eye.addComponent<dw::CameraComponent>();
    // The camera faces each piece while its caption is up; the captions name them in row order.
    auto& tour = eye.addComponent<CameraTour>();
    tour.leadIn = TutorialSceneHandler::kLeadIn;
    float x = first;
    std::size_t index = 0;
    for (const SetPiece& piece : kSetPieces) {
        const auto& captions = TutorialSceneHandler::kCaptions;
        // A piece beyond the end of the captions gets zero seconds, and the tour passes over such
        // a stop unless it is the last one.
        const float seconds = index < captions.size() ? captions[index].seconds : 0.0f;
        // The camera keeps to z = 12 - 8 = 4 and moves along x only, so it faces each piece
        // squarely.
        tour.stops.push_back({{x, kEyeHeight, kSetDistance - kEyeStandOff}, seconds});
        ++index;
        dw::SceneObject& object = world.createObject(piece.name, &env);
        object.setPosition({x, 0.0f, kSetDistance});
        object.setLocalScale(glm::vec3(piece.scale));
        // Without a mesh the object still exists under its name, with nothing to draw.
        if (dw::MeshHandle mesh = world::models::shared(piece.model)) {
            object.addComponent<dw::MeshComponent>(mesh, dw::Material{});
        }
        x += kPieceSpacing;
    }
    // Puts the camera at the first stop, (-10, 3, 4), right away instead of leaving it at the
    // origin until the tour's first update.
    eye.setPosition(tour.positionAt(0.0f));
    return env;
}

} // namespace

void buildTutorialScene(dw::World& world) {
    dw::World::ConstructionScope scope(world);
    dw::SceneObject& root = world.createObject("TutorialSceneHandler");
    auto& handler = root.addComponent<TutorialSceneHandler>();
    handler.Env = &buildSet(world);

    dw::SceneObject& canvas = world.createObject("Canvas");
    canvas.setTag("Canvas");
    canvas.addComponent<dw::Canvas>();
    canvas.addComponent<dw::LayoutRect>();

    dw::SceneObject& band = element(world, "CaptionBand", canvas, {0.0f, -260.0f}, {1280.0f, 120.0f});
    band.addComponent<dw::Image>().setColour(kCaptionBand);
    auto& caption = element(world, "Descripatons", band, {0.0f, 0.0f}, {1200.0f, 100.0f}).addComponent<dw::Text>();
    caption.setAlignment(dw::Alignment::MiddleCenter);
    caption.setFontSize(48);
    caption.setColour(kCaptionText);
    handler.Descripatons = &caption;

    // Created after the caption band so that it covers it once shown. The progress bar is its
    // child and appears and disappears with it.
    dw::SceneObject& screen = element(world, "LoadingImage", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f});
    auto& picture = screen.addComponent<dw::Image>();
    picture.setSprite("Loading/1");
    screen.setActive(false);
    handler.LoadingImage = &picture;
    auto& fill = element(world, "LoadingFill", screen, {0.0f, -300.0f}, {800.0f, 24.0f}).addComponent<dw::Image>();
    fill.setColour(kProgress);
    // Filling works by fraction: at 0 the bar is empty, at 1 it has its full 800 units.
    fill.setFillMethod(dw::FillMethod::Horizontal);
    fill.setFillAmount(0.0f);
    handler.LoadingFill = &fill;
}

} // namespace scenes

void registerTutorialScene(dw::SceneManager& manager) {
    manager.registerScene(scenes::kTutorialSceneName, [](dw::World& world) { scenes::buildTutorialScene(world); });
}
