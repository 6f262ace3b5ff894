#include "scenes/gameplay/gameplay_scene.h"

#include "gameplay/game_controller.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "scenes/layout/island_layout.h"
#include "world/loot/loot_placement.h"
#include "world/loot/random_chest_loot_system.h"
#include "world/loot/random_loot_system.h"

namespace scenes {
namespace {

// An island without a file still gives every mission its marker, so the story can be played.
dw::IslandLayout fallbackLayout() {
    dw::IslandLayout layout;
    layout.terrain = dw::HeightField(2, 200.0f, -100.0f, -100.0f, std::vector<float>(4, 2.0f));
    layout.missions.resize(dw::IslandLayout::kMissionCount);
    for (int i = 0; i < dw::IslandLayout::kMissionCount; ++i) {
        layout.missions[static_cast<std::size_t>(i)].mission = i;
        layout.missions[static_cast<std::size_t>(i)].start = {0.0f, 2.0f, 0.0f};
    }
    return layout;
}

// Loose items scattered over the island afresh at every visit; after the island's terrain exists.
// A little above the sea, so nothing lies on the sea floor or in the surf.
float dryGround(const dw::IslandLayout& layout) { return layout.seaLevel + 0.3f; }

void placeWorldExtras(dw::World& world, const dw::IslandLayout& layout) {
    if (const dw::SceneObject* terrain = world.find("Env/Terrain")) {
        world::loot::placeGroundLoot(world, *terrain, world.find("Env")).lowestGround = dryGround(layout);
    }
    if (auto* chests = world.findComponent<RandomChestLootSystem>(true)) chests->lowestGround = dryGround(layout);
}

} // namespace

void buildGamePlayScene(dw::World& world) {
    dw::World::ConstructionScope scope(world);
    std::shared_ptr<dw::IslandLayout> layout = world.resources().load<dw::IslandLayout>("island");
    if (!layout) {
        dw::log::error("GamePlay: assets/island.json could not be read; building a flat empty island");
        // Kept for the run: the player's ground follows the layout after the builder returns.
        static const std::shared_ptr<dw::IslandLayout> kFallback = std::make_shared<dw::IslandLayout>(fallbackLayout());
        layout = kFallback;
    }
    dw::SceneObject& root = world.createObject("GameController");
    auto& controller = root.addComponent<GameController>();
    gameplay_parts::buildIsland(world, *layout, controller);
    gameplay_parts::buildPlayer(world, *layout, controller);
    gameplay_parts::buildBoatTrip(world, *layout, controller);
    gameplay_parts::buildHud(world, controller);
    gameplay_parts::buildRescue(world, *layout, controller);
    gameplay_parts::buildStations(world, controller);
    gameplay_parts::buildPieces(world, *layout, controller);
    gameplay_parts::buildDesktopPlay(world, *layout, controller);
    placeWorldExtras(world, *layout);
}

} // namespace scenes

void registerGamePlayScene(dw::SceneManager& manager) {
    manager.registerScene(scenes::kGamePlaySceneName, [](dw::World& world) { scenes::buildGamePlayScene(world); });
}
