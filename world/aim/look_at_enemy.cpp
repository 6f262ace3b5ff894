/*
 * Turns one body part towards the enemy that AimManager hands it, or back to its rest pose, by a
 * limited angle per frame. onUpdate measures how far the target lies from the view direction and
 * picks track, rest or neither. Arms also record whether they are tracking, and canShoot, which
 * AimManager::Shoot checks, is derived from those flags.
 */
#include "world/aim/look_at_enemy.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
constexpr float kArmRestDegrees = 90.0f;

// The rotation whose forward (+z) runs along direction, with world up as up as far as it goes.
glm::quat lookRotation(const glm::vec3& direction) {
    // direction must not be zero, as it cannot be normalised; track checks its length first.
    const glm::vec3 forward = glm::normalize(direction);
    glm::vec3 right = glm::cross(kWorldUp, forward);
    if (glm::length(right) < 1e-6f) right = glm::vec3(1.0f, 0.0f, 0.0f);  // straight up or down
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, up, forward)));
}

} // namespace

float LookAtEnemy::angleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    // A zero vector counts as straight ahead, so an enemy exactly at the apex gives an angle of 0.
    if (lengths < 1e-12f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

glm::quat LookAtEnemy::rotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, so the sign is dropped; the cap keeps
    // rounding from pushing acos out of its range.
    const float cosine = std::min(std::abs(glm::dot(from, to)), 1.0f);
    const float angle = glm::degrees(2.0f * std::acos(cosine));
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    // The share of the way to go: 90 degrees apart with 9 allowed gives 0.1. A negative allowance
    // counts as 0 and leaves from as it is.
    return glm::normalize(glm::slerp(from, to, std::max(maxDegrees, 0.0f) / angle));
}

void LookAtEnemy::onUpdate() {
    // The flags are set further down, so what this call finds reaches canShoot only at a later arm
    // update.
    if (isArm()) canShoot = canShootLeft || canShootRight;
    const float maxTurn = world().time().deltaTime * lookSpeed;
    const dw::SceneObject* target = enemy.get();
    if (!target) {
        rest(maxTurn);
        return;
    }
    const dw::SceneObject* apex = fovStartPoint.get();
    if (!apex) apex = &object();
    // From maxAngle up to maxAngleReset neither branch runs: the part holds its pose and flags, so
    // a target at the edge of view does not make it swing to and fro.
    const float angle = angleBetween(target->position() - apex->position(), apex->forward());
    if (angle < maxAngle) {
        track(*target, maxTurn);
    } else if (angle >= maxAngleReset) {
        rest(maxTurn);
    }
}

void LookAtEnemy::track(const dw::SceneObject& target, float maxTurn) {
    glm::vec3 direction = target.position() - object().position();
    if (!canLean) direction.y = 0.0f;
    // Standing on the enemy gives no direction to face: the part keeps the one it has.
    targetRotation = glm::length(direction) > 1e-6f ? lookRotation(direction) : object().rotation();
    lookAt = rotateTowards(object().rotation(), targetRotation, maxTurn);
    object().setRotation(lookAt);
    if (leftArm) canShootLeft = true;
    if (rightArm) canShootRight = true;
}

void LookAtEnemy::rest(float maxTurn) {
    // A quarter turn about x points an arm's forward axis down its parent's y axis. Rest is a
    // local pose, whereas track turns the part in world space.
    const glm::quat restPose = isArm() ? glm::angleAxis(glm::radians(kArmRestDegrees), glm::vec3(1.0f, 0.0f, 0.0f))
                                       : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    object().setLocalRotation(rotateTowards(object().localRotation(), restPose, maxTurn));
    if (leftArm) canShootLeft = false;
    if (rightArm) canShootRight = false;
}
