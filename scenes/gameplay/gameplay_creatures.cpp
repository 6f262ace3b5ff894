// The island's animals: prey that flees the player and a few predators that hunt it, each at a
// spot drawn from the island's own seed so every visit finds them in the same places.
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/creature_profile.h"
#include "platform/kits/fps/hit_volume.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "scenes/layout/island_layout.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace scenes::gameplay_parts {
namespace {

struct Herd {
    const char* profile;  // the creature profile, also the animal's object name
    const char* model;
    int count;
    float nearest;   // distance band from the camp, so hunters do not wait at the player's feet
    float farthest;
    bool shore;      // crocodiles keep to the beach
};

constexpr Herd kHerds[] = {
    {"Rabbit", "Rabbit", 4, 8.0f, 35.0f, false},
    {"Stag", "Deer", 3, 15.0f, 50.0f, false},
    {"Wolf", "Wolf", 2, 45.0f, 90.0f, false},
    {"CROCODILE", "Crocodile", 2, 20.0f, 120.0f, true},
};
constexpr int kTriesPerAnimal = 60;
constexpr float kTwoPi = 6.2831853f;

bool suits(const dw::IslandLayout& layout, const Herd& herd, float x, float z) {
    const float height = layout.heightAt(x, z);
    if (height < layout.seaLevel + 0.2f) return false;
    return herd.shore ? height < layout.beachTop + 0.5f : height >= layout.beachTop;
}

} // namespace

void buildCreatures(dw::World& world, const dw::IslandLayout& layout, dw::SceneObject& parent) {
    dw::SceneObject& animals = world.createObject("Animals", &parent);
    const glm::vec3 camp = layout.missions.size() > 5 ? layout.missions[5].start : glm::vec3(0.0f);
    dw::Random random(static_cast<std::uint64_t>(layout.seed) * 7919u + 17u);
    const dw::IslandLayout* ground = &layout;  // a shared resource that outlives the scene
    for (const Herd& herd : kHerds) {
        const dw::fps::CreatureProfile* profile = dw::fps::creatureProfile(herd.profile);
        if (!profile) continue;
        for (int i = 0; i < herd.count; ++i) {
            for (int attempt = 0; attempt < kTriesPerAnimal; ++attempt) {
                const float angle = random.range(0.0f, kTwoPi);
                const float distance = random.range(herd.nearest, herd.farthest);
                const float x = camp.x + std::cos(angle) * distance;
                const float z = camp.z + std::sin(angle) * distance;
                if (!suits(layout, herd, x, z)) continue;
                dw::SceneObject& animal = placeModel(world, &animals, herd.profile, herd.model,
                                                     {x, layout.heightAt(x, z), z}, glm::degrees(angle));
                auto& creature = animal.addComponent<dw::fps::Creature>();
                dw::fps::applyProfile(creature, *profile);
                creature.ground = [ground](float gx, float gz) { return ground->heightAt(gx, gz); };
                auto& target = animal.addComponent<dw::fps::HitVolume>();
                target.radius = herd.shore ? 0.9f : 0.6f;
                target.centerOffset = {0.0f, 0.5f, 0.0f};
                break;
            }
        }
    }
}

} // namespace scenes::gameplay_parts
