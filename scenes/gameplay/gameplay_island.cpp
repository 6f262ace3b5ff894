// The island: terrain, sea, the placed resources, the mission markers and the structures.
#include "gameplay/end_points_controller.h"
#include "gameplay/game_controller.h"
#include "gameplay/pick_up_item.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/hit_volume.h"
#include "platform/physics/height_field_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_component.h"
#include "world/models/models.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "scenes/layout/island_layout.h"
#include "world/harvest/attach_harvesting.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <map>
#include <string>

namespace scenes::gameplay_parts {
namespace {

constexpr glm::vec4 kSand{0.86f, 0.8f, 0.6f, 1.0f};
constexpr glm::vec4 kGrass{0.35f, 0.6f, 0.3f, 1.0f};
constexpr glm::vec4 kSeaFloor{0.55f, 0.5f, 0.4f, 1.0f};
constexpr float kSeaSize = 2000.0f;

// One terrain mesh per island file: every visit of the scene draws the same one.
dw::MeshHandle terrainMesh(const dw::IslandLayout& layout) {
    static std::map<int, std::weak_ptr<const dw::Mesh>> cache;
    if (auto cached = cache[layout.seed].lock()) {
        return cached;
    }
    const dw::HeightField& field = layout.terrain;
    dw::MeshBuilder builder;
    const float step = field.spacing();
    auto point = [&](int i, int j) {
        return glm::vec3(static_cast<float>(i) * step, field.sample(i, j), static_cast<float>(j) * step);
    };
    for (int j = 0; j + 1 < field.resolution(); ++j) {
        for (int i = 0; i + 1 < field.resolution(); ++i) {
            const float height = field.sample(i, j);
            builder.setColour(height < layout.seaLevel ? kSeaFloor : height < layout.beachTop ? kSand : kGrass);
            builder.addQuad(point(i, j), point(i, j + 1), point(i + 1, j + 1), point(i + 1, j));
        }
    }
    auto mesh = std::make_shared<const dw::Mesh>(builder.build("Terrain"));
    cache[layout.seed] = mesh;
    return mesh;
}

struct KindLook {
    const char* model;
    float hitRadius;  // 0: a pickup, sensed by its trigger instead of being hit
};

KindLook lookOf(const std::string& kind) {
    if (kind == "tree") return {"Tree", 0.6f};
    if (kind == "palm") return {"Palm", 0.5f};
    if (kind == "rock") return {"Rock", 1.0f};
    if (kind == "appleBush") return {"Bush", 0.0f};
    return {"", 0.0f};
}

void placeKind(dw::World& world, dw::SceneObject& parent, const dw::ObjectKind& kind) {
    const KindLook look = lookOf(kind.kind);
    for (const dw::LayoutObject& placed : kind.objects) {
        const std::string name = placed.name.empty() ? kind.name : placed.name;
        dw::SceneObject& object = placeModel(world, &parent, name.c_str(), look.model, placed.position,
                                             placed.rotation, placed.scale);
        object.setTag(kind.tag.empty() ? "Untagged" : kind.tag);
        for (const auto& c : kind.components) world::attachHarvestComponent(object, c);
        if (look.hitRadius > 0.0f) {
            auto& solid = object.addComponent<dw::CapsuleCollider>();
            solid.setRadius(look.hitRadius);
            solid.setHeight(4.0f);
            solid.setCenter({0.0f, 2.0f, 0.0f});
            auto& target = object.addComponent<dw::fps::HitVolume>();
            target.radius = look.hitRadius + 0.3f;
            target.centerOffset = {0.0f, 1.0f, 0.0f};
        } else {
            // Sensed by the player's pickup range; static, so it stops nobody.
            auto& body = object.addComponent<dw::SphereCollider>();
            body.setRadius(0.5f);
            body.setCenter({0.0f, 0.5f, 0.0f});
            if (std::find(kind.components.begin(), kind.components.end(), "PickUpItem") != kind.components.end()) {
                object.addComponent<PickUpItem>()._ItemID = kind.itemId;
            }
        }
    }
}

dw::SceneObject& structure(dw::World& world, dw::SceneObject& env, const char* name, const char* model,
                           const dw::IslandLayout& layout, glm::vec2 offset) {
    const glm::vec3 start = layout.missions.size() > 5 ? layout.missions[5].start : glm::vec3(0.0f);
    const float x = start.x + offset.x;
    const float z = start.z + offset.y;
    dw::SceneObject& object = placeModel(world, &env, name, model, {x, layout.heightAt(x, z), z});
    auto& solid = object.addComponent<dw::BoxCollider>();
    solid.setSize({2.0f, 1.5f, 2.0f});
    solid.setCenter({0.0f, 0.75f, 0.0f});
    object.setActive(false);
    return object;
}

void buildMissions(dw::World& world, const dw::IslandLayout& layout, GameController& controller) {
    dw::SceneObject& missions = world.createObject("Missions");
    controller.Missions = &missions;
    for (int i = 0; i < dw::IslandLayout::kMissionCount; ++i) {
        dw::SceneObject& child = world.createObject("Mission" + std::to_string(i), &missions);
        child.setActive(false);
        const dw::MissionLayout* mission = layout.mission(i);
        dw::SceneObject& start = world.createObject("StartPoint", &child);
        start.setPosition(mission ? mission->start : glm::vec3(0.0f));
        if (!mission) {
            continue;
        }
        for (const dw::LayoutObject& placed : mission->objects) {
            if (placed.name != "EndPoint") {
                continue;  // the other mission objects come with their missions
            }
            dw::SceneObject& end = world.createObject("EndPoint", &child);
            end.setPosition(placed.position);
            auto& sense = end.addComponent<dw::BoxCollider>();
            sense.setTrigger(true);
            sense.setSize({6.0f, 4.0f, 6.0f});
            end.addComponent<EndPointsController>();
        }
    }
}

} // namespace

dw::SceneObject& placeModel(dw::World& world, dw::SceneObject* parent, const char* name, const char* model,
                            const glm::vec3& position, float rotationDegrees, float scale) {
    dw::SceneObject& object = world.createObject(name, parent);
    object.setPosition(position);
    object.setLocalRotation(glm::angleAxis(glm::radians(rotationDegrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    object.setLocalScale(glm::vec3(scale));
    if (dw::MeshHandle mesh = world::models::shared(model)) {
        object.addComponent<dw::MeshComponent>(mesh, dw::Material{});
    }
    return object;
}

void buildIsland(dw::World& world, const dw::IslandLayout& layout, GameController& controller) {
    dw::SceneObject& env = world.createObject("Env");
    controller.Env = &env;

    const dw::HeightField& field = layout.terrain;
    dw::SceneObject& terrain = world.createObject("Terrain", &env);
    terrain.setPosition({field.originX(), 0.0f, field.originZ()});
    auto& ground = terrain.addComponent<dw::HeightFieldCollider>();
    ground.setHeights(field.resolution(), field.resolution(), field.heights());
    ground.setSize(field.size(), field.size());
    terrain.addComponent<dw::MeshComponent>(terrainMesh(layout), dw::Material{});

    dw::SceneObject& sea = world.createObject("Sea", &env);
    sea.setPosition({0.0f, layout.seaLevel, 0.0f});
    dw::MeshBuilder water;
    const float half = kSeaSize * 0.5f;
    water.addQuad({-half, 0.0f, -half}, {-half, 0.0f, half}, {half, 0.0f, half}, {half, 0.0f, -half});
    dw::Material waterLook;
    waterLook.kind = dw::SurfaceKind::Water;
    sea.addComponent<dw::MeshComponent>(std::make_shared<const dw::Mesh>(water.build("Sea")), waterLook);

    dw::SceneObject& resources = world.createObject("Resources", &env);
    for (const dw::ObjectKind& kind : layout.kinds) {
        dw::SceneObject& group = world.createObject(kind.kind, &resources);
        placeKind(world, group, kind);
    }

    controller.Campfire = &structure(world, env, "Campfire", "Campfire", layout, {4.0f, 3.0f});
    controller.StorageBox = &structure(world, env, "StorageBox", "StorageBox", layout, {-4.0f, 3.0f});
    controller.TanningRack = &structure(world, env, "TanningRack", "TanningRack", layout, {4.0f, -3.0f});
    controller.Shelter = &structure(world, env, "Shelter", "Shelter", layout, {-6.0f, -5.0f});
    controller.Boat = &structure(world, env, "Boat", "Boat", layout, {10.0f, 10.0f});

    dw::SceneObject& birds = world.createObject("AudioBirdVoice", &env);
    birds.setActive(false);
    controller.AudioBirdVoice = &birds;
    buildCreatures(world, layout, env);

    buildMissions(world, layout, controller);
}

} // namespace scenes::gameplay_parts
