/*
 * Serves swings and shots through one cast against the physics world, a shot being a cast of
 * radius 0. The cast steps past colliders the attacker carries and returns the first one that is
 * not its own. Without a physics world, or with a zero direction, it finds nothing.
 */
#include "platform/kits/fps/physics_scanner.h"

#include <glm/geometric.hpp>

#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace dw::fps {

namespace {

// The attacker's own collider is filtered out; a hit on anything else it carries (a weapon's
// collider) is dropped and the cast repeated from just beyond, a few times at most.
constexpr int kMaxSkips = 4;
// Without this step the repeated cast would start on the surface just hit and could report it
// again.
constexpr float kPastHit = 0.01f;

bool ownedBy(const Collider& collider, const SceneObject* ignore) {
    const SceneObject& o = collider.object();
    return ignore && (&o == ignore || o.isChildOf(*ignore));
}

} // namespace

std::optional<ScanHit> PhysicsScanner::melee(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                             float reach, const SceneObject* ignore) {
    return cast(world, origin, direction, reach, swingRadius, ignore);
}

std::optional<ScanHit> PhysicsScanner::ray(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                           float range, const SceneObject* ignore) {
    return cast(world, origin, direction, range, 0.0f, ignore);
}

std::optional<ScanHit> PhysicsScanner::cast(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                            float distance, float radius, const SceneObject* ignore) {
    PhysicsWorld* physics = PhysicsWorld::find(world);
    if (!physics || glm::length(direction) <= 0.0f) return std::nullopt;
    const glm::vec3 dir = glm::normalize(direction);
    QueryFilter filter;
    // This covers one collider on the attacker's own object; those on its children are left to
    // ownedBy below.
    filter.ignore = ignore ? ignore->getComponent<Collider>() : nullptr;
    float travelled = 0.0f;
    // Four skips allow five casts in all, fewer once the steps have used up the distance.
    for (int attempt = 0; attempt <= kMaxSkips && travelled <= distance; ++attempt) {
        const glm::vec3 from = origin + dir * travelled;
        const float left = distance - travelled;
        const std::optional<RaycastHit> hit = radius > 0.0f ? physics->sphereCast(from, radius, dir, left, filter)
                                                            : physics->raycast(from, dir, left, filter);
        if (!hit || !hit->collider) return std::nullopt;
        if (!ownedBy(*hit->collider, ignore)) {
            // The distance is counted from the first origin: a carried collider at 0.4 moves the
            // start to 0.41, and a hit 1.2 further on is reported at 1.61.
            return ScanHit{hit->collider->object().ref(), hit->point, travelled + hit->distance};
        }
        travelled += hit->distance + kPastHit;
    }
    return std::nullopt;
}

} // namespace dw::fps
