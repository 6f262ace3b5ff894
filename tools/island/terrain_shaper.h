#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <vector>

#include "platform/engine/random.h"
#include "scenes/layout/height_field.h"

namespace dw::island {

// One land mass: a wobbly disc whose shore lies radius metres (times the wobble) from the
// centre, rising from a beach to a plateau.
struct LandMass {
    glm::vec2 centre{0.0f};
    float radius = 0.0f;
    float plateau = 0.0f;  // height of the inland ground before hills
    std::array<float, 3> wobbleAmplitude{};
    std::array<float, 3> wobblePhase{};

    // Metres from the shore, positive inland, negative out at sea.
    float inland(glm::vec2 p) const;
};

struct Hill {
    glm::vec2 centre{0.0f};
    float height = 0.0f;
    float spread = 0.0f;
};

// The shape of the whole map, drawn from the random numbers once and then sampled.
struct TerrainPlan {
    static constexpr float kSize = 400.0f;
    static constexpr int kResolution = 129;
    static constexpr float kBeachTop = 1.5f;
    static constexpr float kBorderDepth = -8.0f;

    LandMass island;  // the main island of missions 4 to 25
    LandMass islet;   // the small shore the castaways swim to first
    std::vector<Hill> hills;
    std::vector<float> noise;  // a coarse lattice of bumps
    int noiseSide = 0;

    float heightAt(glm::vec2 p) const;
};

TerrainPlan planTerrain(Random& random);
HeightField shapeTerrain(const TerrainPlan& plan);

} // namespace dw::island
