#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "platform/engine/ref.h"

namespace dw {
class SceneObject;
class World;
}

namespace dw::fps {

struct ScanHit {
    Ref<SceneObject> target;  // the object whose collider was hit
    glm::vec3 point{0.0f};
    float distance = 0.0f;
};

// Finds what a swing or a shot hits. `ignore` is the attacker: nothing at or below it is hit.
class HitScanner {
public:
    virtual ~HitScanner() = default;
    // The nearest target within reach inside a cone in front of origin along direction.
    virtual std::optional<ScanHit> melee(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                         float reach, const SceneObject* ignore) = 0;
    // The first target along the ray from origin, up to range.
    virtual std::optional<ScanHit> ray(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                       float range, const SceneObject* ignore) = 0;
};

// Scans the active HitVolume spheres of the world. A melee cone has a half-angle of
// meleeHalfAngle degrees; a target whose sphere holds the origin is always in front.
class VolumeScanner : public HitScanner {
public:
    float meleeHalfAngle = 60.0f;

    std::optional<ScanHit> melee(World& world, const glm::vec3& origin, const glm::vec3& direction, float reach,
                                 const SceneObject* ignore) override;
    std::optional<ScanHit> ray(World& world, const glm::vec3& origin, const glm::vec3& direction, float range,
                               const SceneObject* ignore) override;
};

} // namespace dw::fps
