/*
 * Paints the interface's pictures, each on a canvas of its own that is returned by value. uiBasics
 * gathers the basic set under fixed names, while ratingStars is a separate call and not part of
 * that list. Shapes are placed in units of the canvas width; on the canvases that are not square,
 * setView is called before the first fill and heights are pixels divided by the width.
 */
#include "tools/sprites/ui_art.h"

#include <cmath>
#include <vector>

#include "tools/sprites/shapes.h"

namespace sprites {
namespace {

Canvas panel() {
  Canvas c(128, 128);
  c.fillOutlined(roundBox({0.5f, 0.5f}, {0.47f, 0.47f}, 0.12f), linear({0, 0}, rgb(96, 70, 48, 0.94f), {0, 1}, rgb(60, 42, 28, 0.94f)),
                 rgb(40, 26, 16), 0.02f);
  c.fill([](glm::vec2 p) { return std::fabs(roundBox({0.5f, 0.5f}, {0.42f, 0.42f}, 0.09f)(p)) - 0.006f; }, rgb(200, 160, 110, 0.6f));
  return c;
}

Canvas slot() {
  Canvas c(64, 64);
  c.fill(roundBox({0.5f, 0.5f}, {0.47f, 0.47f}, 0.12f), rgb(230, 220, 200, 0.9f));
  // Smaller by 0.07 on each side, so the pale first box remains visible as the frame; being
  // translucent, the inside also lets some of it through.
  c.fill(roundBox({0.5f, 0.5f}, {0.4f, 0.4f}, 0.08f), linear({0, 0}, rgb(60, 50, 40, 0.75f), {0, 1}, rgb(90, 75, 60, 0.75f)));
  return c;
}

Canvas button() {
  Canvas c(128, 48);
  c.setView(0, 0, 128);
  // 48 pixels of height are 0.375 units here, so the middle is 24 / 128 = 0.1875.
  const glm::vec2 centre(0.5f, 24.0f / 128.0f);
  c.fillOutlined(roundBox(centre, {0.47f, 0.155f}, 0.08f), linear({0, 0.03f}, rgb(255, 255, 255), {0, 0.34f}, rgb(200, 200, 200)),
                 rgb(120, 120, 120), 0.012f);
  c.fill(roundBox(centre - glm::vec2(0, 0.07f), {0.43f, 0.05f}, 0.05f), Colour(1, 1, 1, 0.5f));
  return c;
}

Canvas gaugeDisc() {
  Canvas c(128, 128);
  c.fill(circle({0.5f, 0.5f}, 0.48f), rgb(255, 255, 255));
  return c;
}

Canvas gaugeRing() {
  Canvas c(128, 128);
  // The band runs from radius 0.40 to 0.48, so its outer edge matches that of gaugeDisc.
  c.fill([](glm::vec2 p) { return std::fabs(glm::length(p - glm::vec2(0.5f)) - 0.44f) - 0.04f; }, rgb(40, 40, 40, 0.85f));
  return c;
}

Canvas joystickBase() {
  Canvas c(128, 128);
  c.fill(circle({0.5f, 0.5f}, 0.48f), rgb(255, 255, 255, 0.18f));
  c.fill([](glm::vec2 p) { return std::fabs(glm::length(p - glm::vec2(0.5f)) - 0.45f) - 0.025f; }, rgb(255, 255, 255, 0.6f));
  for (int i = 0; i < 4; ++i) {
    // Quarter turns from the right: right, down, left, up. Each arrow has its tip at 0.38 and its
    // base at 0.32, inside the ring that begins at 0.425.
    const float a = 1.5708f * static_cast<float>(i);
    const glm::vec2 d(std::cos(a), std::sin(a));
    const glm::vec2 n(-d.y, d.x);
    const glm::vec2 tip = glm::vec2(0.5f) + d * 0.38f;
    c.fill(polygon({tip, tip - d * 0.06f + n * 0.05f, tip - d * 0.06f - n * 0.05f}), rgb(255, 255, 255, 0.6f));
  }
  return c;
}

Canvas joystickKnob() {
  Canvas c(64, 64);
  c.fillOutlined(circle({0.5f, 0.5f}, 0.44f), shaded(rgb(230, 230, 230, 0.85f), {0.4f, 0.38f}, 0.6f), rgb(90, 90, 90, 0.85f), 0.03f);
  return c;
}

Canvas tooltip() {
  Canvas c(128, 64);
  c.setView(0, 0, 128);
  const glm::vec2 centre(0.5f, 0.25f);
  c.fillOutlined(roundBox(centre, {0.48f, 0.23f}, 0.06f), linear({0, 0}, rgb(34, 30, 26, 0.94f), {0, 0.5f}, rgb(20, 18, 16, 0.94f)),
                 rgb(210, 180, 120, 0.9f), 0.012f);
  return c;
}

Shape star(glm::vec2 centre, float outer, float inner) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < 10; ++i) {
    // Starts straight up and moves a tenth of a turn per point; even points take the outer radius
    // and odd ones the inner, which gives five tips.
    const float a = -1.5708f + 3.14159265f * static_cast<float>(i) / 5.0f;
    const float r = i % 2 ? inner : outer;
    points.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
  }
  return polygon(points);
}

}  // namespace

Canvas ratingStars() {
  Canvas c(400, 70);
  c.setView(0, 0, 400);
  for (int i = 0; i < 5; ++i) {
    // Centres at 40, 120, 200, 280 and 360 pixels put each star in the middle of an equal fifth,
    // 80 pixels wide. The outer radius of 0.078 is 31.2 pixels, under the 35 available above and
    // below.
    const glm::vec2 centre((40.0f + 80.0f * static_cast<float>(i)) / 400.0f, 35.0f / 400.0f);
    c.fillOutlined(star(centre, 0.078f, 0.034f), shaded(rgb(255, 205, 40), centre - glm::vec2(0.02f), 0.09f), rgb(170, 110, 10), 0.006f);
  }
  return c;
}

std::vector<NamedCanvas> uiBasics() {
  std::vector<NamedCanvas> out;
  out.push_back({"Panel", panel()});
  out.push_back({"Slot", slot()});
  out.push_back({"Button", button()});
  out.push_back({"GaugeDisc", gaugeDisc()});
  out.push_back({"GaugeRing", gaugeRing()});
  out.push_back({"JoystickBase", joystickBase()});
  out.push_back({"JoystickKnob", joystickKnob()});
  out.push_back({"Tooltip", tooltip()});
  return out;
}

}  // namespace sprites
