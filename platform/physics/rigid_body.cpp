/*
 * Keeps a body's settings and passes velocities, forces and wake-ups on to Bullet. Setters for
 * mass, drag, gravity, kinematic state and frozen axes store a field and report the collider's
 * shape as changed, so the body is built again. Velocities and forces instead act on the current
 * body, fetched through liveBody(), which builds pending changes first. A setting changed just
 * before a force is therefore already in effect.
 */
#include "platform/physics/rigid_body.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace dw {

using physics_detail::rigidOf;
using physics_detail::toBt;
using physics_detail::toGlm;

Collider* RigidBody::collider() const { return object().getComponent<Collider>(); }

void RigidBody::onEnable() { changed(); }
void RigidBody::onDisable() { changed(); }

void RigidBody::changed() {
    Collider* own = collider();
    // With no collider in a world there is no body to rebuild; the new values simply stay in the
    // fields.
    if (!own || !own->isInWorld()) return;
    own->shapeChanged();
}

// A rebuild can replace the body, so callers fetch the pointer anew for each operation and must
// not keep it.
btRigidBody* RigidBody::liveBody() const {
    Collider* own = collider();
    if (!own || !own->isInWorld()) return nullptr;
    PhysicsWorld::of(world()).buildPending();
    return rigidOf(PhysicsWorld::bodyOf(*own));
}

void RigidBody::setMass(float mass) {
    // Bullet treats a mass of zero as a static body, so the old mass is kept instead.
    if (mass <= 0.0f) {
        log::warn("RigidBody on '{}': mass {} is not positive; kept {}", object().name(), mass, m_mass);
        return;
    }
    m_mass = mass;
    changed();
}

void RigidBody::setKinematic(bool kinematic) {
    // Setting the same value again costs no rebuild.
    if (m_kinematic == kinematic) return;
    m_kinematic = kinematic;
    changed();
}

void RigidBody::setUseGravity(bool useGravity) {
    m_useGravity = useGravity;
    changed();
}

void RigidBody::setDrag(float linear, float angular) {
    // Bullet's damping is a fraction from 0 to 1: setDrag(1.5f, -0.2f) stores 1 and 0.
    m_linearDrag = std::clamp(linear, 0.0f, 1.0f);
    m_angularDrag = std::clamp(angular, 0.0f, 1.0f);
    changed();
}

void RigidBody::setFreezeRotation(bool x, bool y, bool z) {
    m_freeze = glm::bvec3(x, y, z);
    changed();
}

glm::vec3 RigidBody::velocity() const {
    const btRigidBody* body = liveBody();
    return body ? toGlm(body->getLinearVelocity()) : m_velocity;
}

void RigidBody::setVelocity(const glm::vec3& velocity) {
    // Stored before liveBody() runs, since that call may rebuild the body and carry this field
    // over.
    m_velocity = velocity;
    if (btRigidBody* body = liveBody()) {
        body->setLinearVelocity(toBt(velocity));
        // Setting a velocity does not wake a sleeping Bullet body, and a sleeping body is not
        // moved.
        body->activate(true);
    }
}

glm::vec3 RigidBody::angularVelocity() const {
    const btRigidBody* body = liveBody();
    return body ? toGlm(body->getAngularVelocity()) : m_angularVelocity;
}

void RigidBody::setAngularVelocity(const glm::vec3& velocity) {
    // With x and z frozen, (1, 2, 3) becomes (0, 2, 0).
    m_angularVelocity = glm::vec3(m_freeze.x ? 0.0f : velocity.x, m_freeze.y ? 0.0f : velocity.y,
                                  m_freeze.z ? 0.0f : velocity.z);
    if (btRigidBody* body = liveBody()) {
        body->setAngularVelocity(toBt(m_angularVelocity));
        body->activate(true);
    }
}

void RigidBody::addForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* body = liveBody();
    // Unlike a velocity, a force is not remembered: without a body, or on a kinematic one, it is
    // dropped silently.
    if (!body || m_kinematic) return;
    body->activate(true);
    const btVector3 f = toBt(force);
    switch (mode) {
    case ForceMode::Force: body->applyCentralForce(f); break;
    // Bullet divides by the mass again: 3 m/s² on a mass of 2 is applied as 6 N and yields 3.
    case ForceMode::Acceleration: body->applyCentralForce(f * m_mass); break;
    case ForceMode::Impulse: body->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: body->setLinearVelocity(body->getLinearVelocity() + f); break;
    }
}

void RigidBody::addTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* body = liveBody();
    if (!body || m_kinematic) return;
    body->activate(true);
    const btVector3 t = toBt(torque);
    switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: body->applyTorque(t); break;
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: body->applyTorqueImpulse(t); break;
    }
}

bool RigidBody::isAwake() const {
    const btRigidBody* body = liveBody();
    // A body that does not exist counts as not awake.
    return body && body->isActive();
}

void RigidBody::wakeUp() {
    if (btRigidBody* body = liveBody()) body->activate(true);
}

} // namespace dw
