#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/height_field.h"
#include "platform/render/mesh.h"

namespace dw::geometry {

Mesh box(const glm::vec3& size, const glm::vec4& colour = glm::vec4(1.0f));
Mesh cylinder(float radius, float height, int segments, const glm::vec4& colour = glm::vec4(1.0f));
Mesh cone(float radius, float height, int segments, const glm::vec4& colour = glm::vec4(1.0f));
Mesh sphere(float radius, int rings, int segments, const glm::vec4& colour = glm::vec4(1.0f));
// Flat-shaded terrain, one quad per cell, painted by height (cells wholly deeper than 3 m under the
// sea level are left out: the water hides them): sand near the sea level, grass above,
// rock on the hill tops.
Mesh terrain(const HeightField& field);
// A flat, finely divided square at y = 0 whose vertices a water shader can move.
Mesh waterGrid(float size, int cells);

} // namespace dw::geometry
