#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/random.h"
#include "scenes/layout/island_layout.h"
#include "tools/island/terrain_shaper.h"

namespace dw::island {

struct CountRange {
    int min = 0;
    int max = 0;  // inclusive
};

// How one kind of object is scattered: how many on each land mass, on what ground, how far
// from its neighbours, and, for things that lie by something else, next to what.
struct PlacementRule {
    std::string kind;
    std::string name;
    std::string tag;
    std::vector<std::string> components;
    int itemId = 0;
    CountRange onIsland;
    CountRange onIslet;
    float minHeight = 0.0f;
    float maxHeight = 0.0f;
    float maxSlope = 1.0f;   // rise per metre
    float spacing = 0.0f;    // from every object that stands on the ground (trees, rocks, bushes)
    bool standing = false;   // counts for the spacing of later objects
    std::string nextTo;      // place 1.5 to 4 m from an object of this kind
    float nearRadius = 0.0f; // > 0: only within this distance of the mission 25 screw beach
    float minScale = 1.0f;
    float maxScale = 1.0f;
};

// The island's content: trees, palms, rocks, apple bushes, fibre plants, metal, fallen coconuts,
// loose wood and stones, and screws on the far beach, with the names, tags, components and items
// the gameplay code looks for.
const std::vector<PlacementRule>& placementRules();

// Scatters every rule over the terrain, in rule order. keepClear lists points (mission starts and
// objects) that stay free within 4 m. screwBeach is where the sea brings the screws.
std::vector<ObjectKind> placeObjects(Random& random, const TerrainPlan& plan, const HeightField& field,
                                     const std::vector<glm::vec2>& keepClear, glm::vec2 screwBeach);

} // namespace dw::island
