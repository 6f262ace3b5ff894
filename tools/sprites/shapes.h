#pragma once

#include <cstdint>
#include <vector>

#include "tools/sprites/canvas.h"

namespace sprites {

inline constexpr float kPi = 3.14159265f;
// The outline width of the item, tool and structure icons, in icon units.
inline constexpr float kRim = 0.014f;

Shape circle(glm::vec2 centre, float radius);
Shape ellipse(glm::vec2 centre, float rx, float ry, float angle = 0.0f);
Shape roundBox(glm::vec2 centre, glm::vec2 half, float radius, float angle = 0.0f);
Shape capsule(glm::vec2 a, glm::vec2 b, float radius);
Shape polygon(std::vector<glm::vec2> points);
// A lumpy disc: the radius wanders with the angle by an amount, the same for the same seed.
Shape blob(glm::vec2 centre, float radius, float amount, uint32_t seed);
// A ring sector between two radii and two angles (radians, 0 = right, clockwise on screen).
Shape sector(glm::vec2 centre, float inner, float outer, float from, float to);

Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape grow(Shape a, float by);

}  // namespace sprites
