#pragma once

namespace dw {
class SceneManager;
}

namespace app {

// Registers the game's scenes in build order; build index 0 is the scene the game starts in.
void registerScenes(dw::SceneManager& scenes);

} // namespace app
