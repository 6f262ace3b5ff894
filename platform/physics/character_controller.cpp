/*
 * Moves a capsule through solids by sweeping its Bullet shape, and sets the object's position once
 * at the end. move() lets recover() push the capsule out when an overlap is suspected, then calls
 * slide() for the level part and again for the vertical part, each starting where the one before
 * ended. slide() gathers the contact mask, grounded flag and floor normal on the way; the flag and
 * normal also shape the next move. Both Bullet callbacks skip triggers and the capsule itself.
 */
#include "platform/physics/character_controller.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/physics/built_shape.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/physics_world.h"

namespace dw {

using namespace physics_detail;

namespace {

struct SolidSweep : btCollisionWorld::ClosestConvexResultCallback {
    SolidSweep(const btVector3& from, const btVector3& to, const Collider& self)
        : ClosestConvexResultCallback(from, to), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* collider = static_cast<const Collider*>(object->getUserPointer());
        return collider && collider != &self && !collider->isTrigger();
    }
    // A surface the capsule moves along or away from does not stop it: resting a skin's width
    // from the floor or a wall must not hold the capsule in place.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const btVector3 travel = m_convexToWorld - m_convexFromWorld;
        // With 0.01, travel within about 0.6 degrees of parallel to the surface passes. Returning
        // early leaves the closest hit untouched, so a surface farther along can still be found.
        if (normal.dot(travel) > -kOpposing * travel.length()) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
    static constexpr btScalar kOpposing = 0.01;
    const Collider& self;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject& body, const Collider& self) : body(body), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* collider = static_cast<const Collider*>(object->getUserPointer());
        return collider && collider != &self && !collider->isTrigger();
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const btScalar depth = -point.getDistance();
        // Only the deepest contact sets the push. Overlaps of 0.001 or less leave it at zero,
        // which ends the rounds in recover().
        if (depth <= deepest) return 0;
        deepest = depth;
        // The normal points from the second object towards the first.
        const btVector3 normal = a->getCollisionObject() == &body ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        push = toGlm(normal * depth);
        return 0;
    }
    const btCollisionObject& body;
    const Collider& self;
    btScalar deepest = 0.001;
    glm::vec3 push{0.0f};
};

constexpr int kMaxSlides = 4;
constexpr int kMaxRecoveries = 4;
constexpr float kTinyMove = 1e-5f;

} // namespace

std::uint8_t CharacterController::move(const glm::vec3& motion) {
    const bool wasGrounded = m_grounded;
    m_contacts = kNone;
    m_grounded = false;
    SceneObject& self = object();
    PhysicsWorld* physics = m_physics.get();
    if (!physics) {
        // Not in a world (hidden or disabled): nothing to collide with.
        self.setPosition(self.position() + motion);
        return m_contacts;
    }
    // Shape changes still waiting must be built first, or the sweeps would use the old capsule.
    physics->buildPending();
    btCollisionObject* body = PhysicsWorld::bodyOf(*this);
    auto* shape = body ? dynamic_cast<btConvexShape*>(body->getCollisionShape()) : nullptr;
    if (!shape) {
        self.setPosition(self.position() + motion);
        return m_contacts;
    }

    glm::vec3 position = self.position();
    if (m_mayOverlap) position = recover(position);
    // Cleared before the slides, because either of them may set it again for the next move.
    m_mayOverlap = false;
    glm::vec3 level(motion.x, 0.0f, motion.z);
    if (wasGrounded) {
        // Along the floor we stand on, so that walking on a slope is one sweep, not two.
        const glm::vec3 along = level - m_groundNormal * glm::dot(level, m_groundNormal);
        const float alongLength = glm::length(along);
        // Rescaled to keep the speed: on a 30 degree slope a level move of 1 projects to a length
        // of 0.87 and is stretched back to 1, about 0.87 across and 0.5 up.
        if (alongLength > kTinyMove) level = along * (glm::length(level) / alongLength);
    }
    position = slide(position, level, false);
    // Without vertical motion this phase sweeps nothing, and the capsule then counts as grounded
    // only if the level phase ran into a walkable surface. A walker on flat ground needs some
    // downward motion in every move.
    position = slide(position, glm::vec3(0.0f, motion.y, 0.0f), true);
    self.setPosition(position);
    physics->pushPose(*this);
    return m_contacts;
}

glm::vec3 CharacterController::slide(glm::vec3 position, glm::vec3 motion, bool vertical) {
    PhysicsWorld& physics = *m_physics.get();
    auto* shape = static_cast<btConvexShape*>(PhysicsWorld::bodyOf(*this)->getCollisionShape());
    const glm::quat rotation = object().rotation();
    const btQuaternion turn = toBt(rotation);
    const float floorCos = std::cos(glm::radians(m_slopeLimit));
    glm::vec3 remaining = motion;
    // Each hit uses up one attempt; motion still left after the last one is dropped.
    for (int attempt = 0; attempt < kMaxSlides; ++attempt) {
        const float length = glm::length(remaining);
        if (length < kTinyMove) break;
        const glm::vec3 dir = remaining / length;
        const glm::vec3 from = position + rotation * m_shapeOffset;
        const btVector3 btFrom = toBt(from);
        const btVector3 btTo = toBt(from + remaining);
        SolidSweep sweep(btFrom, btTo, *this);
        physics.collisionWorld().convexSweepTest(shape, btTransform(turn, btFrom), btTransform(turn, btTo), sweep);
        if (!sweep.hasHit()) {
            position += remaining;
            break;
        }
        glm::vec3 normal = toGlm(sweep.m_hitNormalWorld);
        // The normal is made to face against the travel, and a zero normal is replaced by the
        // reverse of the travel, so the steps below have a usable unit vector.
        if (glm::dot(normal, dir) > 0.0f) normal = -normal;
        normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : -dir;
        // Stop a skin's width short, measured along the surface normal.
        const float hitDistance = static_cast<float>(sweep.m_closestHitFraction) * length;
        // A hit at fraction 0 means the sweep began in contact. Recovery waits for the next
        // move().
        if (sweep.m_closestHitFraction <= 0) m_mayOverlap = true;
        // With a skin of 0.02, a head-on hit stops 0.02 short; at 30 degrees to the surface it
        // stops 0.04 short along the path, which is again 0.02 from the surface. The 0.05 floor
        // limits this to 20 skin widths at grazing angles, and travel never goes negative, so the
        // capsule is not backed away.
        const float approach = std::max(-glm::dot(dir, normal), 0.05f);
        const float travel = std::max(0.0f, hitDistance - m_skinWidth / approach);
        position += dir * travel;
        const glm::vec3 left = remaining - dir * travel;

        // At the default limit of 45 degrees, normals with y of about 0.71 or more count as floor.
        const bool floor = normal.y >= floorCos;
        if (floor) {
            m_contacts |= kBelow;
            m_grounded = true;
            m_groundNormal = normal;
        } else if (normal.y <= -0.7f) {
            m_contacts |= kAbove;
        } else {
            m_contacts |= kSides;
        }
        if (vertical && floor) break;  // standing: gravity does not slide us down a walkable slope
        if (!vertical && floor) {
            // Up or down the slope at the speed asked for.
            const glm::vec3 along = left - normal * glm::dot(left, normal);
            const float alongLength = glm::length(along);
            remaining = alongLength > kTinyMove ? along * (glm::length(left) / alongLength) : glm::vec3(0.0f);
            continue;
        }
        glm::vec3 wall = normal;
        if (!vertical) {
            // A wall or a steep slope only turns a level move aside; it never lifts it.
            wall.y = 0.0f;
            // A surface facing straight down, such as a flat ceiling, has no level direction to
            // turn the move towards, so the level phase ends here.
            if (glm::length(wall) < 1e-4f) break;
            wall = glm::normalize(wall);
        }
        // Drops the part going into the surface: (1, 0, 1) left against a wall facing (-1, 0, 0)
        // becomes (0, 0, 1). In the vertical phase the full normal is used, so a falling capsule
        // slides down steep slopes.
        remaining = left - wall * glm::dot(left, wall);
    }
    return position;
}

glm::vec3 CharacterController::recover(glm::vec3 position) {
    PhysicsWorld& physics = *m_physics.get();
    btCollisionObject& body = *PhysicsWorld::bodyOf(*this);
    const btTransform saved = body.getWorldTransform();
    const glm::quat rotation = object().rotation();
    // Several rounds, since leaving one solid can push the capsule into another.
    for (int round = 0; round < kMaxRecoveries; ++round) {
        // The contact test reads the pose from the body, so each trial position is written there
        // first.
        body.setWorldTransform(toBt(position + rotation * m_shapeOffset, rotation));
        Overlaps overlaps(body, *this);
        physics.collisionWorld().contactTest(&body, overlaps);
        if (glm::length(overlaps.push) <= 0.0f) break;
        // The extra 1% carries the capsule just past the surface: an overlap of 0.05 moves it
        // 0.0505.
        position += overlaps.push * 1.01f;
    }
    body.setWorldTransform(saved);  // pushPose moves it properly once the move is done
    return position;
}

} // namespace dw
