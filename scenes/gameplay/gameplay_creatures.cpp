// The island's animals, from the data asset "Creatures": prey that flees the player and a few
// predators that hunt it, at spots drawn from the island's own seed so every visit finds them in
// the same places, and a keeper that brings the dead back out of the player's sight.
#include "gameplay/mission_table.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/hit_volume.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "scenes/layout/island_layout.h"
#include "world/creatures/creature_book.h"
#include "world/creatures/herd_keeper.h"


#include <cmath>
#include <memory>

namespace scenes::gameplay_parts {
namespace {

constexpr int kTriesPerAnimal = 60;
constexpr float kTwoPi = 6.2831853f;

bool suits(const dw::IslandLayout& layout, const world::Herd& herd, float x, float z) {
    const float height = layout.heightAt(x, z);
    if (height < layout.seaLevel + 0.2f) return false;
    return herd.shore ? height < layout.beachTop + 0.5f : height >= layout.beachTop;
}

// A spot of the herd's band around its centre; false when it fell on ground the herd avoids.
bool drawSpot(const dw::IslandLayout& layout, const world::Herd& herd, dw::Random& random, glm::vec2& spot) {
    const dw::MissionLayout* centre = layout.mission(herd.centre);
    const glm::vec3 camp = centre ? centre->start : glm::vec3(0.0f);
    const float angle = random.range(0.0f, kTwoPi);
    const float distance = random.range(herd.nearest, herd.farthest);
    spot = {camp.x + std::cos(angle) * distance, camp.z + std::sin(angle) * distance};
    return suits(layout, herd, spot.x, spot.y);
}

} // namespace

void buildCreatures(dw::World& world, const dw::IslandLayout& layout, dw::SceneObject& parent) {
    dw::SceneObject& animals = world.createObject("Animals", &parent);
    std::shared_ptr<const world::CreatureBook> book = world.resources().load<world::CreatureBook>("Creatures");
    if (!book) {
        dw::log::error("GamePlay: assets/Creatures.json could not be read; the island has no animals");
        return;
    }
    const std::string_view hunted =
        gameplay::huntedAnimal(gameplay::missionTable(world), persistence::SlotKeys::getInt("Mission"));
    dw::Random random(static_cast<std::uint64_t>(layout.seed) * 7919u + 17u);
    const dw::IslandLayout* ground = &layout;  // a shared resource that outlives the scene
    auto& keeper = animals.addComponent<world::HerdKeeper>();
    keeper.returnDelay = book->returnDelay;
    keeper.returnDistance = book->returnDistance;
    keeper.drawSpot = [ground, book](std::size_t herd, dw::Random& r, glm::vec2& spot) {
        return herd < book->herds.size() && drawSpot(*ground, book->herds[herd], r, spot);
    };
    for (std::size_t h = 0; h < book->herds.size(); ++h) {
        const world::Herd& herd = book->herds[h];
        const world::CreatureKind* kind = book->kind(herd.animal);
        const int count = herd.animal == hunted ? herd.huntCount : herd.count;
        for (int i = 0; i < count; ++i) {
            for (int attempt = 0; attempt < kTriesPerAnimal; ++attempt) {
                glm::vec2 spot;
                if (!drawSpot(layout, herd, random, spot)) continue;
                const float facing = random.range(0.0f, 360.0f);
                dw::SceneObject& animal = placeModel(world, &animals, kind->name.c_str(), kind->model.c_str(),
                                                     {spot.x, layout.heightAt(spot.x, spot.y), spot.y}, facing);
                auto& creature = animal.addComponent<dw::fps::Creature>();
                kind->applyTo(creature);
                creature.ground = [ground](float gx, float gz) { return ground->heightAt(gx, gz); };
                // Every kind keeps out of the sea, so a chased animal stays where it can be found.
                creature.walkable = [ground](float gx, float gz) { return !ground->isWater(gx, gz); };
                auto& target = animal.addComponent<dw::fps::HitVolume>();
                target.radius = kind->hitRadius;
                target.centerOffset = {0.0f, 0.5f, 0.0f};
                keeper.add(creature, h);
                break;
            }
        }
    }
}

} // namespace scenes::gameplay_parts
