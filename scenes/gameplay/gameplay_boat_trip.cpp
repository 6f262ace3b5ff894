// The opening trip of a new slot, below mission 0's child of the mission list: the boat that
// sails its path with the player aboard, the rocks it runs onto, the splash and the fade.
#include "gameplay/boat_seat.h"
#include "gameplay/game_controller.h"
#include "gameplay/screen_fade.h"
#include "gameplay/startup_video.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/sound_source.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/waypoint/waypoint_mover.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_component.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "scenes/layout/island_layout.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <memory>

namespace scenes::gameplay_parts {
namespace {

constexpr float kBoatSpeed = 8.0f;        // metres per second: about a quarter of a minute to the rocks
constexpr float kBoatTurn = 40.0f;        // degrees per second, a slow sea-going turn
constexpr float kBoatDeparture = 1.2f;    // casts off as the controller hides the story overlay
constexpr float kRockRadius = 1.2f;       // the rock's own units: it stands scaled up 1.6 times
constexpr float kFallbackTrip = 40.0f;    // metres sailed when the island file gives no trip
constexpr int kFadeSortOrder = 100;       // over the HUD
constexpr glm::vec4 kFoam{0.95f, 0.97f, 1.0f, 1.0f};

struct Trip {
    glm::vec3 boat{0.0f};
    float heading = 0.0f;  // degrees about the vertical axis
    std::vector<glm::vec3> path;
    glm::vec3 rocks{0.0f};
};

Trip tripOf(const dw::IslandLayout& layout) {
    Trip trip;
    const dw::MissionLayout* mission = layout.mission(0);
    const dw::LayoutObject* boat = mission ? mission->findObject("Boat") : nullptr;
    const dw::LayoutObject* rocks = mission ? mission->findObject("BoatRocks") : nullptr;
    if (boat && rocks && !boat->path.empty()) {
        trip.boat = boat->position;
        trip.heading = boat->rotation;
        trip.path = boat->path;
        trip.rocks = rocks->position;
        return trip;
    }
    // Without the trip's objects in the island file the trip is a straight run ahead, so a new slot
    // still reaches its first mission.
    dw::log::error("GamePlay: the island file gives mission 0 no Boat with a path and BoatRocks; the boat sails "
                   "{} m straight ahead", kFallbackTrip);
    trip.boat = mission ? mission->start : glm::vec3(0.0f);
    trip.rocks = trip.boat + glm::vec3(0.0f, 0.0f, kFallbackTrip);
    trip.path = {trip.rocks};
    return trip;
}

std::shared_ptr<const dw::Mesh> splashMesh() {
    static std::weak_ptr<const dw::Mesh> cache;
    if (auto cached = cache.lock()) return cached;
    dw::MeshBuilder builder;
    builder.setColour(kFoam);
    // A crown of spray thrown up round the bow.
    constexpr int kDrops = 8;
    for (int i = 0; i < kDrops; ++i) {
        const float angle = glm::radians(360.0f * static_cast<float>(i) / kDrops);
        const glm::vec3 at(std::sin(angle) * 1.4f, 0.6f + 0.4f * static_cast<float>(i % 3), std::cos(angle) * 1.4f);
        builder.setTransform(glm::translate(glm::mat4(1.0f), at));
        builder.addSphere(0.35f + 0.1f * static_cast<float>(i % 2), 4, 6);
    }
    auto mesh = std::make_shared<const dw::Mesh>(builder.build("Splash"));
    cache = mesh;
    return mesh;
}

dw::SceneObject& buildFade(dw::World& world, dw::SceneObject& parent) {
    dw::SceneObject& layer = world.createObject("FadeCanvas", &parent);
    layer.addComponent<dw::Canvas>().setSortOrder(kFadeSortOrder);
    layer.addComponent<dw::LayoutRect>();
    dw::SceneObject& fade = world.createObject("Fade", &layer);
    auto& area = fade.addComponent<dw::LayoutRect>();
    area.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    area.setSizeOffset({0.0f, 0.0f});
    auto& black = fade.addComponent<dw::Image>();
    black.setColour({0.0f, 0.0f, 0.0f, 0.0f});
    black.setCatchesHits(false);
    fade.addComponent<ScreenFade>().seconds = StartUpVideo::kEndDelay * 0.75f;
    fade.setActive(false);
    return fade;
}

} // namespace

void buildBoatTrip(dw::World& world, const dw::IslandLayout& layout, GameController& controller) {
    dw::SceneObject* missions = controller.Missions.get();
    dw::SceneObject* first = missions && missions->childCount() > 0 ? missions->child(0) : nullptr;
    if (!first) {
        dw::log::error("GamePlay: no child for mission 0; the opening trip is left out");
        return;
    }
    const Trip trip = tripOf(layout);

    dw::SceneObject& rocks = placeModel(world, first, "BoatRocks", "Rock", trip.rocks, 0.0f, 1.6f);
    rocks.setTag("Stone");
    auto& reef = rocks.addComponent<dw::SphereCollider>();
    reef.setRadius(kRockRadius);
    reef.setCenter({0.0f, 0.5f, 0.0f});

    dw::SceneObject& boat = placeModel(world, first, "Boat", "Boat", trip.boat, trip.heading);
    auto& hull = boat.addComponent<dw::BoxCollider>();
    hull.setTrigger(true);
    hull.setSize({2.4f, 2.0f, 5.0f});
    hull.setCenter({0.0f, 0.8f, 0.0f});
    auto& sound = boat.addComponent<dw::SoundSource>();
    sound.setClip(dw::AudioClip::load(world.resources(), "sounds/BoatWaves"));
    sound.setLoop(true);
    auto& mover = boat.addComponent<dw::waypoint::WaypointMover>();
    mover.points = trip.path;
    mover.speed = kBoatSpeed;
    mover.turnDegreesPerSecond = kBoatTurn;
    mover.startDelay = kBoatDeparture;
    // After the mover, so the player sits where the boat has just sailed to.
    auto& seat = boat.addComponent<BoatSeat>();
    seat.passenger = controller.PlayerObj;
    // Up in the bow, ahead of the mast and the sail: nothing of the boat stands between the player
    // and the sea the trip is about.
    seat.seat = {0.0f, 0.55f, 1.75f};

    dw::SceneObject& splash = world.createObject("Splash", &boat);
    splash.setLocalPosition({0.0f, 0.0f, 2.6f});
    splash.addComponent<dw::MeshComponent>(splashMesh(), dw::Material{});
    splash.setActive(false);

    auto& video = boat.addComponent<StartUpVideo>();
    video.particle = &splash;
    video.fade = &buildFade(world, *first);
}

} // namespace scenes::gameplay_parts
