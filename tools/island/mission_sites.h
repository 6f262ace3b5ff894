#pragma once

#include <vector>

#include "scenes/layout/island_layout.h"
#include "tools/island/terrain_shaper.h"

namespace dw::island {

// Where each of the 26 missions starts and the objects that belong to it alone: the opening boat
// trip and its rocks at sea (0), the shipwreck with the partner "Rssy" and the islet's "EndPoint"
// (1), the islet (2, 3), the swim to the main island with its "EndPoint" (4), the camp on the main
// island (5 to 24, the crocodiles on the beach at 16) and the beach where screws wash up (25).
std::vector<MissionLayout> placeMissions(const TerrainPlan& plan, const HeightField& field);

// A point on the ground of that land mass, the given metres in from its shore along a direction
// from its centre.
glm::vec2 shorePoint(const LandMass& land, glm::vec2 direction, float inlandMetres);

// The ground (or, over water, the sea surface) under a point.
glm::vec3 onGround(const HeightField& field, glm::vec2 p);

} // namespace dw::island
