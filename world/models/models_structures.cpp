/*
 * Assembles the meshes of placeable structures and props from boxes, cylinders, balls and
 * hand-placed polygons. Each function fills its own MeshBuilder and returns the built mesh, so
 * they share no state and can be called in any order. Where polygons are added directly after a
 * helper shape, the builder's transform and colour are set again first.
 */
#include <cmath>

#include "world/models/model_parts.h"
#include "world/models/models.h"

namespace world::models {

Mesh storageBox() {
    MeshBuilder b;
    const glm::vec4 wood = colour(160, 110, 60);
    const glm::vec4 band = colour(90, 60, 35);
    box(b, {0, 0.35f, 0}, {1.2f, 0.7f, 0.7f}, wood);
    box(b, {0, 0.75f, 0}, {1.25f, 0.12f, 0.75f}, band);
    // The straps are 0.72 high and deep against the box's 0.7, so their faces stand 0.01 proud
    // instead of coinciding with the wood.
    for (float x : {-0.45f, 0.45f}) box(b, {x, 0.35f, 0}, {0.08f, 0.72f, 0.72f}, band);
    box(b, {0, 0.6f, 0.37f}, {0.12f, 0.16f, 0.04f}, colour(200, 190, 80));
    return b.build("StorageBox");
}

Mesh campfire() {
    MeshBuilder b;
    for (int i = 0; i < 8; ++i) {
        // Spreads the stones evenly over a full turn: i = 2 gives 90 degrees, which puts the stone
        // at x 0, z 0.6.
        const float a = 6.2831853f * static_cast<float>(i) / 8.0f;
        ball(b, {std::cos(a) * 0.6f, 0.08f, std::sin(a) * 0.6f}, {0.16f, 0.12f, 0.14f}, colour(120, 118, 112), 3, 5);
    }
    for (int i = 0; i < 4; ++i) {
        // The logs share one starting point and a 70 degree tilt; the second angle runs through 0,
        // 45, 90 and 135 degrees to fan them out.
        cylinder(b, {0, 0.05f, 0}, 0.07f, 0.06f, 0.9f, colour(95, 62, 35), {70, 45.0f * static_cast<float>(i), 0}, 5);
    }
    box(b, {0, 0.02f, 0}, {0.6f, 0.04f, 0.6f}, colour(40, 35, 30));
    return b.build("Campfire");
}

Mesh fire() {
    MeshBuilder b;
    cylinder(b, {0, 0.05f, 0}, 0.32f, 0.0f, 0.9f, colour(255, 130, 30), {0, 0, 0}, 5);
    // A top radius of 0 makes each flame a cone. The inner one is turned 36 degrees, half of a
    // five-sided cone's 72 degree step, so the edges of the two don't line up.
    cylinder(b, {0.05f, 0.05f, 0.02f}, 0.2f, 0.0f, 0.65f, colour(255, 220, 80), {0, 36, 0}, 5);
    return b.build("Fire");
}

Mesh shelter() {
    MeshBuilder b;
    const glm::vec4 pole = colour(115, 80, 45);
    const glm::vec4 thatch = colour(200, 170, 95);
    for (float x : {-1.4f, 1.4f}) {
        for (float z : {-1.2f, 1.2f}) cylinder(b, {x, 0, z}, 0.08f, 0.07f, 1.9f, pole);
    }
    // The roof corners are in model space, so no transform from the poles may still apply to them.
    b.setTransform(glm::mat4(1.0f));
    b.setColour(thatch);
    const glm::vec3 ridgeA(-1.6f, 3.0f, 0.0f), ridgeB(1.6f, 3.0f, 0.0f);
    // Two roof slopes, both sides so the underside shows from inside.
    for (float z : {-1.6f, 1.6f}) {
        // The eaves overhang the poles. At z 1.2 the slope is at 3.0 - 1.2 * 1.2 / 1.6 = 2.1,
        // which clears the pole tops at 1.9.
        const glm::vec3 eaveA(-1.6f, 1.8f, z), eaveB(1.6f, 1.8f, z);
        b.addQuad(eaveA, eaveB, ridgeB, ridgeA);
        b.addQuad(eaveA, ridgeA, ridgeB, eaveB);
    }
    box(b, {0, 0.05f, 0}, {3.0f, 0.1f, 2.6f}, colour(170, 130, 80));
    return b.build("Shelter");
}

Mesh tanningRack() {
    MeshBuilder b;
    const glm::vec4 pole = colour(120, 85, 50);
    cylinder(b, {-0.9f, 0, 0}, 0.06f, 0.05f, 2.0f, pole);
    cylinder(b, {0.9f, 0, 0}, 0.06f, 0.05f, 2.0f, pole);
    // Turning by -90 degrees about z lays the pole along +x, so it runs from -1.0 to 1.0 and
    // passes each post by 0.1.
    cylinder(b, {-1.0f, 1.9f, 0}, 0.05f, 0.05f, 2.0f, pole, {0, 0, -90});
    cylinder(b, {-1.0f, 0.4f, 0}, 0.05f, 0.05f, 2.0f, pole, {0, 0, -90});
    box(b, {0, 1.15f, 0}, {1.5f, 1.3f, 0.04f}, colour(190, 150, 110));
    return b.build("TanningRack");
}

Mesh boat() {
    MeshBuilder b;
    const glm::vec4 hull = colour(140, 90, 50);
    const glm::vec4 rim = colour(100, 65, 35);
    b.setColour(hull);
    // A hull tapering to a bow at +z: bottom, two sides and a transom.
    const glm::vec3 bl(-0.6f, 0.0f, -1.6f), br(0.6f, 0.0f, -1.6f), bow(0.0f, 0.0f, 2.0f);
    const glm::vec3 tl(-1.0f, 0.8f, -1.8f), tr(1.0f, 0.8f, -1.8f), tbow(0.0f, 0.9f, 2.4f);
    const glm::vec3 ml(-1.05f, 0.8f, 0.3f), mr(1.05f, 0.8f, 0.3f), bml(-0.65f, 0.0f, 0.2f), bmr(0.65f, 0.0f, 0.2f);
    // An open hull: every plank is seen from inside as well as from outside.
    auto plank = [&](const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3) {
        b.addQuad(p0, p1, p2, p3);
        b.addQuad(p3, p2, p1, p0);
    };
    plank(bl, bml, bmr, br);
    // The floor narrows to a single point at the bow, so its front part is a triangle, added in
    // both windings like the planks.
    b.addTriangle(bml, bow, bmr);
    b.addTriangle(bmr, bow, bml);
    plank(bl, tl, ml, bml);
    plank(bml, ml, tbow, bow);
    plank(br, bmr, mr, tr);
    plank(bmr, bow, tbow, mr);
    plank(bl, br, tr, tl);
    box(b, {0, 0.55f, -0.4f}, {1.8f, 0.08f, 0.35f}, rim);
    cylinder(b, {0, 0.3f, 0.2f}, 0.07f, 0.06f, 3.2f, rim);
    // The sail's points are in model space, so the mast's placement must not carry over to them.
    b.setTransform(glm::mat4(1.0f));
    b.setColour(colour(235, 225, 200));
    b.addTriangle({0.0f, 1.0f, 0.25f}, {0.0f, 3.4f, 0.25f}, {0.0f, 1.0f, 1.8f});
    b.addTriangle({0.0f, 1.0f, 0.25f}, {0.0f, 1.0f, 1.8f}, {0.0f, 3.4f, 0.25f});
    return b.build("Boat");
}

Mesh chest() {
    MeshBuilder b;
    const glm::vec4 wood = colour(120, 78, 42);
    const glm::vec4 brass = colour(215, 175, 60);
    box(b, {0, 0.22f, 0}, {0.8f, 0.44f, 0.5f}, wood);
    // A rounded lid from three staves.
    for (int i = 0; i < 3; ++i) {
        // The staves lean by -40, 0 and 40 degrees; the cosine puts the middle one highest, at y
        // 0.57, and the outer two at about 0.554.
        const float a = glm::radians(-40.0f + 40.0f * static_cast<float>(i));
        box(b, {0, 0.5f + 0.07f * std::cos(a), 0.14f * std::sin(a)}, {0.82f, 0.06f, 0.2f}, shade(wood, 1.1f),
            {glm::degrees(a), 0, 0});
    }
    for (float x : {-0.32f, 0.32f}) box(b, {x, 0.3f, 0}, {0.05f, 0.62f, 0.52f}, brass);
    box(b, {0, 0.38f, 0.26f}, {0.1f, 0.12f, 0.03f}, brass);
    return b.build("Chest");
}

Mesh beacon() {
    MeshBuilder b;
    const glm::vec4 glow = colour(255, 215, 40);
    for (int i = 0; i < 16; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 16.0f;
        // Yaw of -a turns each slab's long z side along the circle. Sixteen slabs of 0.95 just
        // close the circumference of about 15.08.
        box(b, {std::cos(a) * 2.4f, 0.05f, std::sin(a) * 2.4f}, {0.25f, 0.1f, 0.95f}, glow, {0, -glm::degrees(a), 0});
    }
    cylinder(b, {0, 0, 0}, 0.18f, 0.12f, 12.0f, glow, {0, 0, 0}, 6);
    cylinder(b, {0, 12.0f, 0}, 0.6f, 0.0f, 1.2f, colour(255, 240, 150), {0, 0, 0}, 6);
    return b.build("Beacon");
}

} // namespace world::models
