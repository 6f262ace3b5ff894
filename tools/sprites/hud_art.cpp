/*
 * Draws the small marks of the HUD and hands them back as named pictures. Each drawing function
 * makes its own square canvas, paints shapes in unit coordinates (y down) with later paint
 * covering earlier, and returns the canvas, so the functions do not depend on one another or on
 * call order. hudArt() runs them and pairs each result with a name, which main.cpp turns into a
 * file name under Hud/. Marks that come in several directions or colours are one function called
 * with different arguments.
 */
#include "tools/sprites/hud_art.h"

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "tools/sprites/shapes.h"

namespace sprites {
namespace {

constexpr float kPi = 3.14159265f;
// Not quite opaque: at alpha 0.9 a little of what lies behind still shows through the dark edges.
const Colour kInk = rgb(30, 26, 22, 0.9f);

Canvas crosshair() {
  Canvas c(64, 64);
  // Four short strokes round an open centre, each with a dark edge so it reads on sky and sand.
  for (int i = 0; i < 4; ++i) {
    // Quarter turns: i = 0..3 gives d = (1, 0), (0, 1), (-1, 0), (0, -1). The first stroke thus
    // runs from x = 0.66 to 0.86 at y = 0.5, plus its round ends.
    const float a = 0.5f * kPi * static_cast<float>(i);
    const glm::vec2 d(std::cos(a), std::sin(a));
    c.fillOutlined(capsule(glm::vec2(0.5f) + d * 0.16f, glm::vec2(0.5f) + d * 0.36f, 0.035f), solid(rgb(255, 255, 255)), kInk, 0.03f);
  }
  c.fillOutlined(circle({0.5f, 0.5f}, 0.035f), solid(rgb(255, 255, 255)), kInk, 0.025f);
  return c;
}

// Points the way given (unit steps on the picture, y down): at the control it highlights.
Canvas guideArrow(glm::vec2 to) {
  Canvas c(64, 64);
  // A quarter turn of the direction. For (0, 1) the tip lands on (0.5, 0.92) and the head's
  // corners on (0.16, 0.5) and (0.84, 0.5). The input must have length one, or the arrow changes
  // size.
  const glm::vec2 side(-to.y, to.x);
  const glm::vec2 o(0.5f);
  const Shape shaft = capsule(o - to * 0.36f, o + to * 0.02f, 0.11f);
  const Shape head = polygon({o + to * 0.42f, o + side * 0.34f, o - side * 0.34f});
  // Shaft and head are joined before filling so the rim follows the outer edge; outlined one by
  // one, they would show a dark line where they meet.
  c.fillOutlined(unite(shaft, head), linear(o - to * 0.4f, rgb(255, 236, 120), o + to * 0.4f, rgb(255, 180, 20)),
                 rgb(120, 70, 0), 0.03f);
  return c;
}

Canvas keyCap() {
  Canvas c(64, 64);
  c.fillOutlined(roundBox({0.5f, 0.52f}, {0.42f, 0.4f}, 0.12f), solid(rgb(60, 60, 64)), rgb(20, 20, 22), 0.03f);
  // The light face is smaller than the dark body and its centre sits 0.06 higher, so more of the
  // body shows below it, like the front side of a key.
  c.fill(roundBox({0.5f, 0.46f}, {0.36f, 0.32f}, 0.09f), linear({0, 0.1f}, rgb(250, 250, 250), {0, 0.8f}, rgb(205, 205, 210)));
  return c;
}

Canvas heart() {
  Canvas c(64, 64);
  const Shape shape = unite(unite(circle({0.33f, 0.37f}, 0.19f), circle({0.67f, 0.37f}, 0.19f)),
                            polygon({{0.15f, 0.45f}, {0.85f, 0.45f}, {0.5f, 0.88f}}));
  c.fillOutlined(shape, shaded(rgb(225, 50, 55), {0.35f, 0.3f}, 0.6f), rgb(90, 10, 15), 0.03f);
  return c;
}

Canvas food() {
  Canvas c(64, 64);
  // A drumstick: the meat round the top, the bone out at the bottom left.
  c.fillOutlined(unite(circle({0.2f, 0.8f}, 0.07f), circle({0.12f, 0.72f}, 0.07f)), solid(rgb(245, 240, 225)), rgb(110, 100, 80), 0.025f);
  c.fillOutlined(capsule({0.2f, 0.78f}, {0.42f, 0.56f}, 0.05f), solid(rgb(245, 240, 225)), rgb(110, 100, 80), 0.025f);
  // The meat comes last so that it laps over the upper end of the bone.
  c.fillOutlined(ellipse({0.6f, 0.4f}, 0.3f, 0.22f, -0.8f), shaded(rgb(190, 110, 50), {0.55f, 0.3f}, 0.5f), rgb(80, 40, 10), 0.03f);
  return c;
}

Canvas drop() {
  Canvas c(64, 64);
  // The triangle's base corners lie 0.24 either side of the middle, just inside the circle, which
  // is about 0.25 half wide at y = 0.55, so no corner sticks out of the drop.
  const Shape shape = unite(circle({0.5f, 0.62f}, 0.26f), polygon({{0.26f, 0.55f}, {0.74f, 0.55f}, {0.5f, 0.08f}}));
  c.fillOutlined(shape, shaded(rgb(70, 160, 235), {0.42f, 0.55f}, 0.45f), rgb(10, 50, 100), 0.03f);
  c.fill(ellipse({0.4f, 0.62f}, 0.05f, 0.09f, 0.4f), rgb(255, 255, 255, 0.6f));
  return c;
}

Canvas fist() {
  Canvas c(128, 128);
  const Colour skin = rgb(232, 180, 138);
  const Colour rim = rgb(110, 70, 45);
  // The back of the hand, four curled fingers along its top and the thumb across the front.
  c.fillOutlined(roundBox({0.5f, 0.6f}, {0.26f, 0.22f}, 0.1f), shaded(skin, {0.42f, 0.5f}, 0.45f), rim, 0.02f);
  for (int i = 0; i < 4; ++i) {
    // Fingers are 0.135 apart but 0.14 wide, so neighbours touch and the rim of the later one
    // draws the line between them. The light point moves along with x to round each finger by
    // itself.
    const float x = 0.3f + 0.135f * static_cast<float>(i);
    c.fillOutlined(roundBox({x, 0.38f}, {0.07f, 0.11f}, 0.06f), shaded(skin, {x - 0.02f, 0.33f}, 0.14f), rim, 0.02f);
  }
  c.fillOutlined(capsule({0.3f, 0.62f}, {0.58f, 0.52f}, 0.075f), shaded(skin, {0.4f, 0.55f}, 0.25f), rim, 0.02f);
  c.fillOutlined(roundBox({0.5f, 0.88f}, {0.2f, 0.07f}, 0.03f), solid(rgb(150, 110, 70)), rim, 0.02f);
  return c;
}

Canvas closeCross() {
  Canvas c(64, 64);
  const Shape cross = unite(capsule({0.26f, 0.26f}, {0.74f, 0.74f}, 0.07f), capsule({0.74f, 0.26f}, {0.26f, 0.74f}, 0.07f));
  c.fill(cross, rgb(255, 255, 255));
  return c;
}

Canvas focusRing() {
  Canvas c(64, 64);
  // Taking the absolute distance turns the filled box into a band reaching 0.035 to both sides of
  // its outline: 0.02 inside gives 0.02 - 0.035 = -0.015, painted, while the middle comes out
  // positive and is left alone.
  c.fill([](glm::vec2 p) { return std::fabs(roundBox({0.5f, 0.5f}, {0.44f, 0.44f}, 0.14f)(p)) - 0.035f; }, rgb(255, 255, 255));
  return c;
}

Canvas tick() {
  Canvas c(64, 64);
  c.fill(unite(capsule({0.2f, 0.52f}, {0.42f, 0.74f}, 0.07f), capsule({0.42f, 0.74f}, {0.82f, 0.26f}, 0.07f)), rgb(255, 255, 255));
  return c;
}

Canvas padButton(Colour face) {
  Canvas c(64, 64);
  c.fillOutlined(circle({0.5f, 0.5f}, 0.44f), shaded(face, {0.4f, 0.35f}, 0.6f), shade(face, 0.4f), 0.035f);
  return c;
}

Canvas mapMarker() {
  Canvas c(64, 64);
  // A pin: its point is the spot, at the bottom middle of the picture.
  const Shape pin = unite(circle({0.5f, 0.36f}, 0.27f), polygon({{0.27f, 0.46f}, {0.73f, 0.46f}, {0.5f, 0.95f}}));
  c.fillOutlined(pin, solid(rgb(255, 255, 255)), kInk, 0.035f);
  c.fill(circle({0.5f, 0.36f}, 0.1f), kInk);
  return c;
}

Canvas endFlag() {
  Canvas c(64, 64);
  c.fillOutlined(capsule({0.3f, 0.1f}, {0.3f, 0.92f}, 0.03f), solid(rgb(240, 240, 240)), kInk, 0.025f);
  c.fillOutlined(polygon({{0.33f, 0.1f}, {0.88f, 0.26f}, {0.33f, 0.44f}}), solid(rgb(255, 255, 255)), kInk, 0.03f);
  return c;
}

Canvas heading(int step) {
  Canvas c(64, 64);
  const float a = 2.0f * kPi * static_cast<float>(step) / 16.0f;
  // Up the picture is north; clockwise on screen turns east.
  const glm::vec2 ahead(std::sin(a), -std::cos(a));
  // For step 4, a quarter turn, ahead is (1, 0) and side is (0, 1).
  const glm::vec2 side(-ahead.y, ahead.x);
  const glm::vec2 o(0.5f);
  // Corners go round the outline: tip, one wing, notch, other wing. The notch is 0.14 behind the
  // centre and the wings 0.3, which gives the hollow tail.
  const Shape arrow = polygon({o + ahead * 0.42f, o - ahead * 0.3f + side * 0.3f, o - ahead * 0.14f, o - ahead * 0.3f - side * 0.3f});
  c.fillOutlined(arrow, solid(rgb(255, 255, 255)), kInk, 0.04f);
  return c;
}

}  // namespace

// Names must stay unique, since main.cpp writes one file per name and a repeat would overwrite the
// earlier picture.
std::vector<NamedCanvas> hudArt() {
  std::vector<NamedCanvas> out;
  out.push_back({"Crosshair", crosshair()});
  out.push_back({"GuideArrowDown", guideArrow({0.0f, 1.0f})});
  out.push_back({"GuideArrowUp", guideArrow({0.0f, -1.0f})});
  out.push_back({"GuideArrowLeft", guideArrow({-1.0f, 0.0f})});
  out.push_back({"GuideArrowRight", guideArrow({1.0f, 0.0f})});
  out.push_back({"KeyCap", keyCap()});
  out.push_back({"Health", heart()});
  out.push_back({"Hunger", food()});
  out.push_back({"Thirst", drop()});
  out.push_back({"Close", closeCross()});
  out.push_back({"Fist", fist()});
  out.push_back({"FocusRing", focusRing()});
  out.push_back({"Tick", tick()});
  out.push_back({"PadA", padButton(rgb(80, 180, 70))});
  out.push_back({"PadB", padButton(rgb(210, 60, 50))});
  out.push_back({"PadX", padButton(rgb(60, 120, 220))});
  out.push_back({"PadY", padButton(rgb(230, 190, 40))});
  out.push_back({"MapMarker", mapMarker()});
  out.push_back({"EndFlag", endFlag()});
  for (int step = 0; step < 16; ++step) out.push_back({"Heading" + std::to_string(step), heading(step)});
  return out;
}

}  // namespace sprites
