#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/component.h"

class btRigidBody;

namespace dw {

class Collider;

enum class ForceMode {
    Force,           // newtons, spread over the next step
    Acceleration,    // metres per second squared, whatever the mass
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, whatever the mass
};

// Makes the collider on the same object move. A dynamic body is moved by the simulation and
// writes its pose back to the object after every fixed step; a kinematic body follows its object
// (game code moves it) and pushes dynamic bodies out of its way.
class RigidBody : public Component {
public:
    float mass() const { return m_mass; }
    void setMass(float mass);
    bool isKinematic() const { return m_kinematic; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return m_useGravity; }
    void setUseGravity(bool useGravity);
    // Linear and angular damping per second.
    void setDrag(float linear, float angular);
    // Frozen axes of rotation (world axes): the body never turns about them.
    void setFreezeRotation(bool x, bool y, bool z);
    glm::bvec3 freezeRotation() const { return m_freeze; }

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& velocity);

    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addImpulse(const glm::vec3& impulse) { addForce(impulse, ForceMode::Impulse); }
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // False while the body rests and the simulation skips it.
    bool isAwake() const;
    void wakeUp();

    // The collider this body moves (the first collider of its object), if any.
    Collider* collider() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    // The Bullet body, after building any pending changes; nullptr without a collider in a world.
    btRigidBody* liveBody() const;
    void changed();

    float m_mass = 1.0f;
    bool m_kinematic = false;
    bool m_useGravity = true;
    float m_linearDrag = 0.0f;
    float m_angularDrag = 0.05f;
    glm::bvec3 m_freeze{false};
    // Kept while no Bullet body exists, and carried over when the body is rebuilt.
    glm::vec3 m_velocity{0.0f};
    glm::vec3 m_angularVelocity{0.0f};
};

} // namespace dw
