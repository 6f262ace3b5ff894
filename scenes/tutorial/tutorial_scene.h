#pragma once

namespace dw {
class SceneManager;
class World;
} // namespace dw

namespace scenes {

inline constexpr const char* kTutorialSceneName = "TutorialScene";

// Builds the scene into world: a row of the island's resources before the camera, the caption
// over them and the loading screen, run by one TutorialSceneHandler.
void buildTutorialScene(dw::World& world);

} // namespace scenes

// Registers "TutorialScene" with its builder; the application wires its scenes in through these.
void registerTutorialScene(dw::SceneManager& manager);
