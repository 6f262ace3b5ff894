/*
 * Ties rigid bodies together with Bullet constraints. Enabling a joint registers it with the
 * PhysicsWorld, which later calls buildConstraint and owns the timing of every rebuild; the
 * setters here only store a value and mark that world dirty. Each build places one joint frame in
 * world space and expresses it relative to both bodies, so their poses at that moment become the
 * joint's rest pose.
 */
#include "platform/physics/joints.h"

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace dw {

using physics_detail::rigidOf;
using physics_detail::toBt;

namespace {

// Gives null unless the body is enabled and its collider is in the physics world as a btRigidBody.
// The build methods then return null too, and the joint stays unbuilt until a later build pass
// tries again.
btRigidBody* bulletBodyOf(const RigidBody* body) {
    if (!body || !body->enabled()) return nullptr;
    Collider* collider = body->collider();
    if (!collider || !collider->isInWorld()) return nullptr;
    return rigidOf(PhysicsWorld::bodyOf(*collider));
}

// The joint frame in world space: at the anchor, z along the hinge axis.
btTransform worldFrame(const SceneObject& object, const glm::vec3& anchor, const glm::vec3& axis) {
    const glm::vec3 point = glm::vec3(object.localToWorld() * glm::vec4(anchor, 1.0f));
    glm::vec3 worldAxis = object.rotation() * axis;
    // An axis of zero length cannot be normalized, so it falls back to z, which leaves the frame
    // unturned.
    if (glm::length(worldAxis) < 1e-6f) worldAxis = glm::vec3(0, 0, 1);
    const glm::quat turn(glm::vec3(0, 0, 1), glm::normalize(worldAxis));
    return btTransform(toBt(turn), toBt(point));
}

} // namespace

// Defined here because the header only forward declares btTypedConstraint, and the unique_ptr
// member needs the full type to delete it.
Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::setConnectedBody(RigidBody* body) {
    m_connected = Ref<RigidBody>(body);
    changed();
}

void Joint::setAnchor(const glm::vec3& anchor) {
    m_anchor = anchor;
    changed();
}

void Joint::setEnableCollision(bool enable) {
    m_enableCollision = enable;
    changed();
}

void Joint::onEnable() { PhysicsWorld::of(world()).addJoint(*this); }

// Goes through the stored reference, not PhysicsWorld::of, which would create a physics world if
// none were left.
void Joint::onDisable() {
    if (PhysicsWorld* physics = m_physics.get()) physics->removeJoint(*this);
}

// Without a registration there is nothing to rebuild; the stored values are read when the
// constraint is first built.
void Joint::changed() {
    if (PhysicsWorld* physics = m_physics.get()) physics->markDirty();
}

std::unique_ptr<btTypedConstraint> FixedJoint::buildConstraint() const {
    btRigidBody* own = bulletBodyOf(object().getComponent<RigidBody>());
    if (!own) return nullptr;
    // No connected body means the world, for which Bullet's shared fixed body stands in. A
    // connected body that has no Bullet body yet is a different case: the joint is not built,
    // rather than pinned to the world.
    btRigidBody* other = connectedBody() ? bulletBodyOf(connectedBody()) : &btTypedConstraint::getFixedBody();
    if (!other) return nullptr;
    const btTransform frame = worldFrame(object(), anchor(), glm::vec3(0, 0, 1));
    return std::make_unique<btFixedConstraint>(*own, *other, own->getWorldTransform().inverse() * frame,
                                               other->getWorldTransform().inverse() * frame);
}

void HingeJoint::setAxis(const glm::vec3& axis) {
    m_axis = axis;
    changed();
}

void HingeJoint::setLimits(float minDegrees, float maxDegrees) {
    m_useLimits = true;
    m_minDegrees = minDegrees;
    m_maxDegrees = maxDegrees;
    changed();
}

void HingeJoint::clearLimits() {
    m_useLimits = false;
    changed();
}

void HingeJoint::setUseSpring(bool use) {
    m_useSpring = use;
    changed();
}

void HingeJoint::setSpring(float stiffness, float damping) {
    m_stiffness = stiffness;
    m_damping = damping;
    changed();
}

float HingeJoint::angle() const {
    if (!isBuilt()) return 0.0f;
    if (m_useSpring) {
        auto* sprung = static_cast<btGeneric6DofSpring2Constraint*>(constraint());
        // getAngle reads a cached value, so the transforms are recalculated from the bodies'
        // current poses first.
        sprung->calculateTransforms();
        return glm::degrees(static_cast<float>(sprung->getAngle(2)));
    }
    auto* hinge = static_cast<btHingeConstraint*>(constraint());
    return glm::degrees(static_cast<float>(hinge->getHingeAngle()));
}

std::unique_ptr<btTypedConstraint> HingeJoint::buildConstraint() const {
    btRigidBody* own = bulletBodyOf(object().getComponent<RigidBody>());
    if (!own) return nullptr;
    btRigidBody* other = connectedBody() ? bulletBodyOf(connectedBody()) : &btTypedConstraint::getFixedBody();
    if (!other) return nullptr;
    const btTransform frame = worldFrame(object(), anchor(), m_axis);
    if (m_useSpring) {
        // A hinge with a spring: every other freedom locked, the turn about the frame's z axis
        // free within the limits and pulled back to where it was built.
        auto sprung = std::make_unique<btGeneric6DofSpring2Constraint>(
            *own, *other, own->getWorldTransform().inverse() * frame, other->getWorldTransform().inverse() * frame);
        sprung->setLinearLowerLimit(btVector3(0, 0, 0));
        sprung->setLinearUpperLimit(btVector3(0, 0, 0));
        // Without limits the range is a full half turn each way. The x and y limits below are 0 to
        // 0, which locks those two turns.
        const btScalar low = m_useLimits ? glm::radians(m_minDegrees) : -SIMD_PI;
        const btScalar high = m_useLimits ? glm::radians(m_maxDegrees) : SIMD_PI;
        sprung->setAngularLowerLimit(btVector3(0, 0, low));
        sprung->setAngularUpperLimit(btVector3(0, 0, high));
        // Bullet numbers the three linear axes 0 to 2 and the angular ones 3 to 5, so 5 is the
        // turn about z.
        sprung->enableSpring(5, true);
        sprung->setStiffness(5, m_stiffness, false);
        sprung->setDamping(5, m_damping, false);
        sprung->setEquilibriumPoint(5, 0.0f);
        return sprung;
    }
    auto hinge = std::make_unique<btHingeConstraint>(*own, *other, own->getWorldTransform().inverse() * frame,
                                                     other->getWorldTransform().inverse() * frame);
    // A btHingeConstraint turns freely until setLimit is called.
    if (m_useLimits) hinge->setLimit(glm::radians(m_minDegrees), glm::radians(m_maxDegrees));
    return hinge;
}

} // namespace dw
