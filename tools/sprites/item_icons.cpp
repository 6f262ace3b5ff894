/*
 * Paints the item pictures, each in the unit square of whatever view the canvas has at that
 * moment. No drawing here sets the view itself, so the caller picks place and size: main.cpp
 * paints on a fresh canvas per icon, while pictures.cpp first moves the view to a badge or a wheel
 * wedge. itemIcons() ties the functions to names and findDrawing() gets from a name back to a
 * function. Within a drawing the order of fills matters, because later paint covers earlier.
 */
#include "tools/sprites/item_icons.h"

#include <cmath>

#include "tools/sprites/shapes.h"

namespace sprites {
namespace {

// The rim colour is derived from the base colour, so recolouring an item takes its outline along.
// The light point and radius are in view units, like the shape.
void outlined(Canvas& c, const Shape& s, Colour base, glm::vec2 light, float radius) {
  c.fillOutlined(s, shaded(base, light, radius), shade(base, 0.4f), kRim);
}

void drawApple(Canvas& c) {
  const Colour red = rgb(214, 40, 40);
  const Shape body = unite(unite(circle({0.39f, 0.56f}, 0.27f), circle({0.61f, 0.56f}, 0.27f)), ellipse({0.5f, 0.7f}, 0.3f, 0.18f));
  // The stem goes first so the body hides its foot: it starts at y = 0.33, just below the dip
  // between the two lobes at about 0.31.
  c.fill(capsule({0.5f, 0.33f}, {0.55f, 0.13f}, 0.028f), rgb(100, 62, 30));
  outlined(c, body, red, {0.36f, 0.45f}, 0.5f);
  c.fill(ellipse({0.34f, 0.44f}, 0.06f, 0.035f, -0.6f), rgb(255, 200, 200, 0.75f));
  c.fillOutlined(ellipse({0.67f, 0.2f}, 0.13f, 0.055f, 0.5f), shaded(rgb(80, 170, 60), {0.62f, 0.18f}, 0.2f), rgb(40, 90, 30), kRim);
  c.fill(capsule({0.57f, 0.25f}, {0.77f, 0.15f}, 0.006f), rgb(40, 110, 30));
}

void drawCoconut(Canvas& c) {
  const Colour brown = rgb(122, 78, 42);
  outlined(c, circle({0.5f, 0.53f}, 0.36f), brown, {0.4f, 0.4f}, 0.55f);
  for (int i = 0; i < 9; ++i) {
    // Nine steps of 0.7 radians make 6.3, almost exactly a full turn (6.283), so the hairs are
    // spread evenly. Each runs inward from 0.3 to 0.22 while turning 0.25 further, which slants
    // it; both ends stay inside the shell's radius of 0.36.
    const float a = 0.7f * static_cast<float>(i);
    const glm::vec2 from(0.5f + 0.3f * std::cos(a), 0.53f + 0.3f * std::sin(a));
    const glm::vec2 to(0.5f + 0.22f * std::cos(a + 0.25f), 0.53f + 0.22f * std::sin(a + 0.25f));
    c.fill(capsule(from, to, 0.008f), rgb(80, 48, 24, 0.8f));
  }
  for (glm::vec2 eye : {glm::vec2(0.43f, 0.36f), glm::vec2(0.57f, 0.36f), glm::vec2(0.5f, 0.47f)}) {
    c.fill(circle(eye, 0.04f), rgb(50, 28, 14));
  }
}

void drawFiber(Canvas& c) {
  const Colour green = rgb(120, 170, 60);
  for (int i = 0; i < 7; ++i) {
    const float x = 0.3f + 0.065f * static_cast<float>(i);
    // Blades lean away from the middle one, i = 3, which stands upright. The outer two lean by
    // 0.18 each way, so their tips end near x = 0.12 and 0.87 though their feet are at 0.3 and
    // 0.69.
    const float lean = (static_cast<float>(i) - 3.0f) * 0.06f;
    const Shape blade = polygon({{x - 0.03f, 0.85f}, {x + 0.03f, 0.85f}, {x + lean + 0.012f, 0.12f}, {x + lean - 0.012f, 0.14f}});
    c.fillOutlined(blade, linear({0, 0.85f}, shade(green, 0.7f), {0, 0.12f}, mixColour(green, rgb(230, 230, 120), 0.4f)),
                   rgb(50, 80, 25), 0.01f);
  }
  // The tie is painted after the blades so that it wraps across them.
  c.fillOutlined(roundBox({0.5f, 0.62f}, {0.25f, 0.045f}, 0.02f), solid(rgb(190, 150, 90)), rgb(110, 80, 40), kRim);
}

// Outline shared by leather and rawhide. Its corners mirror about x = 0.5, so a corner moved on
// one side needs its partner moved too, (0.25, 0.4) with (0.75, 0.4) for instance.
Shape hideShape() {
  return polygon({{0.2f, 0.2f}, {0.35f, 0.27f}, {0.5f, 0.22f}, {0.65f, 0.27f}, {0.8f, 0.2f}, {0.75f, 0.4f}, {0.8f, 0.62f},
                  {0.83f, 0.82f}, {0.65f, 0.75f}, {0.5f, 0.82f}, {0.35f, 0.75f}, {0.17f, 0.82f}, {0.2f, 0.62f}, {0.25f, 0.4f}});
}

void drawLeather(Canvas& c) {
  const Colour tan = rgb(160, 100, 52);
  outlined(c, hideShape(), tan, {0.45f, 0.4f}, 0.6f);
  for (int i = 0; i < 12; ++i) {
    const float a = 6.2832f * static_cast<float>(i) / 12.0f;
    const glm::vec2 p(0.5f + 0.2f * std::cos(a), 0.51f + 0.2f * std::sin(a));
    // Half a stitch, laid along the circle rather than across it. Stitches are 0.04 long and their
    // middles about 0.105 apart (2 pi * 0.2 / 12), which leaves clear gaps.
    const glm::vec2 d(-std::sin(a) * 0.02f, std::cos(a) * 0.02f);
    c.fill(capsule(p - d, p + d, 0.007f), rgb(240, 210, 160));
  }
}

void drawRawhide(Canvas& c) {
  const Colour hide = rgb(205, 170, 135);
  outlined(c, hideShape(), hide, {0.45f, 0.4f}, 0.6f);
  c.fill(blob({0.42f, 0.45f}, 0.09f, 0.4f, 3), rgb(140, 95, 60, 0.85f));
  c.fill(blob({0.62f, 0.6f}, 0.07f, 0.5f, 7), rgb(140, 95, 60, 0.85f));
  c.fill(blob({0.38f, 0.66f}, 0.05f, 0.5f, 9), rgb(140, 95, 60, 0.85f));
}

void drawMetal(Canvas& c) {
  const Colour steel = rgb(150, 160, 172);
  auto ingot = [&](float dx, float dy) {
    const Shape side = polygon({{0.18f + dx, 0.6f + dy}, {0.82f + dx, 0.6f + dy}, {0.72f + dx, 0.42f + dy}, {0.28f + dx, 0.42f + dy}});
    c.fillOutlined(side, linear({0, 0.42f + dy}, mixColour(steel, rgb(255, 255, 255), 0.45f), {0, 0.6f + dy}, shade(steel, 0.75f)),
                   rgb(60, 65, 72), kRim);
    c.fill(polygon({{0.32f + dx, 0.45f + dy}, {0.5f + dx, 0.45f + dy}, {0.47f + dx, 0.5f + dy}, {0.3f + dx, 0.5f + dy}}),
           rgb(255, 255, 255, 0.6f));
  };
  // Lower bar first: it covers y = 0.62 to 0.8 and the second 0.44 to 0.62, so the upper bar's
  // bottom edge rests on the lower one's top edge.
  ingot(0.0f, 0.2f);
  ingot(0.0f, 0.02f);
}

void drawRope(Canvas& c) {
  const Colour rope = rgb(196, 160, 100);
  for (int ring = 0; ring < 3; ++ring) {
    const float r = 0.33f - 0.1f * static_cast<float>(ring);
    // Distance to a circle of radius r, less half the rope's thickness, gives a ring. The radii
    // are 0.33, 0.23 and 0.13, and with 0.042 to each side the coils lie close without
    // overlapping.
    const Shape band = [r](glm::vec2 p) { return std::fabs(glm::length(p - glm::vec2(0.5f, 0.52f)) - r) - 0.042f; };
    c.fillOutlined(band, shaded(rope, {0.42f, 0.44f}, 0.6f), rgb(110, 80, 40), kRim);
    // Inner rings get fewer twist marks, 24, 18 and 12, to keep the spacing along the rope
    // similar: about 0.086, 0.080 and 0.068.
    for (int k = 0; k < 24 - 6 * ring; ++k) {
      const float a = 6.2832f * static_cast<float>(k) / static_cast<float>(24 - 6 * ring);
      const glm::vec2 dir(std::cos(a), std::sin(a));
      const glm::vec2 tangent(-dir.y, dir.x);
      const glm::vec2 mid = glm::vec2(0.5f, 0.52f) + dir * r;
      // The mark crosses the band at a slant. It reaches about 0.035 + 0.005 = 0.04 from the
      // middle line, so it stays within the band's 0.042.
      c.fill(capsule(mid - dir * 0.035f - tangent * 0.015f, mid + dir * 0.035f + tangent * 0.015f, 0.005f), rgb(130, 95, 50));
    }
  }
  // The loose end starts on the outermost coil, about 0.3 from the centre, and is nearly as thick.
  c.fill(capsule({0.8f, 0.55f}, {0.9f, 0.85f}, 0.04f), rope);
}

void drawStone(Canvas& c) {
  const Colour grey = rgb(140, 140, 135);
  outlined(c, blob({0.5f, 0.56f}, 0.33f, 0.28f, 11), grey, {0.4f, 0.42f}, 0.55f);
  c.fill(capsule({0.42f, 0.5f}, {0.52f, 0.6f}, 0.008f), rgb(80, 80, 78));
  c.fill(capsule({0.52f, 0.6f}, {0.6f, 0.58f}, 0.008f), rgb(80, 80, 78));
  c.fill(blob({0.63f, 0.43f}, 0.05f, 0.3f, 5), rgb(120, 120, 115));
}

void drawThickclothes(Canvas& c) {
  const Colour cloth = rgb(110, 120, 70);
  const Shape shirt = polygon({{0.35f, 0.15f}, {0.65f, 0.15f}, {0.9f, 0.3f}, {0.82f, 0.48f}, {0.72f, 0.42f}, {0.72f, 0.87f},
                               {0.28f, 0.87f}, {0.28f, 0.42f}, {0.18f, 0.48f}, {0.1f, 0.3f}});
  outlined(c, shirt, cloth, {0.45f, 0.35f}, 0.7f);
  // The box covers everything down to y = 0.15, the neckline, so cutting it away leaves the lower
  // half of the circle as a collar.
  c.fill(subtract(circle({0.5f, 0.15f}, 0.08f), roundBox({0.5f, 0.05f}, {0.2f, 0.1f}, 0.0f)), rgb(70, 78, 44));
  c.fill(capsule({0.5f, 0.24f}, {0.5f, 0.86f}, 0.006f), rgb(70, 78, 44));
  for (float y : {0.35f, 0.5f, 0.65f, 0.8f}) c.fill(circle({0.54f, y}, 0.018f), rgb(200, 180, 130));
  for (float y : {0.6f, 0.7f}) c.fill(roundBox({0.5f, y}, {0.2f, 0.005f}, 0.0f), rgb(80, 88, 50, 0.6f));
}

void drawLog(Canvas& c, glm::vec2 centre, float length, float radius, float angle) {
  const Colour bark = rgb(120, 78, 40);
  // Unit vector along the log. The sine is negated because y runs down the picture while a
  // positive angle lifts the right-hand end.
  const glm::vec2 axis(std::cos(angle), -std::sin(angle));
  c.fillOutlined(roundBox(centre, {length * 0.5f, radius}, radius * 0.3f, angle),
                 linear(centre - glm::vec2(-axis.y, axis.x) * radius, mixColour(bark, rgb(255, 230, 190), 0.25f),
                        centre + glm::vec2(-axis.y, axis.x) * radius, shade(bark, 0.6f)),
                 rgb(60, 36, 16), kRim);
  // The cut face sits on the end that axis points to: for the first log of drawWood that is about
  // (0.68, 0.57).
  const glm::vec2 endFace = centre + axis * (length * 0.5f);
  for (int i = 0; i < 4; ++i) {
    // Rings shrink as 1, 0.76, 0.52, 0.28, largest first, so each smaller one lies on top. The
    // width of 0.45 times the height makes the round face look turned away.
    const float k = 1.0f - 0.24f * static_cast<float>(i);
    c.fill(ellipse(endFace, radius * 0.45f * k, radius * k, angle), i % 2 ? rgb(200, 150, 90) : rgb(225, 180, 115));
  }
  c.fill(circle(endFace, radius * 0.06f), rgb(120, 80, 40));
}

void drawWood(Canvas& c) {
  drawLog(c, {0.44f, 0.64f}, 0.5f, 0.15f, 0.3f);
  drawLog(c, {0.48f, 0.36f}, 0.46f, 0.14f, 0.3f);
}

void drawBone(Canvas& c, glm::vec2 a, glm::vec2 b) {
  const Colour bone = rgb(240, 232, 215);
  // The two points must differ, as a zero vector has no direction to normalise.
  const glm::vec2 d = glm::normalize(b - a);
  const glm::vec2 n(-d.y, d.x);
  Shape s = capsule(a, b, 0.03f);
  // Only the b end gets knuckles, two circles that overlap slightly. The a end stays plain because
  // callers paint meat over it, so the bone has to be drawn first.
  s = unite(s, unite(circle(b + n * 0.035f, 0.04f), circle(b - n * 0.035f, 0.04f)));
  c.fillOutlined(s, solid(bone), rgb(150, 140, 120), kRim);
}

void drawMeat(Canvas& c) {
  drawBone(c, {0.55f, 0.55f}, {0.82f, 0.25f});
  const Shape steak = blob({0.42f, 0.6f}, 0.28f, 0.18f, 17);
  c.fillOutlined(steak, solid(rgb(245, 235, 225)), rgb(150, 100, 90), kRim);
  // The same shape drawn in by 0.035 leaves an even pale border of fat all round the red.
  c.fill(grow(steak, -0.035f), shaded(rgb(200, 50, 60), {0.35f, 0.5f}, 0.4f));
  c.fill(ellipse({0.36f, 0.6f}, 0.08f, 0.04f, 0.4f), rgb(240, 170, 170, 0.7f));
}

void drawCookedMeat(Canvas& c) {
  drawBone(c, {0.56f, 0.5f}, {0.82f, 0.22f});
  outlined(c, ellipse({0.4f, 0.62f}, 0.26f, 0.2f, 0.7f), rgb(150, 80, 35), {0.33f, 0.52f}, 0.4f);
  for (int i = 0; i < 3; ++i) {
    const float o = 0.09f * static_cast<float>(i);
    c.fill(capsule({0.26f + o, 0.58f + o * 0.3f}, {0.36f + o, 0.72f + o * 0.3f}, 0.01f), rgb(80, 40, 15, 0.7f));
  }
}

void drawWoodBoard(Canvas& c) {
  const Colour plank = rgb(205, 160, 100);
  for (int i = 0; i < 3; ++i) {
    const float y = 0.3f + 0.2f * static_cast<float>(i);
    // Planks are 0.16 high and 0.2 apart, leaving a gap of 0.04. The slight turn raises the right
    // end, which the grain line and nails follow by sitting lower on the left and higher on the
    // right.
    c.fillOutlined(roundBox({0.5f, y}, {0.38f, 0.08f}, 0.015f, 0.06f), linear({0, y - 0.08f}, mixColour(plank, rgb(255, 240, 210), 0.3f), {0, y + 0.08f}, shade(plank, 0.8f)),
                   rgb(110, 75, 40), kRim);
    c.fill(capsule({0.2f, y + 0.01f}, {0.7f, y - 0.02f}, 0.004f), rgb(160, 115, 65));
    c.fill(circle({0.18f, y + 0.02f}, 0.015f), rgb(90, 90, 95));
    c.fill(circle({0.82f, y - 0.03f}, 0.015f), rgb(90, 90, 95));
  }
}

void drawScrew(Canvas& c) {
  const Colour steel = rgb(170, 176, 186);
  const glm::vec2 head(0.68f, 0.32f);
  const glm::vec2 tip(0.2f, 0.8f);
  const glm::vec2 d = glm::normalize(tip - head);
  const glm::vec2 n(-d.y, d.x);
  const float w = 0.06f;
  const glm::vec2 shaftEnd = tip - d * 0.1f;
  c.fillOutlined(polygon({head + n * w, shaftEnd + n * w, tip, shaftEnd - n * w, head - n * w}),
                 linear(head + n * w, mixColour(steel, rgb(255, 255, 255), 0.3f), head - n * w, shade(steel, 0.7f)),
                 rgb(70, 74, 80), kRim);
  for (int i = 1; i < 8; ++i) {
    // Threads sit 0.11 to 0.47 along the shaft, short of the taper that starts near 0.58. The
    // first falls under the head, whose radius is 0.16 and which is painted afterwards.
    const glm::vec2 p = head + d * (0.06f * static_cast<float>(i) + 0.05f);
    c.fill(capsule(p + n * w, p - n * w + d * 0.03f, 0.007f), rgb(90, 95, 102));
  }
  outlined(c, circle(head, 0.16f), steel, head - glm::vec2(0.06f), 0.25f);
  c.fill(capsule(head - n * 0.1f, head + n * 0.1f, 0.02f), rgb(60, 64, 70));
}

void drawBread(Canvas& c) {
  const Colour crust = rgb(205, 140, 60);
  outlined(c, unite(ellipse({0.5f, 0.55f}, 0.38f, 0.22f), roundBox({0.5f, 0.65f}, {0.36f, 0.1f}, 0.06f)), crust, {0.42f, 0.45f}, 0.5f);
  for (int i = 0; i < 3; ++i) {
    const float x = 0.36f + 0.14f * static_cast<float>(i);
    c.fill(ellipse({x, 0.5f}, 0.05f, 0.018f, 1.0f), rgb(245, 215, 150));
  }
}

}  // namespace

// The list is built on the first call and lives as long as the program, so the reference may be
// kept. Names serve as file names in main.cpp and as keys for findDrawing(); wheelFace() calls its
// centre prize without a null test, so the six prize names must remain findable.
const std::vector<NamedDrawing>& itemIcons() {
  static const std::vector<NamedDrawing> icons = {
      {"Apple", drawApple},   {"Coconut", drawCoconut}, {"Fiber", drawFiber},
      {"Leather", drawLeather}, {"Metal", drawMetal},   {"Rawhide", drawRawhide},
      {"Rope", drawRope},     {"Stone", drawStone},     {"Thickclothes", drawThickclothes},
      {"Wood", drawWood},     {"Meat", drawMeat},       {"WoodBoard", drawWoodBoard},
      {"CookedMeat", drawCookedMeat}, {"Screw", drawScrew}, {"Bread", drawBread},
  };
  return icons;
}

// Needs an exact match, capitals included. Items are searched before tools, so an item wins over a
// tool of the same name; structures and portraits are not searched. Callers get null for an
// unknown name.
Drawing findDrawing(const std::string& name) {
  for (const auto* list : {&itemIcons(), &toolIcons()}) {
    for (const NamedDrawing& d : *list) {
      if (d.name == name) return d.draw;
    }
  }
  return nullptr;
}

}  // namespace sprites
