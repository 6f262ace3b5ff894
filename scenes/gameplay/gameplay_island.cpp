// The island: terrain, sea, the placed resources, the mission markers and the structures.
#include "gameplay/end_points_controller.h"
#include "gameplay/game_controller.h"
#include "gameplay/pick_up_item.h"
#include "inventory/item_database_list.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/hit_volume.h"
#include "platform/physics/height_field_collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/lighting_component.h"
#include "platform/render/mesh_component.h"
#include "world/models/models.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "scenes/layout/island_layout.h"
#include "world/harvest/attach_harvesting.h"
#include "world/scripted/rotate_script.h"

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
constexpr int kSeaCells = 96;  // about 21 m apart: fine enough for the haze and the swell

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

// Kinds with a look of their own; every other pickup looks like the item it hands out.
KindLook lookOf(const std::string& kind) {
    if (kind == "tree") return {"Tree", 0.6f};
    if (kind == "palm") return {"Palm", 0.5f};
    if (kind == "rock") return {"Rock", 1.0f};
    if (kind == "appleBush") return {"Bush", 0.0f};
    if (kind == "fibrePlant") return {"FiberPlant", 0.0f};
    return {"", 0.0f};
}

void placeKind(dw::World& world, dw::SceneObject& parent, const dw::ObjectKind& kind, const ItemDataBaseList* items) {
    KindLook look = lookOf(kind.kind);
    std::string itemModel;
    if (!*look.model && kind.itemId != 0) {
        const std::shared_ptr<Item> item = items ? items->getItemByID(kind.itemId) : nullptr;
        if (item) itemModel = item->itemModel.resourcePath;
        look.model = itemModel.c_str();
    }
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

// A structure of the camp, hidden until built. Each is a root of its own: what floats over it on
// the screen (a station's progress) is anchored at the root of its hierarchy.
dw::SceneObject& structure(dw::World& world, const char* name, const char* model, const dw::IslandLayout& layout,
                           glm::vec2 offset) {
    const glm::vec3 start = layout.missions.size() > 5 ? layout.missions[5].start : glm::vec3(0.0f);
    const float x = start.x + offset.x;
    const float z = start.z + offset.y;
    dw::SceneObject& object = placeModel(world, nullptr, name, model, {x, layout.heightAt(x, z), z});
    auto& solid = object.addComponent<dw::BoxCollider>();
    solid.setSize({2.0f, 1.5f, 2.0f});
    solid.setCenter({0.0f, 0.75f, 0.0f});
    object.setActive(false);
    return object;
}

// A place the mission sends the player to: a beacon seen from afar, and the marker the map draws
// (yellow, as the mission texts say).
void markDestination(dw::World& world, dw::SceneObject& place) {
    dw::SceneObject& beacon = glowingChild(world, place, "Beacon", "Beacon");
    // Its crown turns, so the place catches the eye.
    dw::SceneObject& crown = glowingChild(world, beacon, "Crown", "Fire");
    crown.setLocalPosition({0.0f, 13.2f, 0.0f});
    crown.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    crown.addComponent<RotateScript>();
    dw::SceneObject& marker = world.createObject("MinimapMarker", &place);
    marker.setTag("MinimapMarker");
    marker.setLocalPosition({0.0f, 3.0f, 0.0f});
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
            if (placed.name == "EndPoint") {
                dw::SceneObject& end = world.createObject("EndPoint", &child);
                end.setTag("EndPoint");
                end.setPosition(placed.position);
                auto& sense = end.addComponent<dw::BoxCollider>();
                sense.setTrigger(true);
                sense.setSize({6.0f, 4.0f, 6.0f});
                end.addComponent<EndPointsController>();
                markDestination(world, end);
            } else if (placed.name == "ScrewPoint") {
                // Where the screws wash ashore: the last mission sends the player there.
                dw::SceneObject& beach = world.createObject("ScrewPoint", &child);
                beach.setTag("EndPoint");
                beach.setPosition(placed.position);
                markDestination(world, beach);
            }
            // The other mission objects come with their missions.
        }
    }
}

} // namespace

dw::SceneObject& glowingChild(dw::World& world, dw::SceneObject& parent, const char* name, const char* model) {
    dw::SceneObject& child = world.createObject(name, &parent);
    dw::Material glow;
    glow.kind = dw::SurfaceKind::Unlit;
    if (dw::MeshHandle mesh = world::models::shared(model)) child.addComponent<dw::MeshComponent>(mesh, glow);
    return child;
}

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
    dw::Material waterLook;
    waterLook.kind = dw::SurfaceKind::Water;
    // A grid, not one quad: the water's colour, waves and haze are worked out at its vertices, and
    // a single quad's corners lie so far out that the whole sea came out as haze.
    dw::MeshBuilder water;
    const float cell = kSeaSize / static_cast<float>(kSeaCells);
    for (int iz = 0; iz < kSeaCells; ++iz) {
        for (int ix = 0; ix < kSeaCells; ++ix) {
            const float x = static_cast<float>(ix) * cell - kSeaSize * 0.5f;
            const float z = static_cast<float>(iz) * cell - kSeaSize * 0.5f;
            water.addQuad({x, 0.0f, z}, {x, 0.0f, z + cell}, {x + cell, 0.0f, z + cell}, {x + cell, 0.0f, z});
        }
    }
    sea.addComponent<dw::MeshComponent>(std::make_shared<const dw::Mesh>(water.build("Sea")), waterLook);
    // A deep blue sea under a pale sky: the far water fades into a sea haze darker than the sky's
    // horizon, so the horizon is a line and the sea never passes for more sky.
    dw::LightingSettings& light = sea.addComponent<dw::LightingComponent>().settings;
    light.waterColour = {0.03f, 0.28f, 0.46f, 0.9f};
    light.skyHorizonColour = {0.8f, 0.89f, 0.96f};
    light.fogColour = {0.5f, 0.64f, 0.75f};
    light.fogStart = 200.0f;
    light.fogEnd = 950.0f;

    dw::SceneObject& resources = world.createObject("Resources", &env);
    const std::shared_ptr<ItemDataBaseList> items = world.resources().load<ItemDataBaseList>("ItemDatabase");
    for (const dw::ObjectKind& kind : layout.kinds) {
        dw::SceneObject& group = world.createObject(kind.kind, &resources);
        placeKind(world, group, kind, items.get());
    }

    controller.Campfire = &structure(world, "Campfire", "Campfire", layout, {4.0f, 3.0f});
    controller.StorageBox = &structure(world, "StorageBox", "StorageBox", layout, {-4.0f, 3.0f});
    controller.TanningRack = &structure(world, "TanningRack", "TanningRack", layout, {4.0f, -3.0f});
    controller.Shelter = &structure(world, "Shelter", "Shelter", layout, {-6.0f, -5.0f});
    controller.Boat = &structure(world, "Boat", "Boat", layout, {10.0f, 10.0f});

    dw::SceneObject& birds = world.createObject("AudioBirdVoice", &env);
    birds.setActive(false);
    controller.AudioBirdVoice = &birds;
    buildCreatures(world, layout, env);

    buildMissions(world, layout, controller);
}

} // namespace scenes::gameplay_parts
