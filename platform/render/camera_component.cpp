/*
 * Derives everything from the object's current pose and the public fields at each call, so no
 * cached matrix can go stale. The eye position feeds the view direction, both feed the view
 * matrix, and worldToScreenPoint chains the view and projection matrices. The main camera and the
 * effects are likewise looked up afresh.
 */
#include "platform/render/camera_component.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/render/post_process_effect.h"

namespace dw {

glm::vec3 CameraComponent::eyePosition() const {
    const SceneObject& o = object();
    if (mode == CameraMode::FirstPerson) return o.position();
    // With the default distances, an object at the origin facing +z gets its eye at (0, 1, -4).
    return o.position() - o.forward() * zoomDistance + glm::vec3(0.0f, heightOffset, 0.0f);
}

glm::vec3 CameraComponent::viewDirection() const {
    if (mode == CameraMode::FirstPerson) return object().forward();
    return glm::normalize(object().position() - eyePosition());
}

glm::mat4 CameraComponent::viewMatrix() const {
    const glm::vec3 eye = eyePosition();
    glm::vec3 up = object().up();
    // The world's up keeps the horizon level in third person, however the followed object is
    // rolled.
    if (mode == CameraMode::ThirdPerson) up = glm::vec3(0, 1, 0);
    // The engine's axes are left-handed (+x right, +y up, +z forward), so is the view.
    return glm::lookAtLH(eye, eye + viewDirection(), up);
}

glm::mat4 CameraComponent::projectionMatrix(float aspect) const {
    if (orthographic) {
        const float halfWidth = orthographicSize * aspect;
        // A size of 5 at aspect 2 shows 20 by 10 world units.
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 CameraComponent::worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    const float depth = view.z;
    const glm::vec4 clip = projectionMatrix(screenSize.x / std::max(screenSize.y, 1.0f)) * view;
    // In a perspective view w is zero for points level with the eye, which have no screen
    // position.
    if (clip.w == 0.0f) return {0.0f, 0.0f, 0.0f};
    // Divide by |w| so that a point behind the eye still lands on the mirrored side, as a
    // projection does; z carries the sign that tells the caller.
    const glm::vec2 ndc = glm::vec2(clip) / std::abs(clip.w);
    return {(ndc.x * 0.5f + 0.5f) * screenSize.x, (ndc.y * 0.5f + 0.5f) * screenSize.y, depth};
}

CameraComponent* CameraComponent::main(const World& world) {
    CameraComponent* first = nullptr;
    for (Component* found : world.componentsOfType<CameraComponent>()) {
        auto* c = static_cast<CameraComponent*>(found);
        if (!c->isActiveAndEnabled()) continue;
        if (c->object().compareTag("MainCamera")) return c;
        // Only remembered, because a tagged camera may still follow in the list.
        if (!first) first = c;
    }
    return first;
}

std::vector<PostProcessEffect*> CameraComponent::postEffects() const {
    std::vector<PostProcessEffect*> out;
    for (PostProcessEffect* e : object().getComponents<PostProcessEffect>()) {
        if (e->enabled()) out.push_back(e);
    }
    return out;
}

} // namespace dw
