#include "app/scene_registry.h"

#include "platform/engine/scene_manager.h"
#include "scenes/gameplay/gameplay_scene.h"
#include "scenes/mainmenu/mainmenu_scene.h"
#include "scenes/startup/startup_scene.h"
#include "scenes/tutorial/tutorial_scene.h"

#ifdef DRIFTWOOD_HAS_DESKTOP
#include "desktop/sandbox_scene.h"
#include "platform/engine/world.h"
#endif

namespace app {

void registerScenes(dw::SceneManager& scenes) {
    // Build order is play order: the game opens on the first.
    registerStartUpScene(scenes);
    registerMainMenuScene(scenes);
    registerGamePlayScene(scenes);
    registerTutorialScene(scenes);
#ifdef DRIFTWOOD_HAS_DESKTOP
    // The renderer's try-out scene, for `--scene Sandbox`.
    scenes.registerScene("Sandbox", [](dw::World& world) { desktop::buildSandboxScene(world); });
#endif
}

} // namespace app
