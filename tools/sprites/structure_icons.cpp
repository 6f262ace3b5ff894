/*
 * Draws structure icons and character portraits as layers of filled shapes on a unit square, with
 * y pointing down. Later fills cover earlier ones, so the order of calls in a draw function is its
 * stacking order. plank and pole supply the shared wooden parts, and portrait draws all four
 * characters from its parameters. The public functions return tables that pair a name with a draw
 * function; the drawing happens when a caller runs an entry on a canvas.
 */
#include <cmath>
#include <vector>

#include "tools/sprites/item_icons.h"
#include "tools/sprites/shapes.h"

namespace sprites {
namespace {

const Colour kPlank = rgb(165, 115, 65);
const Colour kDarkWood = rgb(95, 62, 32);
const Colour kRope = rgb(205, 178, 120);
const Colour kHide = rgb(176, 120, 78);
const Colour kCloth = rgb(120, 86, 60);

// angle turns the board only: the gradient still runs from the upper left to the lower right
// corner of the unturned box.
void plank(Canvas& c, glm::vec2 centre, glm::vec2 half, float angle = 0.0f) {
  c.fillOutlined(roundBox(centre, half, 0.01f, angle),
                 linear(centre - half, mixColour(kPlank, rgb(255, 235, 200), 0.15f), centre + half, shade(kPlank, 0.85f)),
                 kDarkWood, kRim);
}

void pole(Canvas& c, glm::vec2 a, glm::vec2 b, float radius = 0.025f) {
  c.fillOutlined(capsule(a, b, radius), solid(kPlank), kDarkWood, kRim * 0.8f);
}

void drawStorageBox(Canvas& c) {
  // Board centres fall at 0.5, 0.63 and 0.76; each board is 0.12 high, which leaves a gap of 0.01
  // between them.
  for (int i = 0; i < 3; ++i) plank(c, {0.5f, 0.5f + 0.13f * static_cast<float>(i)}, {0.34f, 0.06f});
  // The lid is 0.03 wider than the boards on each side and ends at 0.40, above the first board's
  // top at 0.44, where the rope runs.
  plank(c, {0.5f, 0.33f}, {0.37f, 0.07f});
  for (float x : {0.2f, 0.8f}) c.fill(roundBox({x, 0.57f}, {0.025f, 0.23f}, 0.005f), kDarkWood);
  c.fill(capsule({0.15f, 0.44f}, {0.85f, 0.44f}, 0.014f), kRope);
}

void drawShelter(Canvas& c) {
  // A lean-to: two forked posts, a ridge pole, and a hide roof down to the ground.
  pole(c, {0.25f, 0.86f}, {0.28f, 0.3f});
  pole(c, {0.75f, 0.86f}, {0.72f, 0.3f});
  // Drawn after the posts so that it hides them down to their feet; the ridge pole comes last and
  // covers the roof's upper edge.
  const Shape roof = polygon({{0.14f, 0.3f}, {0.86f, 0.3f}, {0.95f, 0.86f}, {0.05f, 0.86f}});
  c.fillOutlined(roof, linear({0.5f, 0.3f}, mixColour(kHide, rgb(255, 230, 200), 0.2f), {0.5f, 0.86f}, shade(kHide, 0.75f)),
                 shade(kHide, 0.5f), kRim);
  for (int i = 1; i < 4; ++i) {
    const float t = static_cast<float>(i) / 4.0f;
    // The seams widen with the roof, whose sides move out by 0.09 over a drop of 0.56: at t = 0.5
    // the seam lies at y 0.58 and runs from x 0.095 to 0.905.
    c.fill(capsule({0.14f - 0.09f * t, 0.3f + 0.56f * t}, {0.86f + 0.09f * t, 0.3f + 0.56f * t}, 0.006f), shade(kHide, 0.6f));
  }
  pole(c, {0.1f, 0.3f}, {0.9f, 0.3f}, 0.03f);
}

void drawCampfire(Canvas& c) {
  for (int i = 0; i < 7; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 7.0f;
    // The stones stand on a circle flattened to 0.33 by 0.1, as if seen from low down. Seeds 31 to
    // 37 give each stone its own outline, the same on every run.
    c.fillOutlined(blob({0.5f + 0.33f * std::cos(a), 0.75f + 0.1f * std::sin(a)}, 0.06f, 0.2f, 31u + static_cast<uint32_t>(i)),
                   shaded(rgb(130, 132, 128), {0.48f, 0.7f}, 0.1f), rgb(60, 60, 58), kRim);
  }
  pole(c, {0.28f, 0.8f}, {0.66f, 0.58f}, 0.035f);
  pole(c, {0.72f, 0.8f}, {0.34f, 0.58f}, 0.035f);
  // The flames follow the logs so that they cover the crossing, with the smaller yellow one inside
  // the orange.
  c.fill(polygon({{0.34f, 0.68f}, {0.5f, 0.18f}, {0.66f, 0.68f}}), rgb(240, 120, 30));
  c.fill(polygon({{0.41f, 0.68f}, {0.52f, 0.34f}, {0.6f, 0.68f}}), rgb(255, 210, 70));
}

void drawTanningRack(Canvas& c) {
  pole(c, {0.18f, 0.9f}, {0.22f, 0.12f});
  pole(c, {0.82f, 0.9f}, {0.78f, 0.12f});
  pole(c, {0.12f, 0.2f}, {0.88f, 0.2f});
  pole(c, {0.14f, 0.78f}, {0.86f, 0.78f});
  // The outline wanders between about 0.197 and 0.283 from the centre, so the hide stays between
  // the bars at 0.2 and 0.78.
  const Shape hide = blob({0.5f, 0.49f}, 0.24f, 0.18f, 7u);
  c.fillOutlined(hide, shaded(kHide, {0.45f, 0.42f}, 0.3f), shade(kHide, 0.5f), kRim);
  for (float y : {0.2f, 0.78f}) {
    // The cords run inward from their bar: from 0.2 down to 0.28, and from 0.78 up to 0.70. They
    // are drawn after the hide so that they lie on top of it.
    for (float x : {0.32f, 0.5f, 0.68f}) c.fill(capsule({x, y}, {x, y + (y < 0.5f ? 0.08f : -0.08f)}, 0.008f), kRope);
  }
}

void drawBoat(Canvas& c) {
  c.fillOutlined(polygon({{0.06f, 0.62f}, {0.94f, 0.62f}, {0.78f, 0.84f}, {0.2f, 0.84f}}),
                 linear({0.5f, 0.62f}, kPlank, {0.5f, 0.84f}, shade(kPlank, 0.7f)), kDarkWood, kRim);
  c.fill(capsule({0.12f, 0.7f}, {0.88f, 0.7f}, 0.006f), kDarkWood);
  pole(c, {0.5f, 0.62f}, {0.5f, 0.1f}, 0.02f);
  // The sails start at x 0.53 and 0.47, which leaves the mast, 0.48 to 0.52, visible between them.
  c.fillOutlined(polygon({{0.53f, 0.13f}, {0.88f, 0.56f}, {0.53f, 0.56f}}), solid(rgb(235, 225, 200)), rgb(150, 140, 120), kRim);
  c.fill(polygon({{0.47f, 0.2f}, {0.47f, 0.56f}, {0.2f, 0.56f}}), rgb(225, 212, 185));
}

void drawClothes(Canvas& c) {
  // One closed outline, clockwise from the left shoulder, with both sleeves; the left and right
  // points mirror each other about x = 0.5.
  const Shape shirt = polygon({{0.3f, 0.18f}, {0.42f, 0.14f}, {0.58f, 0.14f}, {0.7f, 0.18f}, {0.92f, 0.38f}, {0.8f, 0.5f},
                               {0.7f, 0.42f}, {0.7f, 0.86f}, {0.3f, 0.86f}, {0.3f, 0.42f}, {0.2f, 0.5f}, {0.08f, 0.38f}});
  c.fillOutlined(shirt, linear({0.5f, 0.14f}, mixColour(kCloth, rgb(255, 230, 200), 0.2f), {0.5f, 0.86f}, shade(kCloth, 0.7f)),
                 shade(kCloth, 0.45f), kRim);
  c.fill(capsule({0.5f, 0.2f}, {0.5f, 0.8f}, 0.008f), shade(kCloth, 0.5f));
  for (int i = 0; i < 4; ++i) c.fill(circle({0.54f, 0.3f + 0.14f * static_cast<float>(i)}, 0.016f), kRope);
}

// Head and shoulders of one of the two castaways, in the torn shirt of the wreck or in leather.
void portrait(Canvas& c, Colour skin, Colour hair, Colour shirt, bool longHair, bool leather) {
  c.fill(roundBox({0.5f, 0.5f}, {0.5f, 0.5f}, 0.12f), linear({0.5f, 0.0f}, rgb(120, 190, 230), {0.5f, 1.0f}, rgb(230, 215, 170)));
  // Long hair goes in before the body and face, so it shows only around them.
  if (longHair) c.fill(roundBox({0.5f, 0.5f}, {0.2f, 0.25f}, 0.12f), shade(hair, 0.9f));
  // The shoulders run to the lower edge of the unit square, so the figure looks cut off there.
  const Shape body = polygon({{0.12f, 1.0f}, {0.2f, 0.78f}, {0.38f, 0.7f}, {0.62f, 0.7f}, {0.8f, 0.78f}, {0.88f, 1.0f}});
  c.fillOutlined(body, linear({0.5f, 0.7f}, shirt, {0.5f, 1.0f}, shade(shirt, 0.7f)), shade(shirt, 0.45f), kRim);
  if (leather) {
    c.fill(capsule({0.36f, 0.74f}, {0.5f, 0.98f}, 0.012f), kRope);
    c.fill(capsule({0.64f, 0.74f}, {0.5f, 0.98f}, 0.012f), kRope);
  } else {
    // The tear is a wedge in the blue of the background's upper end, painted over the shirt; the
    // body shape itself has no hole.
    c.fill(polygon({{0.3f, 1.0f}, {0.36f, 0.9f}, {0.42f, 1.0f}}), rgb(120, 190, 230));
  }
  // The neck spans 0.62 to 0.74. It follows the body to cover the collar and precedes the face,
  // whose chin at 0.65 hides its upper end.
  c.fillOutlined(roundBox({0.5f, 0.68f}, {0.06f, 0.06f}, 0.02f), solid(shade(skin, 0.9f)), shade(skin, 0.6f), kRim * 0.6f);
  c.fillOutlined(ellipse({0.5f, 0.45f}, 0.16f, 0.2f), shaded(skin, {0.45f, 0.38f}, 0.25f), shade(skin, 0.6f), kRim);
  c.fill(ellipse({0.5f, 0.3f}, 0.17f, 0.09f), hair);
  for (float x : {0.44f, 0.56f}) c.fill(circle({x, 0.45f}, 0.018f), rgb(40, 30, 25));
  c.fill(capsule({0.46f, 0.55f}, {0.54f, 0.55f}, 0.008f), shade(skin, 0.55f));
}

// 0 and 1 are the two castaways as they came ashore; 3 and 2 are the same two in crafted clothes.
const Colour kSkin = rgb(224, 176, 136);
const Colour kHair = rgb(80, 52, 30);
void drawCharacter0(Canvas& c) { portrait(c, kSkin, kHair, rgb(210, 205, 190), false, false); }
// Skin and hair must stay the same as in drawCharacter2, or the person would change along with the
// clothes.
void drawCharacter1(Canvas& c) { portrait(c, rgb(200, 150, 110), rgb(40, 28, 20), rgb(90, 140, 170), true, false); }
void drawCharacter2(Canvas& c) { portrait(c, rgb(200, 150, 110), rgb(40, 28, 20), kCloth, true, true); }
void drawCharacter3(Canvas& c) { portrait(c, kSkin, kHair, kHide, false, true); }

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<NamedDrawing>& structureIcons() {
  static const std::vector<NamedDrawing> icons = {
      {"StorageBox", drawStorageBox}, {"Shelter", drawShelter}, {"Campfire", drawCampfire},
      {"TanningRack", drawTanningRack}, {"Boat", drawBoat},     {"Clothes", drawClothes},
  };
  return icons;
}

const std::vector<NamedDrawing>& characterPortraits() {
  static const std::vector<NamedDrawing> portraits = {
      {"Character0", drawCharacter0}, {"Character1", drawCharacter1},
      {"Character2", drawCharacter2}, {"Character3", drawCharacter3},
  };
  return portraits;
}

}  // namespace sprites
