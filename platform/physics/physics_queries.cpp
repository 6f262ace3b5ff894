/*
 * Answers ray, sphere sweep and sphere overlap queries against the colliders in the Bullet world.
 * Each query rejects unusable input, calls buildPending so that newly registered or changed
 * colliders take part, and runs a Bullet test with a callback that applies the QueryFilter. Hits
 * are traced back to colliders through the user pointer that PhysicsWorld::rebuild sets on each
 * Bullet object. Poses are not pushed here; that is the work of syncTransforms.
 */
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace dw {

using namespace physics_detail;

namespace {

const Collider* colliderOf(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return static_cast<const Collider*>(object->getUserPointer());
}

// Shared by the three callbacks. An object without a collider in its user pointer is passed over.
bool accepts(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    const Collider* collider = colliderOf(proxy);
    return collider && PhysicsWorld::acceptsForQuery(*collider, filter);
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const QueryFilter& f)
        : ClosestRayResultCallback(from, to), filter(f) {}
    // Replaces Bullet's group and mask test, so the query filter alone decides what the ray can
    // meet.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accepts(proxy, filter); }
    // Held by reference, so the callback must not outlive the caller's filter.
    const QueryFilter& filter;
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const QueryFilter& f)
        : ClosestConvexResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accepts(proxy, filter); }
    const QueryFilter& filter;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    explicit OverlapCallback(const QueryFilter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return accepts(proxy, filter); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports near points that do not touch yet; those have a positive distance
        // and do not count as overlap.
        if (point.getDistance() > 0) return 0;
        // The probe may be on either side, so both are looked at. Its user pointer is null, which
        // drops it, and the search keeps a collider with many contact points from being listed
        // twice.
        for (const btCollisionObjectWrapper* side : {a, b}) {
            auto* collider = static_cast<Collider*>(side->getCollisionObject()->getUserPointer());
            if (collider && std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
        }
        return 0;
    }
    const QueryFilter& filter;
    std::vector<Collider*> found;
};

} // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, const QueryFilter& filter) {
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN distance is rejected along with zero and
    // negative ones.
    if (length < 1e-6f || !(maxDistance > 0.0f)) return std::nullopt;
    buildPending();
    const glm::vec3 unit = direction / length;
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + unit * maxDistance);
    RayCallback callback(from, to, filter);
    collisionWorld().rayTest(from, to, callback);
    if (!callback.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.collider = static_cast<Collider*>(callback.m_collisionObject->getUserPointer());
    hit.point = toGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(toGlm(callback.m_hitNormalWorld));
    // The fraction is measured along a segment maxDistance long: 0.25 of a 20 m ray is 5 m,
    // whatever the length of the direction passed in.
    hit.distance = static_cast<float>(callback.m_closestHitFraction) * maxDistance;
    return hit;
}

std::optional<RaycastHit> PhysicsWorld::sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                                   float maxDistance, const QueryFilter& filter) {
    const float length = glm::length(direction);
    if (length < 1e-6f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return std::nullopt;
    buildPending();
    const glm::vec3 unit = direction / length;
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + unit * maxDistance);
    btSphereShape sphere(radius);
    SweepCallback callback(from, to, filter);
    collisionWorld().convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                     btTransform(btQuaternion::getIdentity(), to), callback);
    if (!callback.hasHit()) return std::nullopt;
    RaycastHit hit;
    hit.collider = static_cast<Collider*>(const_cast<btCollisionObject*>(callback.m_hitCollisionObject)->getUserPointer());
    hit.point = toGlm(callback.m_hitPointWorld);
    glm::vec3 normal = toGlm(callback.m_hitNormalWorld);
    // The reported normal should face against the sweep, so one that points along it is turned
    // round.
    if (glm::dot(normal, unit) > 0.0f) normal = -normal;
    // A normal of zero length cannot be normalized; the reverse of the sweep direction takes its
    // place.
    hit.normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : -unit;
    // This is how far the sphere's centre travels before touching, not the distance from the
    // origin to the contact point.
    hit.distance = static_cast<float>(callback.m_closestHitFraction) * maxDistance;
    return hit;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, const QueryFilter& filter) {
    if (!(radius > 0.0f)) return {};
    buildPending();
    btSphereShape sphere(radius);
    // A temporary object that is never added to the world; contactTest only needs its shape and
    // pose.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    OverlapCallback callback(filter);
    collisionWorld().contactTest(&probe, callback);
    std::vector<Collider*> found;
    // Walking m_colliders returns the results in registration order instead of the order in which
    // Bullet found the contacts.
    for (Collider* collider : m_colliders) {
        if (std::find(callback.found.begin(), callback.found.end(), collider) != callback.found.end()) {
            found.push_back(collider);
        }
    }
    return found;
}

} // namespace dw
