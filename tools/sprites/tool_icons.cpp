/*
 * Draws the tool icons on a unit square with y pointing down, by layering filled shapes from back
 * to front. The axe and pickaxe share handle and binding: the handle goes in first, the stone head
 * over it, and the binding last, so that it seems to lash the two together. toolIcons pairs each
 * draw function with its name for callers to run.
 */
#include <cmath>
#include <vector>

#include "tools/sprites/item_icons.h"
#include "tools/sprites/shapes.h"

namespace sprites {
namespace {

const Colour kHandle = rgb(140, 95, 50);
const Colour kStone = rgb(130, 132, 128);

void handle(Canvas& c, glm::vec2 a, glm::vec2 b) {
  c.fillOutlined(capsule(a, b, 0.04f), linear(a, mixColour(kHandle, rgb(255, 230, 190), 0.2f), b, shade(kHandle, 0.8f)),
                 rgb(70, 45, 20), kRim);
}

// Three parallel strokes, each rising to the right, stepped by 0.03 in x and y so that they sit
// side by side around at.
void binding(Canvas& c, glm::vec2 at) {
  for (int i = -1; i <= 1; ++i) {
    const glm::vec2 o(0.03f * static_cast<float>(i), 0.03f * static_cast<float>(i));
    c.fill(capsule(at + o + glm::vec2(-0.05f, 0.05f), at + o + glm::vec2(0.05f, -0.05f), 0.012f), rgb(200, 170, 110));
  }
}

void drawAxe(Canvas& c) {
  handle(c, {0.25f, 0.88f}, {0.62f, 0.2f});
  const Shape head = polygon({{0.52f, 0.22f}, {0.72f, 0.1f}, {0.9f, 0.2f}, {0.86f, 0.48f}, {0.66f, 0.4f}});
  c.fillOutlined(head, shaded(kStone, {0.72f, 0.2f}, 0.4f), rgb(60, 60, 58), kRim);
  // A pale strip just inside the head's right side makes that side look ground sharp.
  c.fill(capsule({0.88f, 0.22f}, {0.85f, 0.46f}, 0.012f), rgb(215, 215, 210));
  binding(c, {0.6f, 0.27f});
}

void drawPickAxe(Canvas& c) {
  const glm::vec2 base(0.22f, 0.88f);
  const glm::vec2 top(0.6f, 0.3f);
  handle(c, base, top);
  // A crescent across the handle's top: thick in the middle, pointed at both ends.
  const glm::vec2 d = glm::normalize(top - base);
  const float radius = 0.55f;
  // The arc's centre lies 0.55 back along the handle from top, so the head curves across the
  // handle whatever its slope.
  const glm::vec2 centre = top - d * radius;
  const float mid = std::atan2(d.y, d.x);
  std::vector<glm::vec2> outline;
  for (int i = 0; i <= 16; ++i) {
    const float a = mid - 0.75f + 1.5f * static_cast<float>(i) / 16.0f;
    outline.push_back(centre + (radius + 0.05f) * glm::vec2(std::cos(a), std::sin(a)));
  }
  for (int i = 16; i >= 0; --i) {
    const float u = static_cast<float>(i) / 16.0f * 2.0f - 1.0f;
    const float a = mid - 0.75f + 1.5f * static_cast<float>(i) / 16.0f;
    // The way back closes the crescent. At the middle u = 0 and the inner radius is 0.60 - 0.11 =
    // 0.49; at both ends u is 1 or -1, the inner radius equals the outer 0.60, and the sides meet
    // in a point.
    outline.push_back(centre + (radius + 0.05f - 0.11f * (1.0f - u * u)) * glm::vec2(std::cos(a), std::sin(a)));
  }
  c.fillOutlined(polygon(outline), shaded(kStone, top - d * 0.02f, 0.45f), rgb(60, 60, 58), kRim);
  binding(c, top - d * 0.03f);
}

void drawKnife(Canvas& c) {
  const Shape blade = polygon({{0.45f, 0.55f}, {0.82f, 0.12f}, {0.86f, 0.14f}, {0.56f, 0.62f}});
  c.fillOutlined(blade, linear({0.5f, 0.55f}, rgb(235, 238, 242), {0.56f, 0.62f}, rgb(150, 156, 165)), rgb(70, 74, 80), kRim);
  // An eighth of a turn clockwise sets the guard across the blade, which rises to the right.
  c.fill(roundBox({0.48f, 0.6f}, {0.08f, 0.02f}, 0.01f, 0.785f), rgb(90, 90, 95));
  c.fillOutlined(capsule({0.22f, 0.86f}, {0.44f, 0.64f}, 0.045f), shaded(rgb(90, 55, 30), {0.3f, 0.74f}, 0.3f), rgb(45, 28, 14), kRim);
}

void drawBow(Canvas& c) {
  // A ring of radius 0.56 and thickness 0.07, of which the box keeps the part right of x = 0.4.
  // The string's ends at x 0.5 lie about 0.533 from the ring's centre, within its 0.525 to 0.595,
  // so they meet the limb.
  const Shape limb = intersect([](glm::vec2 p) { return std::fabs(glm::length(p - glm::vec2(0.16f, 0.5f)) - 0.56f) - 0.035f; },
                               roundBox({0.7f, 0.5f}, {0.3f, 0.42f}, 0.0f));
  c.fill(capsule({0.5f, 0.09f}, {0.5f, 0.91f}, 0.006f), rgb(235, 230, 215));
  c.fillOutlined(limb, shaded(kHandle, {0.72f, 0.5f}, 0.5f), rgb(70, 45, 20), kRim);
  c.fill(roundBox({0.715f, 0.5f}, {0.04f, 0.07f}, 0.015f), rgb(80, 50, 25));
  c.fill(capsule({0.2f, 0.5f}, {0.62f, 0.5f}, 0.01f), rgb(170, 120, 70));
  c.fill(polygon({{0.62f, 0.46f}, {0.72f, 0.5f}, {0.62f, 0.54f}}), rgb(120, 122, 118));
  c.fill(polygon({{0.18f, 0.44f}, {0.27f, 0.49f}, {0.27f, 0.51f}, {0.18f, 0.56f}}), rgb(220, 60, 50));
}

}  // namespace

const std::vector<NamedDrawing>& toolIcons() {
  static const std::vector<NamedDrawing> icons = {
      {"Axe", drawAxe}, {"PickAxe", drawPickAxe}, {"Knife", drawKnife}, {"Bow", drawBow}};
  return icons;
}

}  // namespace sprites
