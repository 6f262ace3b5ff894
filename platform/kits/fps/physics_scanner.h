#pragma once

#include "platform/kits/fps/hit_scanner.h"

namespace dw::fps {

// Finds hits among the physics colliders: a ray for shots, a sphere swept along the view for
// swings (swingRadius wide). Triggers are never hit, and neither is any collider at or below the
// attacker.
class PhysicsScanner : public HitScanner {
public:
    float swingRadius = 0.35f;

    std::optional<ScanHit> melee(World& world, const glm::vec3& origin, const glm::vec3& direction, float reach,
                                 const SceneObject* ignore) override;
    std::optional<ScanHit> ray(World& world, const glm::vec3& origin, const glm::vec3& direction, float range,
                               const SceneObject* ignore) override;

private:
    std::optional<ScanHit> cast(World& world, const glm::vec3& origin, const glm::vec3& direction, float distance,
                                float radius, const SceneObject* ignore);
};

} // namespace dw::fps
