/*
 * Composes the larger pictures: loading scenes, hints on where a resource is found, the faces of
 * the prize wheel and the game's icon. Small helpers such as palm, boat and hut paint one thing at
 * a given spot and size, and the public functions stack them from back to front, since later paint
 * covers earlier. Item drawings are reused through findDrawing(): the view is first moved to a
 * small square of pixels, then the drawing is called. Anything painted after that in picture
 * coordinates needs resetView() first.
 */
#include "tools/sprites/pictures.h"

#include <cmath>

#include "tools/sprites/item_icons.h"
#include "tools/sprites/shapes.h"

namespace sprites {
namespace {

// In picture views one unit is the picture height, so the width is 16/9.
constexpr float kW = static_cast<float>(kPictureWidth) / static_cast<float>(kPictureHeight);

// A constant negative distance counts as inside at any point, so filling with it paints the whole
// canvas.
Shape everywhere() {
  return [](glm::vec2) { return -1.0f; };
}

// Filled by position in loadingPicture(), so the order of the members matters.
struct Sky {
  Colour top, horizon, sea, sand;
};

void backdrop(Canvas& c, const Sky& s, float horizon) {
  // The gradient reaches its end colour at the horizon, and the sea is then painted over the part
  // below it.
  c.fill(everywhere(), linear({0, 0}, s.top, {0, horizon}, s.horizon));
  // Centred half a unit below the horizon with a half height of 0.5, the box starts exactly at the
  // horizon and runs past the bottom and both sides.
  c.fill(roundBox({kW / 2, horizon + 0.5f}, {kW, 0.5f}, 0.0f), linear({0, horizon}, s.sea, {0, 1}, shade(s.sea, 0.6f)));
  for (int i = 0; i < 6; ++i) {
    const float y = horizon + 0.04f + 0.05f * static_cast<float>(i);
    // Wave lines start at x = 0.2, 0.47 and 0.74, then at 0.2 again, each 0.05 lower than the
    // last: two descending runs of three.
    c.fill(capsule({0.2f + 0.27f * static_cast<float>(i % 3), y}, {0.35f + 0.27f * static_cast<float>(i % 3), y}, 0.004f),
           Colour(1, 1, 1, 0.25f));
  }
  (void)s.sand;
}

void island(Canvas& c, glm::vec2 centre, float rx, float ry, Colour sand) {
  c.fill(ellipse(centre, rx, ry), linear(centre - glm::vec2(0, ry), mixColour(sand, rgb(255, 255, 240), 0.3f), centre + glm::vec2(0, ry), shade(sand, 0.8f)));
}

// The base is the foot of the trunk, and lean is the sideways shift of the top as a share of the
// height, negative for left. Trunk and leaves scale with the height.
void palm(Canvas& c, glm::vec2 base, float height, float lean, Colour leaves) {
  glm::vec2 p = base;
  glm::vec2 top = base;
  for (int i = 0; i < 8; ++i) {
    const float t = static_cast<float>(i + 1) / 8.0f;
    // Squaring t bends the trunk: it leaves the ground almost upright and leans more towards the
    // top. With height 0.45 and lean 0.3 it is 0.034 aside halfway up and 0.135 at the top.
    const glm::vec2 q(base.x + lean * height * t * t, base.y - height * t);
    // Thickness shrinks from about 1.24 to 0.8 times the nominal radius, which is 0.018 for a palm
    // 0.4 high and grows in proportion. Alternating browns mark the segments.
    c.fill(capsule(p, q, 0.018f * height * (1.3f - 0.5f * t) / 0.4f), i % 2 ? rgb(130, 90, 50) : rgb(150, 105, 60));
    p = q;
    top = q;
  }
  for (int i = 0; i < 7; ++i) {
    const float a = -kPi * (0.05f + 0.9f * static_cast<float>(i) / 6.0f);
    // The y part is positive for all seven fronds, from 0.44 at the outer two to 0.95 in the
    // middle, so they hang down from the crown.
    const glm::vec2 dir(std::cos(a), -std::sin(a) * 0.6f + 0.35f);
    const glm::vec2 mid = top + dir * height * 0.22f;
    // A frond's centre is at most about 0.238 of the height from the crown and its half length is
    // 0.24, so the inner end always reaches the crown. The angle is negated because positive
    // angles lift the right-hand end, as in drawLog.
    c.fill(ellipse(mid, height * 0.24f, height * 0.045f, -std::atan2(dir.y, dir.x)), shade(leaves, 0.8f + 0.05f * static_cast<float>(i % 3)));
  }
  c.fill(circle(top + glm::vec2(0.0f, 0.02f * height / 0.4f), 0.02f * height / 0.4f), rgb(110, 70, 35));
}

void tree(Canvas& c, glm::vec2 base, float height, Colour leaves) {
  c.fill(roundBox(base - glm::vec2(0, height * 0.2f), {height * 0.05f, height * 0.2f}, 0.0f), rgb(110, 72, 40));
  for (int i = 0; i < 3; ++i) {
    // Three stacked triangles start at 0.3, 0.52 and 0.74 of the height. Each is 0.38 tall, so it
    // overlaps the next, and the top ends at 1.12 times the height given.
    const float y = base.y - height * (0.3f + 0.22f * static_cast<float>(i));
    const float w = height * (0.32f - 0.07f * static_cast<float>(i));
    c.fill(polygon({{base.x - w, y}, {base.x + w, y}, {base.x, y - height * 0.38f}}), shade(leaves, 0.85f + 0.08f * static_cast<float>(i)));
  }
}

void roundTree(Canvas& c, glm::vec2 base, float height, Colour leaves) {
  c.fill(roundBox(base - glm::vec2(0, height * 0.25f), {height * 0.05f, height * 0.25f}, 0.0f), rgb(110, 72, 40));
  // The crown is centred at 0.7 of the height and covers the top of the trunk, which ends at 0.5.
  // Light falls from the upper left.
  c.fill(blob(base - glm::vec2(0, height * 0.7f), height * 0.33f, 0.15f, 21), shaded(leaves, base - glm::vec2(height * 0.1f, height * 0.85f), height * 0.5f));
}

// The given point is the middle of the hull's top edge; the hull hangs below it and the mast rises
// above. The size is half the boat's length.
void boat(Canvas& c, glm::vec2 at, float size, Colour hull) {
  c.fill(polygon({{at.x - size, at.y}, {at.x + size, at.y}, {at.x + size * 0.7f, at.y + size * 0.3f}, {at.x - size * 0.7f, at.y + size * 0.3f}}), hull);
  c.fill(capsule({at.x, at.y}, {at.x, at.y - size * 1.1f}, size * 0.03f), hull);
  c.fill(polygon({{at.x + size * 0.05f, at.y - size * 1.05f}, {at.x + size * 0.7f, at.y - size * 0.15f}, {at.x + size * 0.05f, at.y - size * 0.15f}}),
         mixColour(hull, rgb(240, 230, 210), 0.7f));
}

void campfire(Canvas& c, glm::vec2 at, float size) {
  // The glow goes first so logs and flames stand in front of it. Its alpha falls from 0.45 at the
  // fire to about 0.11 halfway and zero at the rim, so no edge shows. The clamp keeps points just
  // beyond the rim from brightening again.
  c.fill(circle(at, size * 2.5f), [at, size](glm::vec2 p) {
    const float t = std::clamp(glm::length(p - at) / (size * 2.5f), 0.0f, 1.0f);
    return Colour(1.0f, 0.6f, 0.2f, 0.45f * (1.0f - t) * (1.0f - t));
  });
  c.fill(roundBox(at + glm::vec2(0, size * 0.2f), {size * 0.7f, size * 0.08f}, size * 0.05f, 0.3f), rgb(90, 55, 30));
  c.fill(roundBox(at + glm::vec2(0, size * 0.2f), {size * 0.7f, size * 0.08f}, size * 0.05f, -0.3f), rgb(100, 62, 34));
  c.fill(polygon({{at.x - size * 0.4f, at.y + size * 0.1f}, {at.x, at.y - size * 0.9f}, {at.x + size * 0.4f, at.y + size * 0.1f}}), rgb(240, 120, 30));
  c.fill(polygon({{at.x - size * 0.2f, at.y + size * 0.1f}, {at.x, at.y - size * 0.45f}, {at.x + size * 0.2f, at.y + size * 0.1f}}), rgb(255, 220, 90));
}

void hut(Canvas& c, glm::vec2 base, float size) {
  c.fill(roundBox(base - glm::vec2(0, size * 0.25f), {size * 0.45f, size * 0.25f}, 0.0f), rgb(150, 105, 60));
  c.fill(roundBox(base - glm::vec2(0, size * 0.15f), {size * 0.1f, size * 0.15f}, 0.0f), rgb(60, 38, 20));
  // The roof begins at 0.45 of the size, a little below the wall's top at 0.5, so no gap can show
  // between them.
  c.fill(polygon({{base.x - size * 0.65f, base.y - size * 0.45f}, {base.x, base.y - size}, {base.x + size * 0.65f, base.y - size * 0.45f}}),
         rgb(200, 170, 90));
}

void stars(Canvas& c) {
  // A fixed start value gives the same sky on every run. The sequence relies on unsigned
  // arithmetic wrapping at 32 bits.
  uint32_t s = 12345u;
  for (int i = 0; i < 40; ++i) {
    s = s * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, and dividing by 2^24 gives a value from 0 up to but not
    // including 1, which a float holds exactly. It is then stretched over the picture's width; y
    // uses the upper half only.
    const float x = static_cast<float>(s >> 8) / 16777216.0f * kW;
    s = s * 1664525u + 1013904223u;
    const float y = static_cast<float>(s >> 8) / 16777216.0f * 0.5f;
    c.fill(circle({x, y}, 0.004f + 0.003f * static_cast<float>(i % 3)), Colour(1, 1, 0.9f, 0.9f));
  }
}

// Daylight tones; the sunset and night scenes darken them with shade().
const Colour kSand = rgb(230, 205, 150);
const Colour kLeaves = rgb(70, 150, 60);

}  // namespace

// Numbers 1 to 4 have their own scene, and 5 or any other number gives the shelter.
Canvas loadingPicture(int number) {
  Canvas c(kPictureWidth, kPictureHeight);
  switch (number) {
    case 1:  // morning on the beach
      backdrop(c, {rgb(90, 160, 230), rgb(200, 230, 250), rgb(40, 140, 190), kSand}, 0.55f);
      c.fill(circle({1.45f, 0.18f}, 0.08f), rgb(255, 245, 190));
      island(c, {0.75f, 0.72f}, 0.65f, 0.14f, kSand);
      palm(c, {0.55f, 0.7f}, 0.45f, 0.3f, kLeaves);
      palm(c, {0.85f, 0.72f}, 0.36f, -0.35f, kLeaves);
      break;
    case 2:  // sunset and the boat
      backdrop(c, {rgb(70, 50, 120), rgb(250, 150, 80), rgb(120, 80, 110), kSand}, 0.6f);
      // Painted after the sea, so the whole disc shows, down to y = 0.7 although the horizon is at
      // 0.6.
      c.fill(circle({0.9f, 0.58f}, 0.12f), rgb(255, 200, 110));
      boat(c, {1.2f, 0.72f}, 0.14f, rgb(60, 40, 40));
      island(c, {0.2f, 0.75f}, 0.4f, 0.1f, shade(kSand, 0.7f));
      palm(c, {0.22f, 0.74f}, 0.4f, 0.25f, shade(kLeaves, 0.5f));
      break;
    case 3:  // night at the campfire
      backdrop(c, {rgb(10, 15, 45), rgb(40, 60, 110), rgb(20, 35, 70), kSand}, 0.55f);
      stars(c);
      c.fill(circle({0.35f, 0.18f}, 0.06f), rgb(240, 240, 220));
      island(c, {0.9f, 0.85f}, 0.9f, 0.2f, shade(kSand, 0.5f));
      campfire(c, {0.9f, 0.78f}, 0.08f);
      palm(c, {1.35f, 0.8f}, 0.42f, -0.3f, shade(kLeaves, 0.35f));
      break;
    case 4:  // the forest inland
      c.fill(everywhere(), linear({0, 0}, rgb(120, 180, 230), {0, 0.6f}, rgb(220, 240, 240)));
      c.fill(ellipse({0.4f, 0.95f}, 0.9f, 0.4f), rgb(90, 150, 70));
      c.fill(ellipse({1.4f, 1.0f}, 0.8f, 0.45f), rgb(70, 130, 60));
      // Tree feet alternate between y = 0.75 and 0.8, so the row does not look ruled. The round
      // tree comes later and stands lower, which puts it in front.
      for (int i = 0; i < 7; ++i) tree(c, {0.15f + 0.24f * static_cast<float>(i), 0.75f + 0.05f * static_cast<float>(i % 2)}, 0.4f, rgb(40, 110, 50));
      roundTree(c, {1.2f, 0.95f}, 0.5f, rgb(80, 160, 60));
      break;
    default:  // the shelter on the shore
      backdrop(c, {rgb(110, 180, 230), rgb(220, 240, 250), rgb(50, 150, 190), kSand}, 0.5f);
      island(c, {0.9f, 0.9f}, 1.1f, 0.3f, kSand);
      hut(c, {0.8f, 0.8f}, 0.35f);
      palm(c, {0.35f, 0.82f}, 0.5f, 0.2f, kLeaves);
      palm(c, {1.35f, 0.85f}, 0.45f, -0.3f, kLeaves);
      break;
  }
  return c;
}

// An unknown resource is no error: the picture keeps its sky, ground and badge circle, and the
// badge stays empty if findDrawing() has nothing either.
Canvas hintPicture(const std::string& resource) {
  Canvas c(kPictureWidth, kPictureHeight);
  c.fill(everywhere(), linear({0, 0}, rgb(170, 215, 235), {0, 1}, rgb(240, 225, 180)));
  c.fill(ellipse({0.5f, 0.92f}, 0.5f, 0.1f), rgb(190, 170, 120));
  const glm::vec2 base(0.5f, 0.9f);
  if (resource == "Apple") {
    roundTree(c, base, 0.8f, rgb(70, 150, 60));
    // Placed by hand within the crown, which is centred near (0.5, 0.34) with a radius of about
    // 0.26, so changing the tree's size means moving them.
    for (glm::vec2 a : {glm::vec2(0.38f, 0.32f), glm::vec2(0.6f, 0.4f), glm::vec2(0.48f, 0.22f), glm::vec2(0.66f, 0.26f)}) {
      c.fill(circle(a, 0.03f), rgb(214, 40, 40));
    }
  } else if (resource == "Coconut") {
    palm(c, base, 0.75f, 0.25f, kLeaves);
  } else if (resource == "Wood") {
    tree(c, base, 0.85f, rgb(40, 110, 50));
  } else if (resource == "Stone") {
    c.fill(blob({0.5f, 0.7f}, 0.25f, 0.25f, 31), shaded(rgb(140, 140, 135), {0.42f, 0.58f}, 0.4f));
    c.fill(blob({0.78f, 0.82f}, 0.1f, 0.3f, 33), shaded(rgb(120, 120, 115), {0.75f, 0.78f}, 0.2f));
  } else if (resource == "Fiber") {
    for (int i = 0; i < 9; ++i) {
      const float x = 0.3f + 0.05f * static_cast<float>(i);
      c.fill(polygon({{x - 0.02f, 0.9f}, {x + 0.02f, 0.9f}, {x + (static_cast<float>(i) - 4.0f) * 0.04f, 0.35f}}), shade(kLeaves, 0.8f + 0.04f * static_cast<float>(i % 3)));
    }
  } else if (resource == "Metal") {
    boat(c, {0.5f, 0.78f}, 0.3f, rgb(100, 90, 80));
    c.fill(roundBox({0.5f, 0.86f}, {0.4f, 0.05f}, 0.02f, 0.1f), rgb(120, 125, 130));
  }
  // From here on coordinates belong to a badge 120 pixels square, 10 from the right edge and 12
  // from the top. The scene must be finished before this, as the view is not set back.
  c.setView(static_cast<float>(kPictureWidth) - 130.0f, 12.0f, 120.0f);
  c.fill(circle({0.5f, 0.5f}, 0.46f), Colour(1, 1, 1, 0.55f));
  if (Drawing draw = findDrawing(resource)) draw(c);
  return c;
}

// The index must be 0 to 5, since it picks the centre prize straight from the table.
Canvas wheelFace(int index) {
  constexpr int kSize = 192;
  static const char* const kPrizes[6] = {"Apple", "Meat", "Coconut", "Wood", "Stone", "Metal"};
  Canvas c(kSize, kSize);
  const glm::vec2 centre(0.5f, 0.5f);
  c.fill(circle(centre, 0.47f), rgb(90, 55, 30));
  for (int k = 0; k < 6; ++k) {
    // Wedge k's middle sits at the top when k == index.
    const float mid = -kPi / 2.0f + static_cast<float>(k - index) * kPi / 3.0f;
    const Colour colour = k == index ? rgb(255, 210, 80) : (k % 2 ? rgb(240, 235, 220) : rgb(120, 190, 220));
    // Leaving out 0.01 radians at each side lets the brown disc show as a line between wedges.
    c.fill(sector(centre, 0.0f, 0.43f, mid - kPi / 6.0f + 0.01f, mid + kPi / 6.0f - 0.01f), colour);
    if (Drawing draw = findDrawing(kPrizes[k])) {
      const glm::vec2 at = centre + 0.31f * glm::vec2(std::cos(mid), std::sin(mid));
      // setView() takes pixels, hence the factor kSize. The winning prize sits at (0.5, 0.19),
      // giving a square of about 31 pixels with its corner near (81, 21).
      c.setView((at.x - 0.08f) * kSize, (at.y - 0.08f) * kSize, 0.16f * kSize);
      draw(c);
      // Needed on each pass, or the next wedge would be drawn inside this prize's small square.
      c.resetView();
    }
  }
  c.fill(circle(centre, 0.19f), rgb(255, 250, 235));
  c.setView((0.5f - 0.16f) * kSize, (0.5f - 0.16f) * kSize, 0.32f * kSize);
  findDrawing(kPrizes[index])(c);
  c.resetView();
  c.fillOutlined(polygon({{0.44f, 0.0f}, {0.56f, 0.0f}, {0.5f, 0.1f}}), solid(rgb(220, 50, 50)), rgb(120, 20, 20), 0.01f);
  return c;
}

// The game's own icon: a palm island at dawn with a plank of driftwood in the water, drawn at
// any size for the desktop's icon theme and the window.
Canvas appIcon(int size) {
  Canvas c(size, size);
  const Shape tile = roundBox({0.5f, 0.5f}, {0.47f, 0.47f}, 0.14f);
  c.fill(tile, linear({0, 0.05f}, rgb(250, 170, 110), {0, 0.58f}, rgb(252, 228, 180)));
  c.fill(intersect(tile, circle({0.7f, 0.4f}, 0.12f)), rgb(255, 244, 190));
  // The sea is wider and deeper than the tile, so it is cut to the tile to keep the rounded
  // corners. Its top edge at 0.58 is where the sky's gradient ends.
  c.fill(intersect(tile, roundBox({0.5f, 0.8f}, {0.5f, 0.22f}, 0.0f)),
         linear({0, 0.58f}, rgb(40, 140, 190), {0, 0.97f}, rgb(20, 80, 130)));
  island(c, {0.4f, 0.64f}, 0.3f, 0.085f, kSand);
  palm(c, {0.36f, 0.62f}, 0.42f, 0.32f, kLeaves);
  c.fillOutlined(capsule({0.6f, 0.83f}, {0.84f, 0.79f}, 0.032f), solid(rgb(165, 118, 72)), rgb(95, 62, 32), 0.012f);
  return c;
}

}  // namespace sprites
