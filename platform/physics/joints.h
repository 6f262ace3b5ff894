#pragma once

#include <glm/vec3.hpp>

#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class btTypedConstraint;

namespace dw {

class PhysicsWorld;
class RigidBody;

// Ties the rigid body on this object to connectedBody, or to the world when that is empty.
// Set the fields before the joint is enabled; setters after that rebuild the joint from the
// bodies' poses at the time.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    RigidBody* connectedBody() const { return m_connected.get(); }
    void setConnectedBody(RigidBody* body);
    // The joint's point in this object's local space.
    const glm::vec3& anchor() const { return m_anchor; }
    void setAnchor(const glm::vec3& anchor);
    // Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return m_enableCollision; }
    void setEnableCollision(bool enable);

    bool isBuilt() const { return m_constraint != nullptr; }

protected:
    void onEnable() override;
    void onDisable() override;
    void changed();
    btTypedConstraint* constraint() const { return m_constraint.get(); }

private:
    friend class PhysicsWorld;
    // Built from the bodies' current Bullet poses; nullptr when a body is missing.
    virtual std::unique_ptr<btTypedConstraint> buildConstraint() const = 0;

    Ref<RigidBody> m_connected;
    glm::vec3 m_anchor{0.0f};
    bool m_enableCollision = false;
    Ref<PhysicsWorld> m_physics;
    std::unique_ptr<btTypedConstraint> m_constraint;
};

// Holds the two bodies at the relative pose they had when it was built.
class FixedJoint : public Joint {
private:
    std::unique_ptr<btTypedConstraint> buildConstraint() const override;
};

// Lets the bodies turn about one axis through the anchor (this object's local axis).
class HingeJoint : public Joint {
public:
    const glm::vec3& axis() const { return m_axis; }
    void setAxis(const glm::vec3& axis);
    // Angle limits in degrees, relative to the pose at build time.
    void setLimits(float minDegrees, float maxDegrees);
    void clearLimits();
    // A spring about the axis that pulls the hinge back to the angle it was built at: stiffness
    // in newton metres per radian, damping as a share of the swing lost per second. Off unless
    // switched on; the values are this engine's defaults.
    bool useSpring() const { return m_useSpring; }
    void setUseSpring(bool use);
    void setSpring(float stiffness, float damping);
    // The hinge's current angle in degrees, 0 when not built.
    float angle() const;

private:
    std::unique_ptr<btTypedConstraint> buildConstraint() const override;

    glm::vec3 m_axis{1.0f, 0.0f, 0.0f};
    bool m_useSpring = false;
    float m_stiffness = 20.0f;
    float m_damping = 0.5f;
    bool m_useLimits = false;
    float m_minDegrees = 0.0f;
    float m_maxDegrees = 0.0f;
};

} // namespace dw
