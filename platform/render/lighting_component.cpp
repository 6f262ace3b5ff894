/*
 * Searches the world at each call and returns a copy, so editing the result leaves the component
 * unchanged.
 */
#include "platform/render/lighting_component.h"

#include "platform/engine/world.h"

namespace dw {

LightingSettings LightingComponent::current(const World& world) {
    for (LightingComponent* l : world.findComponents<LightingComponent>()) {
        if (l->isActiveAndEnabled()) return l->settings;
    }
    return {};
}

} // namespace dw
