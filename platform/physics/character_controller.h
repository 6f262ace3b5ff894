#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

#include "platform/physics/primitive_colliders.h"

namespace dw {

// A walking capsule for the player (and anything else that walks rather than tumbles). move()
// sweeps the capsule through solid colliders and slides along what it meets instead of passing
// through or bouncing; the caller supplies gravity as part of the motion. The capsule is an
// ordinary collider too: triggers sense it and rays hit it. Leave a RigidBody off its object.
class CharacterController : public CapsuleCollider {
public:
    enum Contact : std::uint8_t { kNone = 0, kSides = 1, kAbove = 2, kBelow = 4 };

    // Moves the object by motion (metres), stopping short of solids and sliding along them.
    // Returns which sides touched something (a mask of Contact).
    std::uint8_t move(const glm::vec3& motion);
    // The last move ended standing on a surface no steeper than the slope limit.
    bool isGrounded() const { return m_grounded; }
    std::uint8_t lastContacts() const { return m_contacts; }

    // Surfaces steeper than this (degrees) count as walls.
    float slopeLimit() const { return m_slopeLimit; }
    void setSlopeLimit(float degrees) { m_slopeLimit = degrees; }
    // Gap kept between the capsule and what it touches.
    float skinWidth() const { return m_skinWidth; }
    void setSkinWidth(float width) { m_skinWidth = width; }

private:
    // One phase of a move: sweeps and slides up to a few times, returns the new position.
    // The level phase climbs walkable slopes at full speed and does not climb walls; the
    // vertical phase stops on walkable ground instead of sliding down it.
    glm::vec3 slide(glm::vec3 position, glm::vec3 motion, bool vertical);
    // Pushes the capsule out of solids it overlaps (spawned inside something, or a collider that
    // moved into it); sweeps cannot move a capsule that starts inside.
    glm::vec3 recover(glm::vec3 position);

    float m_slopeLimit = 45.0f;
    float m_skinWidth = 0.02f;
    bool m_grounded = false;
    glm::vec3 m_groundNormal{0.0f, 1.0f, 0.0f};  // of the floor the last move ended on
    bool m_mayOverlap = true;  // before the first move, or after a sweep that started touching
    std::uint8_t m_contacts = kNone;
};

} // namespace dw
