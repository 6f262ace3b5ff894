#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/component.h"

// A screen-space label that follows a world object: each frame it sits where the main camera
// sees a point showHeight above the root of its hierarchy, and it vanishes while that point is
// behind the camera. The label lives in an interface tree (a canvas) inside that hierarchy.
class Canvas3d_Handler : public dw::Component {
public:
    // The anchor on the screen at the last frame: x, y in pixels from the lower-left corner,
    // z the distance in front of the camera (negative behind it).
    glm::vec3 newPosi{0.0f};
    // World units above the root's position.
    float showHeight = 4.0f;

protected:
    // After the updates, so a camera moved this frame is followed without a frame's lag.
    void onLateUpdate() override;

private:
    void moveTo(const glm::vec3& screenPoint);
};
