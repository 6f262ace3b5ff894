#pragma once

#include "platform/kits/fps/character_motor.h"

namespace dw::fps {

// Moves the body with the physics layer's CharacterController on the same object, so that it
// slides along walls, rocks and the terrain collider. A body without one is moved as it asks,
// ungrounded, and the omission is logged once. The walker and the camera rig take the object's
// position as the feet: give the controller a centre of (0, height / 2, 0).
class PhysicsMotor : public CharacterMotor {
public:
    bool move(SceneObject& body, const glm::vec3& displacement) override;

private:
    bool m_warned = false;
};

} // namespace dw::fps
