/*
 * Finds what an attack strikes by testing the world's active HitVolume spheres one by one and
 * keeping the nearest that qualifies; scenery without a volume blocks nothing. A melee scan judges
 * a sphere by the distance to its surface and the angle to its centre, while a ray scan solves for
 * where the line enters it. Both normalize the direction first, so its length does not matter.
 */
#include "platform/kits/fps/hit_scanner.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/engine/world.h"
#include "platform/kits/fps/hit_volume.h"

namespace dw::fps {

namespace {

bool ignored(const SceneObject& candidate, const SceneObject* ignore) {
    return ignore && (&candidate == ignore || candidate.isChildOf(*ignore));
}

// A zero vector falls back to +z instead of dividing by zero.
glm::vec3 unit(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0, 0, 1);
}

} // namespace

std::optional<ScanHit> VolumeScanner::melee(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                            float reach, const SceneObject* ignore) {
    const glm::vec3 dir = unit(direction);
    const float minCos = std::cos(glm::radians(meleeHalfAngle));
    std::optional<ScanHit> best;
    for (HitVolume* volume : world.findComponents<HitVolume>()) {
        if (!volume->isActiveAndEnabled() || ignored(volume->object(), ignore)) continue;
        const glm::vec3 toCenter = volume->center() - origin;
        const float centerDistance = glm::length(toCenter);
        // Reach is measured to the surface: a sphere of radius 0.5 centred 2.2 away is 1.7 away
        // and within a reach of 2.
        const float surface = std::max(0.0f, centerDistance - volume->radius);
        if (surface > reach) continue;
        const bool inside = centerDistance <= volume->radius;
        // A cosine shrinks as its angle grows, so a smaller value lies outside the cone; 60
        // degrees gives 0.5. Testing inside first also avoids a division by zero when the origin
        // is at the centre.
        if (!inside && glm::dot(toCenter / centerDistance, dir) < minCos) continue;
        if (best && surface >= best->distance) continue;
        const glm::vec3 point = inside ? origin : origin + (toCenter / centerDistance) * surface;
        best = ScanHit{volume->object().ref(), point, surface};
    }
    return best;
}

std::optional<ScanHit> VolumeScanner::ray(World& world, const glm::vec3& origin, const glm::vec3& direction,
                                          float range, const SceneObject* ignore) {
    const glm::vec3 dir = unit(direction);
    std::optional<ScanHit> best;
    for (HitVolume* volume : world.findComponents<HitVolume>()) {
        if (!volume->isActiveAndEnabled() || ignored(volume->object(), ignore)) continue;
        // Nearest t >= 0 with |origin + t dir - center| = radius.
        const glm::vec3 oc = origin - volume->center();
        // As dir has length 1, the equation reduces to t * t + 2bt + c = 0. A sphere of radius 1
        // centred 5 ahead gives b = -5, c = 24, disc = 1 and t = 4.
        const float b = glm::dot(oc, dir);
        const float c = glm::dot(oc, oc) - volume->radius * volume->radius;
        const float disc = b * b - c;
        if (disc < 0.0f) continue;
        const float root = std::sqrt(disc);
        float t = -b - root;
        if (t < 0.0f) t = -b + root;
        if (t < 0.0f || t > range) continue;
        if (c <= 0.0f) t = 0.0f;  // the ray starts inside the sphere
        if (best && t >= best->distance) continue;
        best = ScanHit{volume->object().ref(), origin + dir * t, t};
    }
    return best;
}

} // namespace dw::fps
