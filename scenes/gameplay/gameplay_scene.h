#pragma once

namespace dw {
class SceneManager;
class World;
} // namespace dw

namespace scenes {

inline constexpr const char* kGamePlaySceneName = "GamePlay";

// Builds the scene into world: the island of assets/island.json (a flat empty island, with a
// log line, when it cannot be read), the player, the mission markers, the structures and the HUD,
// wired to one GameController.
void buildGamePlayScene(dw::World& world);

} // namespace scenes

// Registers "GamePlay" with its builder; the application wires its scenes in through these.
void registerGamePlayScene(dw::SceneManager& manager);
