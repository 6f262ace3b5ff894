#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <glm/gtc/quaternion.hpp>

namespace dw {
class SceneObject;
}

// Turns one body part (a head, an arm) towards the enemy its AimManager hands it, while that
// enemy is inside a cone in front of fovStartPoint. Farther out, up to maxAngleReset, the part
// holds its pose; beyond that, or with no enemy, it turns back to rest (an arm: lowered).
// An arm is on target, and lets the rig shoot, only while it tracks.
class LookAtEnemy : public dw::Component {
public:
    // Shared by every part; an arm writes it from its own flags at the start of its update, so
    // a shot is allowed from the frame after an arm came on target.
    static inline bool canShoot = false;

    // Written by the AimManager every frame.
    dw::Ref<dw::SceneObject> enemy;
    // The cone's apex and axis (its forward); this part itself when unset.
    dw::Ref<dw::SceneObject> fovStartPoint;
    float lookSpeed = 200.0f;    // degrees per second
    float maxAngle = 45.0f;      // half-angle of the tracking cone, degrees
    float maxAngleReset = 90.0f; // half-angle of the holding cone, degrees
    // Without it the part only turns about the vertical axis.
    bool canLean = false;
    bool leftArm = false;
    bool rightArm = false;
    bool canShootLeft = false;
    bool canShootRight = false;
    glm::quat lookAt{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat targetRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Turns from towards to by at most maxDegrees; to itself when that is enough.
    static glm::quat rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
    // The unsigned angle between two directions in degrees; 0 when either is zero.
    static float angleBetween(const glm::vec3& a, const glm::vec3& b);

protected:
    void onUpdate() override;

private:
    bool isArm() const { return leftArm || rightArm; }
    void track(const dw::SceneObject& target, float maxTurn);
    void rest(float maxTurn);
};
