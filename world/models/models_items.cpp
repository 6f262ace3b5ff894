// The items as they lie on the ground: loot, dropped stacks, loose resources. Each is a little
// larger than life so that it can be spotted in the grass from a few steps away.
#include <cmath>

#include "world/models/model_parts.h"
#include "world/models/models.h"

namespace world::models {
namespace {

// A full turn in radians. Rings step through it as kTau * i / count, so the last piece stops one
// step short of the first and none is doubled.
constexpr float kTau = 6.2831853f;

// These get their values from calls to colour() at namespace scope, so no model may be built from
// another file's static initialiser, where they could still be zero. Building on demand through
// shared() at run time avoids that.
const glm::vec4 kBark = colour(110, 75, 42);
const glm::vec4 kHide = colour(196, 160, 120);
const glm::vec4 kLeather = colour(128, 78, 40);
const glm::vec4 kIron = colour(150, 155, 162);
const glm::vec4 kFibre = colour(120, 170, 70);
const glm::vec4 kPlank = colour(200, 160, 105);
const glm::vec4 kBone = colour(235, 228, 205);

// Shared by meat() and cookedMeat(), which differ only in colour. The bone starts at x = 0.12,
// inside flesh that reaches 0.2, and ends at 0.37, inside the knob centred on 0.38, so neither end
// shows.
void meatChunk(MeshBuilder& b, const glm::vec4& flesh) {
    ball(b, {0, 0.12f, 0}, {0.2f, 0.12f, 0.15f}, flesh, 4, 7);
    cylinder(b, {0.12f, 0.12f, 0}, 0.035f, 0.03f, 0.25f, kBone, {0, 0, -90}, 5);
    ball(b, {0.38f, 0.12f, 0}, {0.05f, 0.05f, 0.05f}, kBone, 3, 5);
}

// Every offset and size is multiplied by scale, so the pack grows from the ground up: at 1.2 the
// body is 0.6 high with its centre at 0.3 and still stands on y = 0. A part added here needs the
// same factor on both its place and its size. The pocket is on the +z side, the straps on the -z
// side.
void backpack(MeshBuilder& b, float scale, const glm::vec4& cloth) {
    box(b, {0, 0.25f * scale, 0}, glm::vec3(0.4f, 0.5f, 0.25f) * scale, cloth);
    box(b, {0, 0.45f * scale, 0.02f * scale}, glm::vec3(0.42f, 0.14f, 0.28f) * scale, kLeather);
    box(b, {0, 0.2f * scale, 0.15f * scale}, glm::vec3(0.28f, 0.2f, 0.08f) * scale, shade(cloth, 0.85f));
    for (float x : {-0.12f, 0.12f}) box(b, {x * scale, 0.28f * scale, -0.14f * scale}, glm::vec3(0.05f, 0.45f, 0.03f) * scale, kLeather);
}

} // namespace

Mesh apple() {
    MeshBuilder b;
    ball(b, {0, 0.13f, 0}, {0.13f, 0.12f, 0.13f}, colour(200, 35, 30), 5, 8);
    cylinder(b, {0, 0.23f, 0}, 0.012f, 0.01f, 0.07f, colour(90, 60, 30), {0, 0, 10}, 4);
    box(b, {0.04f, 0.28f, 0}, {0.07f, 0.01f, 0.04f}, colour(70, 150, 50), {0, 0, 25});
    return b.build("Pickups/Apple");
}

Mesh coconut() {
    MeshBuilder b;
    ball(b, {0, 0.15f, 0}, {0.16f, 0.15f, 0.15f}, colour(115, 78, 45), 5, 8);
    // Angles in radians, about a third of a turn apart. The spots sit at 0.29, just under the top
    // of the nut at 0.3, so that they break through its surface.
    for (float a : {0.0f, 2.1f, 4.2f}) {
        ball(b, {std::cos(a) * 0.05f, 0.29f, std::sin(a) * 0.05f}, {0.02f, 0.01f, 0.02f}, colour(50, 35, 20), 2, 4);
    }
    return b.build("Pickups/Coconut");
}

Mesh fibre() {
    MeshBuilder b;
    for (int i = 0; i < 7; ++i) {
        const float a = kTau * static_cast<float>(i) / 7.0f;
        // 88 degrees about z lays a stalk almost flat, rising by about 0.017 over its length. The
        // turn about y is applied after that and fans the stalks in steps of 20 degrees, from 0 to
        // 120.
        cylinder(b, {std::cos(a) * 0.04f, 0.05f, std::sin(a) * 0.04f}, 0.015f, 0.01f, 0.5f, kFibre,
                 {0, 20.0f * static_cast<float>(i), 88}, 4);
    }
    box(b, {0, 0.06f, 0}, {0.06f, 0.1f, 0.12f}, colour(160, 130, 70));
    return b.build("Pickups/Fiber");
}

Mesh fibrePlant() {
    MeshBuilder b;
    // A tuft of long blades leaning out every way, a yellower green than the grass around it, so
    // it reads as a plant from afar.
    const glm::vec4 blade = colour(170, 195, 70);
    for (int i = 0; i < 14; ++i) {
        const float a = kTau * static_cast<float>(i) / 14.0f;
        // The lean cycles through 22, 32 and 42 degrees while length and tone alternate by odd and
        // even, so the pattern repeats only after six blades.
        const float lean = 22.0f + 10.0f * static_cast<float>(i % 3);
        // The lean is split over two axes so that each blade tips away from the middle: at a = 0
        // it is all about z, negative, towards +x; at a quarter turn it is all about x, towards
        // +z. Changing one sign alone would fold some blades inwards.
        cylinder(b, {std::cos(a) * 0.06f, 0, std::sin(a) * 0.06f}, 0.045f, 0.0f, 0.7f + 0.1f * static_cast<float>(i % 2),
                 i % 2 ? blade : shade(blade, 0.8f), {lean * std::sin(a), 0, -lean * std::cos(a)}, 4);
    }
    // A low stump that hides the feet of the blades, which reach out to 0.06 + 0.045 = 0.105,
    // inside its top radius of 0.12.
    cylinder(b, {0, 0, 0}, 0.16f, 0.12f, 0.12f, colour(95, 130, 55), {0, 0, 0}, 6);
    return b.build("FiberPlant");
}

Mesh leather() {
    MeshBuilder b;
    box(b, {0, 0.03f, 0}, {0.5f, 0.05f, 0.35f}, kLeather);
    // The tilt dips the front edge into the sheet below and lifts the back one, like a loose fold.
    box(b, {0, 0.08f, -0.05f}, {0.48f, 0.05f, 0.2f}, shade(kLeather, 0.9f), {8, 0, 0});
    return b.build("Pickups/Leather");
}

Mesh rawhide() {
    MeshBuilder b;
    box(b, {0, 0.02f, 0}, {0.6f, 0.04f, 0.4f}, kHide);
    for (float x : {-0.32f, 0.32f}) {
        // Slightly thinner than the sheet, 0.035 against 0.04 at the same centre height, so the
        // top faces do not coincide and flicker where they overlap.
        for (float z : {-0.2f, 0.2f}) box(b, {x, 0.02f, z}, {0.12f, 0.035f, 0.1f}, shade(kHide, 0.92f), {0, 30, 0});
    }
    return b.build("Pickups/Rawhide");
}

Mesh metal() {
    MeshBuilder b;
    box(b, {0, 0.06f, 0}, {0.35f, 0.12f, 0.18f}, kIron);
    box(b, {0.05f, 0.16f, 0.02f}, {0.25f, 0.08f, 0.14f}, shade(kIron, 0.85f), {0, 20, 0});
    return b.build("Pickups/Metal");
}

Mesh rope() {
    MeshBuilder b;
    for (int ring = 0; ring < 3; ++ring) {
        // Each layer is narrower and higher than the one below: radii 0.2, 0.16 and 0.12 at
        // heights 0.04, 0.09 and 0.14.
        const float radius = 0.2f - 0.04f * static_cast<float>(ring);
        for (int i = 0; i < 10; ++i) {
            const float a = kTau * static_cast<float>(i) / 10.0f;
            cylinder(b, {std::cos(a) * radius, 0.04f + 0.05f * static_cast<float>(ring), std::sin(a) * radius}, 0.03f,
                     0.03f, radius * 0.66f, colour(190, 160, 100), {0, -glm::degrees(a), 90}, 4);
        }
    }
    return b.build("Pickups/Rope");
}

Mesh stone() {
    MeshBuilder b;
    ball(b, {0, 0.1f, 0}, {0.18f, 0.11f, 0.15f}, colour(135, 132, 125), 3, 6);
    ball(b, {0.12f, 0.07f, 0.08f}, {0.09f, 0.07f, 0.08f}, colour(120, 118, 112), 3, 5);
    return b.build("Pickups/Stone");
}

Mesh thickClothes() {
    MeshBuilder b;
    for (int i = 0; i < 3; ++i) {
        // A step of 0.06 for layers 0.055 thick leaves 0.005 between them, so no two faces share a
        // plane.
        const float y = 0.03f + 0.06f * static_cast<float>(i);
        box(b, {0, y, 0}, {0.45f, 0.055f, 0.35f}, i % 2 ? colour(95, 110, 70) : colour(120, 90, 60),
            {0, 8.0f * static_cast<float>(i), 0});
    }
    return b.build("Pickups/Thickclothes");
}

Mesh wood() {
    MeshBuilder b;
    // Pairs of z and y, in that order. The lower logs lie at y = 0.08, their own radius, and so
    // touch the ground; each starts at x = -0.3 and is 0.6 long, which centres it.
    const float placed[][2] = {{-0.11f, 0.08f}, {0.11f, 0.08f}, {0.0f, 0.23f}};
    for (const auto& p : placed) {
        cylinder(b, {-0.3f, p[1], p[0]}, 0.08f, 0.08f, 0.6f, kBark, {0, 0, -90}, 6);
    }
    return b.build("Pickups/Wood");
}

Mesh meat() {
    MeshBuilder b;
    meatChunk(b, colour(190, 60, 60));
    return b.build("Pickups/Meat");
}

Mesh cookedMeat() {
    MeshBuilder b;
    meatChunk(b, colour(120, 65, 30));
    return b.build("Pickups/CookedMeat");
}

Mesh woodBoard() {
    MeshBuilder b;
    box(b, {0, 0.03f, 0}, {0.9f, 0.05f, 0.22f}, kPlank);
    box(b, {0.05f, 0.08f, 0.02f}, {0.9f, 0.05f, 0.22f}, shade(kPlank, 0.92f), {0, 6, 0});
    return b.build("Pickups/WoodBoard");
}

Mesh screw() {
    MeshBuilder b;
    const glm::vec4 steel = colour(225, 185, 70);  // brass, to catch the eye on the sand
    // Turned 90 about x, the parts run along +z: the shank from -0.2 to 0.2, then the point to
    // 0.3. The axis is at 0.09, the radius of the head, so the head rests on the ground.
    cylinder(b, {0, 0.09f, -0.2f}, 0.04f, 0.04f, 0.4f, steel, {90, 0, 0}, 6);
    cylinder(b, {0, 0.09f, 0.2f}, 0.04f, 0.0f, 0.1f, steel, {90, 0, 0}, 6);
    cylinder(b, {0, 0.09f, -0.24f}, 0.09f, 0.09f, 0.05f, shade(steel, 0.9f), {90, 0, 0}, 8);
    // Bars 0.1 long across a shank 0.08 thick stick out by 0.01 at both ends; turning each by 30
    // degrees more than the last hints at a thread.
    for (int i = 0; i < 6; ++i) {
        box(b, {0, 0.09f, -0.15f + 0.09f * static_cast<float>(i)}, {0.1f, 0.012f, 0.012f}, shade(steel, 0.8f),
            {0, 0, 30.0f * static_cast<float>(i)});
    }
    return b.build("Pickups/Screw");
}

Mesh bread() {
    MeshBuilder b;
    ball(b, {0, 0.1f, 0}, {0.22f, 0.1f, 0.13f}, colour(205, 150, 80), 4, 8);
    for (float x : {-0.1f, 0.0f, 0.1f}) box(b, {x, 0.19f, 0}, {0.02f, 0.01f, 0.1f}, colour(240, 210, 150));
    return b.build("Pickups/Bread");
}

Mesh healingHerb() {
    MeshBuilder b;
    for (int i = 0; i < 5; ++i) {
        const float a = kTau * static_cast<float>(i) / 5.0f;
        // Tilted about x first and then turned about y, a stem heads for (sin a, cos a) in x and
        // z, which is why the leaf uses sine for x. The tip lands at about 0.127 out and 0.272 up,
        // close to the leaf at 0.12 and 0.28.
        cylinder(b, {0, 0, 0}, 0.012f, 0.01f, 0.3f, colour(60, 120, 50), {25, glm::degrees(a), 0}, 4);
        ball(b, {std::sin(a) * 0.12f, 0.28f, std::cos(a) * 0.12f}, {0.05f, 0.02f, 0.04f}, colour(110, 190, 90), 2, 5);
    }
    ball(b, {0, 0.3f, 0}, {0.04f, 0.04f, 0.04f}, colour(230, 220, 90), 2, 5);
    return b.build("Pickups/Healing Herb");
}

Mesh woodenClub() {
    MeshBuilder b;
    // Lying along +x, the handle ends at -0.35 + 0.45 = 0.1, just where the head begins. Both lie
    // at y = 0.1, the head's widest radius.
    cylinder(b, {-0.35f, 0.1f, 0}, 0.035f, 0.05f, 0.45f, kBark, {0, 0, -90}, 6);
    cylinder(b, {0.1f, 0.1f, 0}, 0.08f, 0.1f, 0.3f, shade(kBark, 1.1f), {0, 0, -90}, 6);
    return b.build("Pickups/Wooden Club");
}

Mesh leafHat() {
    MeshBuilder b;
    cylinder(b, {0, 0, 0}, 0.3f, 0.28f, 0.03f, colour(90, 150, 60), {0, 0, 0}, 10);
    cylinder(b, {0, 0.03f, 0}, 0.15f, 0.0f, 0.2f, colour(80, 135, 55), {0, 0, 0}, 8);
    return b.build("Pickups/Leaf Hat");
}

Mesh barkSandals() {
    MeshBuilder b;
    for (float x : {-0.09f, 0.09f}) {
        box(b, {x, 0.015f, 0}, {0.12f, 0.03f, 0.3f}, kBark);
        box(b, {x, 0.045f, 0.05f}, {0.13f, 0.02f, 0.03f}, kFibre);
    }
    return b.build("Pickups/Bark Sandals");
}

Mesh hideVest() {
    MeshBuilder b;
    box(b, {0, 0.04f, 0}, {0.45f, 0.06f, 0.5f}, kHide);
    for (float x : {-0.2f, 0.2f}) box(b, {x, 0.04f, 0.27f}, {0.12f, 0.05f, 0.1f}, shade(kHide, 0.9f));
    return b.build("Pickups/Hide Vest");
}

Mesh hideTrousers() {
    MeshBuilder b;
    box(b, {0, 0.03f, 0.2f}, {0.4f, 0.05f, 0.14f}, shade(kHide, 0.9f));
    // Multiplying by x turns the legs 4 degrees in opposite ways, which keeps them mirror images.
    for (float x : {-0.1f, 0.1f}) box(b, {x, 0.03f, -0.1f}, {0.17f, 0.05f, 0.5f}, kHide, {0, x * 40.0f, 0});
    return b.build("Pickups/Hide Trousers");
}

Mesh shellEarrings() {
    MeshBuilder b;
    for (float x : {-0.08f, 0.08f}) {
        ball(b, {x, 0.05f, 0}, {0.05f, 0.04f, 0.06f}, colour(245, 225, 210), 3, 6);
        cylinder(b, {x, 0.09f, 0}, 0.008f, 0.008f, 0.05f, colour(180, 160, 80), {0, 0, 0}, 4);
    }
    return b.build("Pickups/Shell Earrings");
}

Mesh toothNecklace() {
    MeshBuilder b;
    for (int i = 0; i < 12; ++i) {
        const float a = kTau * static_cast<float>(i) / 12.0f;
        ball(b, {std::cos(a) * 0.15f, 0.02f, std::sin(a) * 0.15f}, {0.015f, 0.015f, 0.015f}, colour(150, 100, 60), 2, 4);
    }
    for (float a : {-0.5f, 0.0f, 0.5f}) {
        // Angles here are measured from the -z side of the loop, so 0 is its middle. The teeth all
        // point straight along -z rather than fanning out.
        cylinder(b, {std::sin(a) * 0.15f, 0.02f, -std::cos(a) * 0.15f}, 0.02f, 0.0f, 0.07f, kBone, {-90, 0, 0}, 4);
    }
    return b.build("Pickups/Tooth Necklace");
}

Mesh coralRing() {
    MeshBuilder b;
    for (int i = 0; i < 10; ++i) {
        const float a = kTau * static_cast<float>(i) / 10.0f;
        // Neighbouring beads are about 0.043 apart and 0.05 thick, so they merge into a closed
        // ring; fewer beads or a wider circle would open gaps.
        ball(b, {std::cos(a) * 0.07f, 0.025f, std::sin(a) * 0.07f}, {0.025f, 0.025f, 0.025f}, colour(240, 110, 110), 2, 5);
    }
    return b.build("Pickups/Coral Ring");
}

Mesh leatherGloves() {
    MeshBuilder b;
    for (float x : {-0.1f, 0.1f}) {
        box(b, {x, 0.025f, 0}, {0.12f, 0.05f, 0.16f}, kLeather);
        for (int f = 0; f < 4; ++f) {
            // Offsets run from -0.045 to 0.045, centring the four fingers on the palm with 0.008
            // between them.
            box(b, {x - 0.045f + 0.03f * static_cast<float>(f), 0.02f, 0.12f}, {0.022f, 0.035f, 0.08f}, shade(kLeather, 0.9f));
        }
    }
    return b.build("Pickups/Leather Gloves");
}

Mesh fibrePouch() {
    MeshBuilder b;
    ball(b, {0, 0.12f, 0}, {0.15f, 0.12f, 0.12f}, colour(170, 150, 90), 4, 7);
    cylinder(b, {0, 0.22f, 0}, 0.05f, 0.07f, 0.06f, kFibre, {0, 0, 0}, 6);
    return b.build("Pickups/Fibre Pouch");
}

Mesh smallBackpack() {
    MeshBuilder b;
    backpack(b, 0.8f, colour(140, 120, 80));
    return b.build("Pickups/Small Backpack");
}

Mesh backpackItem() {
    MeshBuilder b;
    backpack(b, 1.0f, colour(90, 110, 70));
    return b.build("Pickups/Backpack");
}

Mesh largeBackpack() {
    MeshBuilder b;
    backpack(b, 1.2f, colour(80, 95, 120));
    return b.build("Pickups/Large Backpack");
}

Mesh expeditionBackpack() {
    MeshBuilder b;
    backpack(b, 1.4f, colour(160, 70, 50));
    cylinder(b, {-0.28f, 0.62f, 0}, 0.08f, 0.08f, 0.56f, colour(60, 90, 60), {0, 0, -90}, 6);
    return b.build("Pickups/Expedition Backpack");
}

Mesh rubble() {
    MeshBuilder b;
    for (int i = 0; i < 7; ++i) {
        const float a = kTau * static_cast<float>(i) / 7.0f;
        const float r = 0.35f + 0.25f * static_cast<float>(i % 3);
        const float size = 0.12f + 0.04f * static_cast<float>(i % 2);
        // The height of the centre equals the vertical radius, size * 0.7, so a piece of any size
        // rests on the ground.
        ball(b, {std::cos(a) * r, size * 0.7f, std::sin(a) * r}, {size, size * 0.7f, size * 0.9f},
             shade(colour(135, 132, 125), 0.85f + 0.05f * static_cast<float>(i % 3)), 2, 5);
    }
    return b.build("Rubble");
}

// The tools as they are held before the eyes: the handle along +y, the working end at the top,
// facing +z. Sizes as in life.
Mesh axe() {
    MeshBuilder b;
    cylinder(b, {0, 0, 0}, 0.022f, 0.02f, 0.55f, kBark, {0, 0, 0}, 6);
    // Set off to one side: the head spans x from -0.01 to 0.11, so the blade stands out towards
    // +x.
    box(b, {0.05f, 0.5f, 0}, {0.12f, 0.1f, 0.03f}, colour(135, 132, 125));
    box(b, {0.0f, 0.5f, 0}, {0.05f, 0.06f, 0.05f}, kFibre);  // the binding
    return b.build("HeldAxe");
}

Mesh pickAxe() {
    MeshBuilder b;
    cylinder(b, {0, 0, 0}, 0.022f, 0.02f, 0.6f, kBark, {0, 0, 0}, 6);
    // Starts at -0.16 and is 0.32 long, so it is centred on the handle but tapers to a point only
    // at +x.
    cylinder(b, {-0.16f, 0.56f, 0}, 0.025f, 0.008f, 0.32f, colour(125, 122, 116), {0, 0, -90}, 5);
    box(b, {0.0f, 0.56f, 0}, {0.05f, 0.06f, 0.05f}, kFibre);
    return b.build("HeldPickAxe");
}

Mesh knife() {
    MeshBuilder b;
    cylinder(b, {0, 0, 0}, 0.018f, 0.016f, 0.11f, kLeather, {0, 0, 0}, 6);
    box(b, {0, 0.11f, 0}, {0.05f, 0.015f, 0.02f}, kIron);
    // Begins inside the guard, so the joint is covered. shade() does not clamp: the strongest
    // channel goes from 0.635 to 0.731 and stays below 1.
    cylinder(b, {0, 0.115f, 0}, 0.022f, 0.002f, 0.16f, shade(kIron, 1.15f), {0, 0, 0}, 4);
    return b.build("HeldKnife");
}

Mesh bow() {
    MeshBuilder b;
    // Seven staves from the lower tip up, bending back from the grip; the string runs straight
    // between the tips.
    for (int k = 0; k < 7; ++k) {
        // Position along the bow from the grip, about -0.86 for the lowest stave, 0 for the middle
        // one and 0.86 for the highest. Its square moves both ends back alike, while the signed
        // tilt turns the halves opposite ways.
        const float u = (static_cast<float>(k) + 0.5f - 3.5f) / 3.5f;
        cylinder(b, {0, 0.14f * static_cast<float>(k), -0.06f * u * u}, 0.014f, 0.014f, 0.145f, kBark, {-14.0f * u, 0, 0},
                 5, MeshBuilder::kNoCaps);
    }
    // The length is 7 staves * 0.14 = 0.98, and the grip sits at half of it; a change to the
    // number or spacing of staves has to be carried into both.
    cylinder(b, {0, 0.0f, -0.07f}, 0.003f, 0.003f, 0.98f, colour(235, 228, 205), {0, 0, 0}, 3, MeshBuilder::kNoCaps);
    box(b, {0, 0.49f, 0.0f}, {0.04f, 0.09f, 0.04f}, kLeather);
    return b.build("HeldBow");
}

} // namespace world::models
