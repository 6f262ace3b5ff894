// The player: the first-person kit on an object tagged "Player", bound to the save slot.
#include "gameplay/game_controller.h"
#include "gameplay/targets_in_range.h"
#include "persistence/slot_keys.h"
#include "persistence/vitals.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/camera_rig.h"
#include "platform/kits/fps/key_input_source.h"
#include "platform/kits/fps/attack_key.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/kits/fps/walker.h"
#include "platform/kits/fps/weapon.h"
#include "platform/kits/fps/weapon_switcher.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/camera_component.h"
#include "platform/render/mesh_component.h"
#include "scenes/gameplay/first_person_body.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "scenes/layout/island_layout.h"
#include "world/harvest/attach_harvesting.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace scenes::gameplay_parts {
namespace {

void bindToSaveSlot(dw::fps::PlayerVitals& player) {
    player.restoreFromSlot = [](dw::fps::PlayerVitals& vitals) {
        struct Target : persistence::VitalsTarget {
            dw::fps::PlayerVitals& player;
            explicit Target(dw::fps::PlayerVitals& p) : player(p) {}
            void setHitPoints(float value) override { player.setHitPoints(value); }
            void setHungerPoints(float value) override { player.setHungerPoints(value); }
            void setThirstPoints(float value) override { player.setThirstPoints(value); }
        } target(vitals);
        persistence::restoreVitals(target);
    };
    player.storeFullInSlot = [] { persistence::storeFullVitals(); };
}

} // namespace

void buildPlayer(dw::World& world, const dw::IslandLayout& layout, GameController& controller) {
    dw::SceneObject& player = world.createObject("Player");
    player.setTag("Player");
    const glm::vec3 start = layout.missions.empty() ? glm::vec3(0.0f) : layout.missions.front().start;
    player.setPosition(start);
    // The boat trip starts out at sea: face the island so the player sees where to swim.
    if (persistence::SlotKeys::getInt("Mission") == 0) {
        const float half = layout.terrain.size() * 0.5f;
        const glm::vec2 toIsland(layout.terrain.originX() + half - start.x, layout.terrain.originZ() + half - start.z);
        if (glm::length(toIsland) > 1.0f) {
            player.setRotation(glm::angleAxis(std::atan2(toIsland.x, toIsland.y), glm::vec3(0.0f, 1.0f, 0.0f)));
        }
    }
    controller.PlayerObj = &player;

    auto& vitals = player.addComponent<dw::fps::PlayerVitals>();
    bindToSaveSlot(vitals);
    auto& walker = player.addComponent<dw::fps::Walker>();
    walker.waterLevel = layout.seaLevel;
    walker.useInput<dw::fps::KeyInputSource>(world);
    const dw::IslandLayout* ground = &layout;  // the layout is a shared resource that outlives the scene
    walker.useMotor<dw::fps::TerrainMotor>([ground](float x, float z) { return ground->heightAt(x, z); });
    // The body the pickup zones and end points sense; it follows the walker over the terrain.
    auto& capsule = player.addComponent<dw::CapsuleCollider>();
    capsule.setRadius(0.4f);
    capsule.setHeight(1.8f);
    capsule.setCenter({0.0f, 0.9f, 0.0f});
    dw::SceneObject& reach = world.createObject("PickupRange", &player);
    auto& sense = reach.addComponent<dw::SphereCollider>();
    sense.setTrigger(true);
    sense.setRadius(1.5f);
    sense.setCenter({0.0f, 0.9f, 0.0f});
    reach.addComponent<TargetsInRange>();
    auto& camera = player.addComponent<dw::fps::CameraRig>();
    controller.ChangeMode = &camera;

    dw::SceneObject& holder = world.createObject("Weapons", &player);
    auto& switcher = holder.addComponent<dw::fps::WeaponSwitcher>();
    dw::fps::addStandardWeapons(holder);
    controller.obj = &switcher;
    auto& attack = player.addComponent<dw::fps::PlayerAttack>();
    player.addComponent<dw::fps::AttackKey>();
    attack.switcher = &switcher;
    world::attachHarvestHits(player);

    // Entries 0 and 1: the two characters the story switches between.
    const char* models[] = {"Player", "Partner"};
    for (int i = 0; i < 2; ++i) {
        dw::SceneObject& model = placeModel(world, &player, i == 0 ? "Model0" : "Model1", models[i], start);
        model.setLocalPosition(glm::vec3(0.0f));
        model.setActive(i == 0);
        controller.PlayerModels.emplace_back(&model);
        controller.PlayerModels_Material.emplace_back(model.getComponent<dw::MeshComponent>());
    }
    controller.PlayerModels_Texture = {"Clothes1", "Clothes2"};
    auto& body = player.addComponent<scenes::FirstPersonBody>();
    body.camera = &camera;
    for (const auto& mesh : controller.PlayerModels_Material) body.meshes.emplace_back(mesh.get());

    dw::SceneObject& drop = world.createObject("DropItemTransform", &player);
    drop.setLocalPosition({0.0f, 0.5f, 1.5f});  // in front of the feet, where dropped stacks land
    controller.DropItemTransform = &drop;

    dw::SceneObject& eye = world.createObject("Main Camera");
    eye.setTag("MainCamera");
    // At the player's eyes from the first frame on: what measures from the camera at the start
    // (the culling of far animals) must not measure from the world's origin.
    const dw::MissionLayout* current = layout.mission(persistence::SlotKeys::getInt("Mission"));
    eye.setPosition((current ? current->start : start) + glm::vec3(0.0f, 1.6f, 0.0f));
    eye.addComponent<dw::CameraComponent>();
}

} // namespace scenes::gameplay_parts
