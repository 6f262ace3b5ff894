/*
 * Builds Shape functions that map a point to a signed number: negative inside the shape, zero on
 * its edge, positive outside. The primitives capture their parameters by value, so a shape can be
 * kept after its arguments are gone. The combiners wrap such functions in new ones, so results
 * nest freely.
 */
#include "tools/sprites/shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace sprites {
namespace {

glm::vec2 rotate(glm::vec2 p, float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

}  // namespace

Shape circle(glm::vec2 centre, float radius) {
  return [=](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Shape ellipse(glm::vec2 centre, float rx, float ry, float angle) {
  return [=](glm::vec2 p) {
    const glm::vec2 q = rotate(p - centre, angle);
    const float k = glm::length(q / glm::vec2(rx, ry));
    // Exact on the edge, an estimate away from it: with radii 0.2 and 0.1, a point 0.3 along the
    // long axis gives k = 1.5 and 0.05, though the edge is 0.1 away.
    return (k - 1.0f) * std::min(rx, ry);
  };
}

Shape roundBox(glm::vec2 centre, glm::vec2 half, float radius, float angle) {
  return [=](glm::vec2 p) {
    // half includes the rounding: 0.3 with radius 0.1 is a core of 0.2 grown by 0.1.
    const glm::vec2 q = glm::abs(rotate(p - centre, angle)) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
  };
}

Shape capsule(glm::vec2 a, glm::vec2 b, float radius) {
  return [=](glm::vec2 p) {
    const glm::vec2 pa = p - a;
    const glm::vec2 ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
  };
}

Shape polygon(std::vector<glm::vec2> v) {
  return [v = std::move(v)](glm::vec2 p) {
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const glm::vec2 e = v[j] - v[i];
      const glm::vec2 w = p - v[i];
      // A repeated neighbouring point makes this 0/0; std::min below then keeps d, because d is
      // its first argument and a comparison with NaN is false.
      const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      const bool c1 = p.y >= v[i].y;
      const bool c2 = p.y < v[j].y;
      const bool c3 = e.x * w.y > e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

Shape blob(glm::vec2 centre, float radius, float amount, uint32_t seed) {
  float phase[3];
  uint32_t state = seed * 2654435761u + 1u;
  for (float& f : phase) {
    state = state * 1664525u + 1013904223u;
    f = static_cast<float>(state >> 8) / 16777216.0f * 2.0f * kPi;
  }
  return [=](glm::vec2 p) {
    const glm::vec2 q = p - centre;
    const float a = std::atan2(q.y, q.x);
    // The weights sum to 1, so the radius stays within amount of its base: 0.24 with 0.18 runs
    // between about 0.197 and 0.283. Whole multiples of the angle make the outline close.
    const float r = radius * (1.0f + amount * (0.5f * std::sin(2.0f * a + phase[0]) + 0.3f * std::sin(3.0f * a + phase[1]) +
                                               0.2f * std::sin(5.0f * a + phase[2])));
    return (glm::length(q) - r) * 0.8f;
  };
}

Shape sector(glm::vec2 centre, float inner, float outer, float from, float to) {
  return [=](glm::vec2 p) {
    const glm::vec2 q = p - centre;
    const float r = glm::length(q);
    const float ring = std::max(r - outer, inner - r);
    float a = std::atan2(q.y, q.x);
    const float mid = 0.5f * (from + to);
    const float half = 0.5f * (to - from);
    // Wrapped to half a turn either way, so a sector may cross the left side: from 3.0 to 3.5, a
    // point at -3.0 gives -6.25, then 0.03, inside the half width of 0.25.
    float off = a - mid;
    while (off > kPi) off -= 2.0f * kPi;
    while (off < -kPi) off += 2.0f * kPi;
    const float angular = (std::fabs(off) - half) * std::max(r, 1e-4f);
    return std::max(ring, angular);
  };
}

Shape unite(Shape a, Shape b) {
  return [=](glm::vec2 p) { return std::min(a(p), b(p)); };
}

Shape subtract(Shape a, Shape b) {
  return [=](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

Shape intersect(Shape a, Shape b) {
  return [=](glm::vec2 p) { return std::max(a(p), b(p)); };
}

Shape grow(Shape a, float by) {
  return [=](glm::vec2 p) { return a(p) - by; };
}

}  // namespace sprites
