#include "platform/ui/ui_services.h"

#include <map>

#include "platform/engine/world.h"
#include "platform/ui/input_state.h"
#include "platform/ui/pointer_input.h"

namespace dw {

SceneObject& uiServices(World& world) {
    // Remembered per world; a reference that died with its world reads as absent, so a new world
    // at the same address simply makes its own.
    static std::map<const World*, Ref<SceneObject>> known;
    if (SceneObject* cached = known[&world].get(); cached && !cached->isDestroyPending()) return *cached;
    for (SceneObject* root : world.roots()) {
        if (root->name() == kUiServicesName && root->getComponent<PointerInput>() && !root->isDestroyPending()) {
            known[&world] = root;
            return *root;
        }
    }
    World::ConstructionScope scope(world);
    SceneObject& services = world.createObject(kUiServicesName);
    services.addComponent<PointerInput>();
    services.addComponent<InputState>();
    world.scenes().keepAcrossLoads(services);
    known[&world] = &services;
    return services;
}

} // namespace dw
