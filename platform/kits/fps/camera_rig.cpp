/*
 * Keeps a named camera object in step with the player's body, once per late update. The position
 * comes from the body and eye height, the tilt from an optional Walker.
 */
#include "platform/kits/fps/camera_rig.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/walker.h"

namespace dw::fps {

void CameraRig::setZoomDistance(float distance) {
    // clamp would let NaN through, because every comparison with it is false.
    if (std::isnan(distance)) return;
    m_zoom = std::clamp(distance, minimumZoom, maximumZoom);
}

SceneObject* CameraRig::camera() {
    // Searched by name only while the stored reference tests false, so changing cameraName has no
    // effect as long as it holds.
    if (!m_camera) {
        m_camera = Ref<SceneObject>(world().find(cameraName));
    }
    return m_camera.get();
}

void CameraRig::onLateUpdate() {
    SceneObject* cam = camera();
    if (!cam) return;
    const SceneObject& body = object();
    const Walker* walker = body.getComponent<Walker>();
    const float pitch = walker ? walker->pitch() : 0.0f;

    // The body's yaw, then the view's tilt about the body's right axis (positive looks up).
    const glm::quat view = body.rotation() * glm::angleAxis(glm::radians(-pitch), glm::vec3(1, 0, 0));
    const glm::vec3 eye = body.position() + glm::vec3(0.0f, eyeHeight, 0.0f);
    glm::vec3 at = eye;
    // Forward is +z, so subtracting moves the camera back. An unrotated body at the origin with
    // eye height 1.6 and zoom 3 puts it at (0, 1.6, -3).
    if (m_thirdPerson) at -= (view * glm::vec3(0, 0, 1)) * m_zoom;
    cam->setPosition(at);
    cam->setRotation(view);
}

} // namespace dw::fps
