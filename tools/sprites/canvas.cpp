/*
 * Paints anti-aliased shapes into a float RGBA buffer and saves it as a PNG. A Shape gives a
 * signed distance, negative inside, and a Paint gives a colour, both for a point in view units;
 * fill maps pixel centres to such points and blends the result over what is there. Call order is
 * therefore drawing order, and setView affects just the fills that follow it.
 */
#include "tools/sprites/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/geometric.hpp>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace sprites {

Colour rgb(int r, int g, int b, float a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, a};
}

Canvas::Canvas(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width * height), Colour(0.0f)) {
  resetView();
}

void Canvas::setView(float left, float top, float size) {
  m_left = left;
  m_top = top;
  m_size = size;
}

void Canvas::resetView() { setView(0.0f, 0.0f, static_cast<float>(std::min(m_width, m_height))); }

void Canvas::fill(const Shape& shape, const Paint& paint) {
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      const glm::vec2 p((static_cast<float>(x) + 0.5f - m_left) / m_size, (static_cast<float>(y) + 0.5f - m_top) / m_size);
      // Distance in pixels becomes edge coverage: 0.5 on the outline, 1 from half a pixel inside,
      // 0 from half a pixel outside.
      const float coverage = std::clamp(0.5f - shape(p) * m_size, 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      Colour src = paint(p);
      src.a *= coverage;
      Colour& dst = m_pixels[static_cast<size_t>(y * m_width + x)];
      const float outA = src.a + dst.a * (1.0f - src.a);
      if (outA <= 0.0f) continue;
      // Colours are stored without alpha multiplied in, so the weighted sum is divided by the new
      // alpha, which the check above keeps above zero.
      const glm::vec3 rgbOut = (glm::vec3(src) * src.a + glm::vec3(dst) * dst.a * (1.0f - src.a)) / outA;
      dst = Colour(rgbOut, outA);
    }
  }
}

void Canvas::fill(const Shape& shape, Colour colour) { fill(shape, solid(colour)); }

void Canvas::fillOutlined(const Shape& shape, const Paint& paint, Colour outline, float width) {
  // Subtracting width grows the shape by that many view units; an opaque body drawn second then
  // leaves just the rim showing.
  fill([&](glm::vec2 p) { return shape(p) - width; }, outline);
  fill(shape, paint);
}

Colour Canvas::pixel(int x, int y) const { return m_pixels[static_cast<size_t>(y * m_width + x)]; }

bool Canvas::writePng(const std::filesystem::path& path) const {
  std::vector<uint8_t> bytes(m_pixels.size() * 4);
  for (size_t i = 0; i < m_pixels.size(); ++i) {
    for (int c = 0; c < 4; ++c) {
      bytes[i * 4 + static_cast<size_t>(c)] =
          static_cast<uint8_t>(std::lround(std::clamp(m_pixels[i][c], 0.0f, 1.0f) * 255.0f));
    }
  }
  return stbi_write_png(path.c_str(), m_width, m_height, 4, bytes.data(), m_width * 4) != 0;
}

Paint solid(Colour c) {
  return [c](glm::vec2) { return c; };
}

Paint linear(glm::vec2 from, Colour a, glm::vec2 to, Colour b) {
  const glm::vec2 axis = to - from;
  // When from and to coincide, the floor avoids a division by zero and the paint is plain a.
  const float len2 = std::max(glm::dot(axis, axis), 1e-6f);
  return [=](glm::vec2 p) { return mixColour(a, b, std::clamp(glm::dot(p - from, axis) / len2, 0.0f, 1.0f)); };
}

Paint shaded(Colour base, glm::vec2 light, float radius) {
  // At light the colour is 35 percent of the way to white; from radius outward it is base at 60
  // percent brightness.
  return [=](glm::vec2 p) {
    const float t = std::clamp(glm::length(p - light) / radius, 0.0f, 1.0f);
    const Colour bright = mixColour(base, Colour(1.0f, 1.0f, 1.0f, base.a), 0.35f);
    return mixColour(bright, shade(base, 0.6f), t);
  };
}

Colour mixColour(Colour a, Colour b, float t) { return a + (b - a) * t; }

Colour shade(Colour c, float factor) { return Colour(glm::vec3(c) * factor, c.a); }

}  // namespace sprites
