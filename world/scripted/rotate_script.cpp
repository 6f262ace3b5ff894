/*
 * Turns its object 5 degrees per update about local -z, without scaling by delta time.
 */
#include "world/scripted/rotate_script.h"

#include "platform/engine/scene_object.h"

#include <glm/gtc/quaternion.hpp>

void RotateScript::onUpdate() {
    const glm::quat step = glm::angleAxis(glm::radians(kDegreesPerFrame), glm::vec3(0.0f, 0.0f, -1.0f));
    object().setLocalRotation(glm::normalize(object().localRotation() * step));
}
