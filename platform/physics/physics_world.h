#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/world.h"

class btCollisionObject;
class btCollisionWorld;

namespace dw {

class Collider;
class Joint;
class TriggerTracker;

struct RaycastHit {
    Collider* collider = nullptr;  // valid until that collider leaves the world; do not keep it
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// What a query may hit.
struct QueryFilter {
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;
    std::uint32_t layerMask = kAllLayers;  // bit n: colliders on layer n
    bool hitTriggers = false;
    const Collider* ignore = nullptr;      // e.g. the caster's own collider
};

// The physics of one dw::World: every enabled collider, rigid body and joint of its shown
// objects, stepped at the world's fixed rate (50 Hz) inside the frame loop. One fixed step:
// colliders without a dynamic body take their objects' poses, the simulation advances, dynamic
// bodies write their poses back to their objects, and the trigger contacts that began or ended
// are reported. The same inputs in the same order give the same results, run after run.
//
// Triggers sense every other collider (static ones too, so a fixed pickup zone notices the
// player's walker) except height fields. Static and kinematic colliders do not collide with each
// other: only dynamic bodies are pushed.
//
// It lives as a component on a root object "PhysicsWorld" that survives scene loads, created by
// of() when a collider or joint first needs it (or earlier, by calling of() to set gravity).
class PhysicsWorld : public Component {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The world's physics, created on first use.
    static PhysicsWorld& of(World& world);
    // The world's physics if it exists yet.
    static PhysicsWorld* find(World& world);

    void setGravity(const glm::vec3& gravity);
    glm::vec3 gravity() const;

    // One fixed step; the world's fixed-step hook calls this.
    void simulate(float fixedDeltaTime);
    std::uint64_t stepCount() const { return m_stepCount; }

    // Nearest hit along a ray (direction need not be unit length).
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      const QueryFilter& filter = {});
    // Nearest hit of a sphere swept along a ray; distance is how far its centre travelled.
    std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance, const QueryFilter& filter = {});
    // Colliders touching the sphere, in the order they joined the world.
    std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter = {});

    // Queries see colliders as of the last fixed step; this takes the objects' poses now.
    void syncTransforms();

    std::size_t colliderCount() const { return m_colliders.size(); }

    // For the physics components.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addJoint(Joint& joint);
    void removeJoint(Joint& joint);
    void markDirty() { m_dirty = true; }
    // Builds what changed since the last step: shapes, bodies, joints.
    void buildPending();
    static btCollisionObject* bodyOf(const Collider& collider);
    btCollisionWorld& collisionWorld();
    // Pushes one collider's object pose to Bullet now (the character controller after a move).
    void pushPose(Collider& collider);
    static bool acceptsForQuery(const Collider& collider, const QueryFilter& filter);

protected:
    void onDestroy() override;

private:
    struct Bullet;

    void attach(World& world);
    void rebuild(Collider& collider);
    void releaseBody(Collider& collider);
    void removeConstraints();
    void buildConstraints();
    void pushPoses();
    void writeBackDynamicBodies();
    void detachEverything();

    std::unique_ptr<Bullet> m_bullet;
    std::vector<Collider*> m_colliders;  // registration order; each removes itself when it leaves
    std::vector<Joint*> m_joints;
    std::unique_ptr<TriggerTracker> m_triggers;
    std::uint64_t m_nextSerial = 1;
    std::uint64_t m_stepCount = 0;
    bool m_dirty = false;
    World::HookId m_hook = 0;
};

} // namespace dw
