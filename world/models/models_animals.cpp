/*
 * Puts together the game's animals from boxes, balls and cylinders, one MeshBuilder for each.
 * Every part brings its own transform and colour through the helpers, so no part depends on where
 * the one before it was placed. Heights are measured from the ground, so a new leg height in a
 * call to legs() needs the body and head moved to match.
 */
#include "world/models/model_parts.h"
#include "world/models/models.h"

namespace world::models {
namespace {

// Four legs under a body of the given half length and half width, leg height h.
void legs(MeshBuilder& b, float halfLength, float halfWidth, float h, float thickness, const glm::vec4& c) {
    // x and z are leg centres; lifting each box by half its height makes it run from y = 0 to h,
    // so h has to reach the underside of the body.
    for (float x : {-halfWidth, halfWidth}) {
        for (float z : {-halfLength, halfLength}) {
            box(b, {x, h * 0.5f, z}, {thickness, h, thickness}, c);
        }
    }
}

} // namespace

Mesh rabbit() {
    MeshBuilder b;
    const glm::vec4 fur = colour(165, 140, 115);
    ball(b, {0, 0.2f, 0}, {0.16f, 0.15f, 0.22f}, fur);
    ball(b, {0, 0.32f, 0.18f}, {0.1f, 0.1f, 0.11f}, fur);
    box(b, {-0.04f, 0.48f, 0.16f}, {0.04f, 0.2f, 0.02f}, fur, {-10, 0, 8});
    box(b, {0.04f, 0.48f, 0.16f}, {0.04f, 0.2f, 0.02f}, fur, {-10, 0, -8});
    ball(b, {0, 0.24f, -0.22f}, glm::vec3(0.06f), colour(240, 235, 225), 3, 5);
    legs(b, 0.12f, 0.08f, 0.08f, 0.05f, fur);
    return b.build("Rabbit");
}

Mesh deer() {
    MeshBuilder b;
    const glm::vec4 fur = colour(150, 100, 60);
    const glm::vec4 dark = colour(90, 60, 35);
    box(b, {0, 1.05f, 0}, {0.45f, 0.45f, 1.2f}, fur);
    box(b, {0, 1.45f, 0.6f}, {0.2f, 0.55f, 0.22f}, fur, {-30, 0, 0});
    box(b, {0, 1.75f, 0.8f}, {0.22f, 0.22f, 0.4f}, fur);
    for (float x : {-0.12f, 0.12f}) {
        // A positive turn about z tips the top towards -x, so the sign is set against x and both
        // sides spread outwards.
        box(b, {x, 2.05f, 0.75f}, {0.04f, 0.4f, 0.04f}, dark, {0, 0, x > 0 ? -20.0f : 20.0f});
        box(b, {x * 1.8f, 2.2f, 0.75f}, {0.04f, 0.2f, 0.04f}, dark, {0, 0, x > 0 ? -60.0f : 60.0f});
    }
    // The body starts at 1.05 - 0.225 = 0.825; legs of 0.85 run 0.025 into it and leave no gap.
    legs(b, 0.45f, 0.15f, 0.85f, 0.1f, dark);
    box(b, {0, 1.2f, -0.62f}, {0.12f, 0.2f, 0.08f}, colour(235, 225, 210));
    return b.build("Deer");
}

Mesh crocodile() {
    MeshBuilder b;
    const glm::vec4 skin = colour(70, 95, 50);
    const glm::vec4 belly = colour(150, 160, 100);
    box(b, {0, 0.25f, 0}, {0.7f, 0.3f, 1.6f}, skin);
    box(b, {0, 0.15f, 0}, {0.65f, 0.1f, 1.5f}, belly);
    box(b, {0, 0.25f, 1.15f}, {0.45f, 0.22f, 0.8f}, skin);
    box(b, {0, 0.2f, 1.65f}, {0.32f, 0.14f, 0.4f}, skin);
    ball(b, {-0.14f, 0.4f, 1.0f}, glm::vec3(0.07f), colour(220, 200, 60), 3, 5);
    ball(b, {0.14f, 0.4f, 1.0f}, glm::vec3(0.07f), colour(220, 200, 60), 3, 5);
    // A cylinder grows from its base along +y. Turned -90 about x it runs backwards, from inside
    // the body at z = -0.75 to -2.35.
    cylinder(b, {0, 0.25f, -0.75f}, 0.22f, 0.02f, 1.6f, skin, {-90, 0, 0}, 5);
    for (float x : {-0.42f, 0.42f}) {
        for (float z : {-0.5f, 0.5f}) box(b, {x, 0.1f, z}, {0.18f, 0.2f, 0.22f}, skin);
    }
    return b.build("Crocodile");
}

Mesh wolf() {
    MeshBuilder b;
    const glm::vec4 fur = colour(110, 110, 115);
    const glm::vec4 light = colour(170, 170, 170);
    box(b, {0, 0.75f, 0}, {0.4f, 0.42f, 1.0f}, fur);
    box(b, {0, 0.95f, 0.62f}, {0.34f, 0.34f, 0.36f}, fur);
    box(b, {0, 0.88f, 0.9f}, {0.18f, 0.16f, 0.26f}, light);
    for (float x : {-0.1f, 0.1f}) cylinder(b, {x, 1.1f, 0.58f}, 0.06f, 0.0f, 0.16f, fur, {0, 0, 0}, 4);
    // At -120 the tail points back and down: it drops 0.6 * 0.5 = 0.3 and ends at y = 0.55.
    cylinder(b, {0, 0.85f, -0.5f}, 0.08f, 0.03f, 0.6f, fur, {-120, 0, 0}, 5);
    legs(b, 0.38f, 0.13f, 0.55f, 0.1f, fur);
    return b.build("Wolf");
}

} // namespace world::models
