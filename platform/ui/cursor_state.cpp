/*
 * Looks up the world's cursor state on the interface service object and adds it when missing, so
 * later calls find the same component.
 */
#include "platform/ui/cursor_state.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_services.h"

namespace dw {

CursorState& CursorState::of(World& world) {
    SceneObject& services = uiServices(world);
    if (CursorState* state = services.getComponent<CursorState>()) return *state;
    return services.addComponent<CursorState>();
}

} // namespace dw
