/*
 * Turns, then walks, the object from two input axes each frame, and passes the walking state to
 * its animation.
 */
#include "world/scripted/player_move3d.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/render/animation_flags.h"
#include "platform/ui/input_state.h"

#include <glm/gtc/quaternion.hpp>

void PlayerMove3D::onUpdate() {
    const dw::InputState& input = dw::InputState::of(world());
    const float dt = world().time().deltaTime;
    const float turn = input.axis("Horizontal");
    const float walk = input.axis("Vertical");
    dw::SceneObject& self = object();
    const glm::quat step = glm::angleAxis(glm::radians(turn * dt * kTurnDegreesPerSecond), glm::vec3(0.0f, 1.0f, 0.0f));
    // Multiplying on the right turns about the object's own axis; normalizing stops rounding
    // errors from building up. The turn comes before the move, which reads forward().
    self.setLocalRotation(glm::normalize(self.localRotation() * step));
    self.setPosition(self.position() + self.forward() * (walk * dt * kWalkSpeed));
    if (dw::AnimationFlags* flags = anim.get()) flags->setFlag("Walking", walk != 0.0f);
}
