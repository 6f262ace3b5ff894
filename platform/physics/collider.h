#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class btCollisionObject;

namespace dw {

class PhysicsWorld;
class RigidBody;
namespace physics_detail {
struct BuiltShape;
}

// The solid (or, as a trigger, the sensing) shape of a scene object. It takes part in the
// object's physics world while it is enabled and its object is shown; hiding, disabling or
// destroying it ends its contacts (with exit calls) and it stops colliding.
// Without an enabled RigidBody on the same object a collider is static: it follows its object
// when game code moves it, and nothing pushes it. The object's scale is taken when the collider
// joins the world (and again after a shape setter); later scale changes are not followed.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // Offset of the shape's centre from the object's origin, in the object's local space.
    const glm::vec3& center() const { return m_center; }
    void setCenter(const glm::vec3& center);

    // A trigger senses overlaps (enter/exit to TriggerReceivers) and pushes nothing.
    bool isTrigger() const { return m_isTrigger; }
    void setTrigger(bool trigger);

    // Layer 0..31, used by ray and shape queries to choose what they may hit.
    int layer() const { return m_layer; }
    void setLayer(int layer);

    // The enabled rigid body on the same object, if any.
    RigidBody* attachedRigidBody() const;
    // True while the collider is part of a physics world.
    bool isInWorld() const { return m_physics.get() != nullptr; }

protected:
    void onEnable() override;
    void onDisable() override;
    // A shape parameter changed: the shape is rebuilt before the next step or query.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    friend class CharacterController;
    friend class RigidBody;
    // The Bullet shape for the object's current scale; nullptr (after logging why) when the
    // parameters make no shape.
    virtual std::unique_ptr<physics_detail::BuiltShape> buildShape(const glm::vec3& scale) const = 0;
    // Static meshes and height fields cannot move as dynamic bodies.
    virtual bool concave() const { return false; }
    // Terrain: solid to everything that moves, unseen by triggers.
    virtual bool terrain() const { return false; }

    glm::vec3 m_center{0.0f};
    bool m_isTrigger = false;
    int m_layer = 0;

    // Owned here, managed by the physics world while registered.
    Ref<PhysicsWorld> m_physics;
    std::uint64_t m_serial = 0;  // registration order: the tie-break that keeps runs identical
    bool m_needsRebuild = true;
    std::unique_ptr<physics_detail::BuiltShape> m_built;
    std::unique_ptr<btCollisionObject> m_body;
    glm::vec3 m_shapeOffset{0.0f};  // shape origin from the object origin, scaled, object axes
    glm::mat4 m_lastPose{0.0f};     // object pose last pushed to Bullet
    std::uint64_t m_poseVersion = 0;  // the object's transform version m_lastPose was taken at
    Ref<RigidBody> m_rigidBody;     // the body the collision object was built for
};

} // namespace dw
