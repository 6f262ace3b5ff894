#pragma once

namespace dw {
class SceneManager;
class World;
} // namespace dw

namespace scenes {

inline constexpr const char* kMainMenuSceneName = "MainMenu";

// Builds the menu into world: the controller (with its spin countdown below it), the bird
// ambience, the wheel's display model, and one canvas holding the main buttons, the slot panel,
// the settings, spin and quit dialogs and the loading screen, all wired to the controller.
void buildMainMenuScene(dw::World& world);

} // namespace scenes

// Registers "MainMenu" with its builder; the application wires its scenes in through these.
void registerMainMenuScene(dw::SceneManager& manager);
