#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace sprites {

using Colour = glm::vec4;  // straight alpha, 0..1
using Shape = std::function<float(glm::vec2)>;   // signed distance, negative inside
using Paint = std::function<Colour(glm::vec2)>;

Colour rgb(int r, int g, int b, float a = 1.0f);

// An RGBA picture drawn with anti-aliased signed-distance shapes. Drawings work in view units: the
// view maps a unit square (0,0 top left .. 1,1) onto a square of pixels, so one icon drawing can be
// placed at any size inside a bigger picture.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return m_width; }
  int height() const { return m_height; }

  void setView(float left, float top, float size);
  void resetView();

  void fill(const Shape& shape, const Paint& paint);
  void fill(const Shape& shape, Colour colour);
  // The shape with a darker rim of the given width, the look every icon shares.
  void fillOutlined(const Shape& shape, const Paint& paint, Colour outline, float width);

  Colour pixel(int x, int y) const;
  bool writePng(const std::filesystem::path& path) const;

 private:
  int m_width;
  int m_height;
  float m_left = 0.0f;
  float m_top = 0.0f;
  float m_size = 1.0f;
  std::vector<Colour> m_pixels;
};

Paint solid(Colour c);
Paint linear(glm::vec2 from, Colour a, glm::vec2 to, Colour b);
// Lit sphere look: bright at the light point, falling to a darker rim over the radius.
Paint shaded(Colour base, glm::vec2 light, float radius);
Colour mixColour(Colour a, Colour b, float t);
Colour shade(Colour c, float factor);

}  // namespace sprites
