/*
 * Hands each displacement to the body's CharacterController, or shifts the body directly when none
 * is enabled. The controller is looked up on every move, so one enabled later takes over at once.
 */
#include "platform/kits/fps/physics_motor.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/character_controller.h"

namespace dw::fps {

bool PhysicsMotor::move(SceneObject& body, const glm::vec3& displacement) {
    CharacterController* controller = body.getComponent<CharacterController>();
    if (!controller || !controller->isActiveAndEnabled()) {
        if (!m_warned) {
            log::error("walker on '{}' has no enabled CharacterController; it moves through everything",
                       body.name());
            m_warned = true;
        }
        body.setPosition(body.position() + displacement);
        return false;
    }
    controller->move(displacement);
    // Read after the move, so it describes where the body ended up.
    return controller->isGrounded();
}

} // namespace dw::fps
