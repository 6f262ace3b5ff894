#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/component.h"

namespace dw {

class PostProcessEffect;

enum class CameraMode { FirstPerson, ThirdPerson };

// The eye the world is drawn from. In first person the eye is the object itself; in third person
// it sits zoomDistance behind the object (and a little above), looking at it. The main camera is
// the first active one tagged "MainCamera", else the first active camera at all.
class CameraComponent : public Component {
public:
    CameraMode mode = CameraMode::FirstPerson;
    float zoomDistance = 4.0f;     // third person: metres behind the target
    float heightOffset = 1.0f;     // third person: metres above the target
    float fieldOfView = 60.0f;     // vertical, degrees
    // An orthographic camera draws without perspective; orthographicSize is half the height of
    // the view in world units.
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float nearClip = 0.1f;
    float farClip = 600.0f;

    glm::vec3 eyePosition() const;
    glm::vec3 viewDirection() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;

    // Screen coordinates of a world point for a screen of the given size: x to the right and y up
    // from the bottom-left corner in pixels, z the distance in front of the eye (negative behind).
    glm::vec3 worldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;

    static CameraComponent* main(const World& world);

    // Full-screen passes drawn after the scene, in this order. Effects are owned by their objects.
    std::vector<PostProcessEffect*> postEffects() const;
};

} // namespace dw
