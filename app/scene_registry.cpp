#include "app/scene_registry.h"

#include "platform/engine/scene_manager.h"
#include "scenes/gameplay/gameplay_scene.h"

#ifdef DRIFTWOOD_HAS_DESKTOP
#include "desktop/sandbox_scene.h"
#include "platform/engine/world.h"
#endif

namespace app {

void registerScenes(dw::SceneManager& scenes) {
    // The start-up, main-menu and tutorial scenes take their places here as they are built; until
    // then the island is where the game starts.
    registerGamePlayScene(scenes);
#ifdef DRIFTWOOD_HAS_DESKTOP
    // The renderer's try-out scene, for `--scene Sandbox`.
    scenes.registerScene("Sandbox", [](dw::World& world) { desktop::buildSandboxScene(world); });
#endif
}

} // namespace app
