/*
 * Applies the whole displacement, then samples the ground at the new x and z and lifts a body that
 * ended below it.
 */
#include "platform/kits/fps/character_motor.h"

#include "platform/engine/scene_object.h"

namespace dw::fps {

bool TerrainMotor::move(SceneObject& body, const glm::vec3& displacement) {
    glm::vec3 p = body.position() + displacement;
    const float ground = groundAt(p.x, p.z);
    const bool grounded = p.y <= ground;
    if (grounded) p.y = ground;
    body.setPosition(p);
    return grounded;
}

} // namespace dw::fps
