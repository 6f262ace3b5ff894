/*
 * Keeps a collider's settings and its place in the physics world in step. Enabling registers it
 * and disabling removes it, while setters that affect the shape only mark it for rebuilding, so
 * several changes in a row need not each build a shape.
 */
#include "platform/physics/collider.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/built_shape.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

namespace dw {

Collider::Collider() = default;

// The physics world lets go of the Bullet objects in onDisable; what is left here is never in a
// Bullet world.
Collider::~Collider() = default;

void Collider::setCenter(const glm::vec3& center) {
    m_center = center;
    shapeChanged();
}

void Collider::setTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    m_isTrigger = trigger;
    shapeChanged();
}

void Collider::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log::warn("Collider on '{}': layer {} is outside 0..31; kept {}", object().name(), layer, m_layer);
        return;
    }
    // Stored without shapeChanged(), as the layer is no part of the shape.
    m_layer = layer;
}

RigidBody* Collider::attachedRigidBody() const {
    RigidBody* body = object().getComponent<RigidBody>();
    return body && body->enabled() && !body->isDestroyPending() ? body : nullptr;
}

void Collider::onEnable() { PhysicsWorld::of(world()).addCollider(*this); }

void Collider::onDisable() {
    if (PhysicsWorld* physics = m_physics.get()) physics->removeCollider(*this);
}

void Collider::shapeChanged() {
    // Set even outside a world, so a change made while disabled is still on record when the
    // collider joins one.
    m_needsRebuild = true;
    if (PhysicsWorld* physics = m_physics.get()) physics->markDirty();
}

} // namespace dw
