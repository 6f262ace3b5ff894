/*
 * Builds the ground in two stages: random draws fix a plan of two land masses, hills and a noise
 * table, and after that height is a pure function of position. For a point, each land mass gives
 * its distance in from the shore, which a cross-section turns into sea floor, beach or plateau.
 * Hills and noise are added only behind the beach, the higher of the two masses wins, and the
 * grid's border is pressed down under the sea. The last step samples this on a regular grid.
 */
#include "tools/island/terrain_shaper.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dw::island {
namespace {

constexpr float kBeachWidth = 12.0f;   // metres of sand from the waterline inland
constexpr float kBeachSlope = 0.12f;   // rise per metre on the sand: 1.44 m at its top
constexpr float kInlandRise = 35.0f;   // metres over which the sand climbs to the plateau
constexpr float kSeaFloor = -7.0f;
constexpr float kShelfWidth = 45.0f;   // metres from the waterline to the deep sea floor
constexpr float kBorderWidth = 30.0f;
constexpr float kNoiseCell = 25.0f;
constexpr float kNoiseHeight = 0.9f;

// Eases from 0 to 1 with no slope at either end, so the pieces joined with it show no crease. A
// quarter of the way gives about 0.16, halfway 0.5. The edges must differ.
float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

LandMass drawLandMass(Random& random, glm::vec2 centre, float radius, float plateau) {
    LandMass land{centre, radius, plateau, {}, {}};
    for (std::size_t i = 0; i < land.wobbleAmplitude.size(); ++i) {
        land.wobbleAmplitude[i] = random.range(0.03f, 0.09f);
        land.wobblePhase[i] = random.range(0.0f, 2.0f * std::numbers::pi_v<float>);
    }
    return land;
}

// The profile across one shore: sea floor, the shelf, the beach, the rise to the plateau.
float profile(float inland, float plateau) {
    if (inland < 0.0f) {
        // Halfway down the shelf, 22.5 m out, t is 0.5 and the depth is already -5.25 m; from 45 m
        // on it stays at -7.
        const float t = std::min(-inland / kShelfWidth, 1.0f);
        return kSeaFloor * t * (2.0f - t);  // steepest at the waterline, flat on the deep floor
    }
    if (inland < kBeachWidth) return inland * kBeachSlope;
    const float beachTop = kBeachWidth * kBeachSlope;
    // Starts at the beach's own top height, so the two pieces meet without a step. With a plateau
    // of 5 m, a point 29.5 m inland is halfway up: 1.44 + 3.56 * 0.5 = 3.22 m.
    return beachTop + (plateau - beachTop) * smoothstep(kBeachWidth, kBeachWidth + kInlandRise, inland);
}

// Blends the four table values around p, so the result stays within their range of -1 to 1. The
// point (60, 30) falls in cell (2, 1), with eased weights of about 0.35 and 0.10.
float latticeNoise(const TerrainPlan& plan, glm::vec2 p) {
    // Stopping just short of the last node keeps i + 1 and j + 1 inside the table.
    const float gx = std::clamp(p.x / kNoiseCell, 0.0f, static_cast<float>(plan.noiseSide - 1) - 0.001f);
    const float gz = std::clamp(p.y / kNoiseCell, 0.0f, static_cast<float>(plan.noiseSide - 1) - 0.001f);
    const int i = static_cast<int>(gx);
    const int j = static_cast<int>(gz);
    const float fx = smoothstep(0.0f, 1.0f, gx - static_cast<float>(i));
    const float fz = smoothstep(0.0f, 1.0f, gz - static_cast<float>(j));
    auto at = [&](int a, int b) { return plan.noise[static_cast<std::size_t>(b * plan.noiseSide + a)]; };
    const float near = at(i, j) + (at(i + 1, j) - at(i, j)) * fx;
    const float far = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fx;
    return near + (far - near) * fz;
}

} // namespace

// Positive on land, 0 on the shoreline and negative at sea, measured along the ray from the centre
// and not to the nearest shore. With radius 112 and wobble 1.05, a point 100 m out is 17.6 m
// inland.
float LandMass::inland(glm::vec2 p) const {
    const glm::vec2 offset = p - centre;
    const float angle = std::atan2(offset.y, offset.x);
    float wobble = 1.0f;
    for (std::size_t i = 0; i < wobbleAmplitude.size(); ++i) {
        // Whole numbers of waves per turn make the outline close where the angle jumps from pi to
        // -pi.
        wobble += wobbleAmplitude[i] * std::sin(static_cast<float>(i + 2) * angle + wobblePhase[i]);
    }
    return radius * wobble - glm::length(offset);
}

float TerrainPlan::heightAt(glm::vec2 p) const {
    const float mainInland = island.inland(p);
    float main = profile(mainInland, island.plateau);
    // Zero up to the top of the beach and full 30 m further in, so hills and noise leave the sand
    // and the sea floor as profile made them.
    const float inlandMask = smoothstep(kBeachWidth, kBeachWidth + 30.0f, mainInland);
    for (const Hill& hill : hills) {
        const glm::vec2 d = p - hill.centre;
        // One spread away from its centre a hill keeps about 61% of its height.
        main += inlandMask * hill.height * std::exp(-glm::dot(d, d) / (2.0f * hill.spread * hill.spread));
    }
    main += inlandMask * kNoiseHeight * latticeNoise(*this, p);

    const float isletInland = islet.inland(p);
    float small = profile(isletInland, islet.plateau);
    small += smoothstep(kBeachWidth, kBeachWidth + 15.0f, isletInland) * 0.5f * kNoiseHeight * latticeNoise(*this, p);

    const float height = std::max(main, small);
    const float toEdge = std::min({p.x, p.y, kSize - p.x, kSize - p.y});
    const float open = smoothstep(0.0f, kBorderWidth, toEdge);  // 0 at the grid's edge
    // At the edge the ground is at kBorderDepth or lower, and from 30 m in it is untouched. The
    // min lets the border lower the ground but never raise it.
    return std::min(height, kBorderDepth + (height - kBorderDepth) * open);
}

TerrainPlan planTerrain(Random& random) {
    TerrainPlan plan;
    plan.island = drawLandMass(random, {random.range(232.0f, 248.0f), random.range(222.0f, 238.0f)},
                               random.range(108.0f, 118.0f), random.range(4.0f, 6.0f));
    plan.islet = drawLandMass(random, {random.range(88.0f, 98.0f), random.range(96.0f, 106.0f)},
                              random.range(30.0f, 34.0f), random.range(2.6f, 3.4f));
    // The upper end is left out, so there are 3 to 5 hills.
    const int hillCount = random.range(3, 6);
    for (int i = 0; i < hillCount; ++i) {
        const float angle = random.range(0.0f, 2.0f * std::numbers::pi_v<float>);
        const float distance = random.range(0.0f, 0.55f) * plan.island.radius;
        plan.hills.push_back({plan.island.centre + distance * glm::vec2(std::cos(angle), std::sin(angle)),
                              random.range(8.0f, 20.0f), random.range(16.0f, 28.0f)});
    }
    // The division rounds down, so one extra node closes the last full cell and another covers a
    // remainder: a 110 m side would get 6 nodes, reaching 125 m.
    plan.noiseSide = static_cast<int>(TerrainPlan::kSize / kNoiseCell) + 2;
    plan.noise.resize(static_cast<std::size_t>(plan.noiseSide * plan.noiseSide));
    for (float& value : plan.noise) value = random.range(-1.0f, 1.0f);
    return plan;
}

HeightField shapeTerrain(const TerrainPlan& plan) {
    const int n = TerrainPlan::kResolution;
    // n samples span n - 1 gaps, which puts the last one exactly on the far edge.
    const float spacing = TerrainPlan::kSize / static_cast<float>(n - 1);
    std::vector<float> heights(static_cast<std::size_t>(n * n));
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            heights[static_cast<std::size_t>(j * n + i)] = plan.heightAt({static_cast<float>(i) * spacing, static_cast<float>(j) * spacing});
        }
    }
    // The origin at 0, 0 makes plan and field coordinates the same, which the mission and object
    // placement rely on when they mix the two.
    return HeightField(n, TerrainPlan::kSize, 0.0f, 0.0f, std::move(heights));
}

} // namespace dw::island
