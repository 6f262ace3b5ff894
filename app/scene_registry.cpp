#include "app/scene_registry.h"

#include "platform/engine/scene_manager.h"

namespace app {

void registerScenes(dw::SceneManager& scenes) {
    // The start-up, main-menu and tutorial scenes join here, in front of and after the gameplay
    // scene, as they are built.
    (void)scenes;
}

} // namespace app
