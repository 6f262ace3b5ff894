/*
 * Builds the trees, the bush and the rock, each in a near and a far version. The near shapes are
 * stacked from overlapping cones, balls and trunk segments, except the rock, whose triangles are
 * computed point by point. The far ones keep the main measures of the near ones and carry the same
 * mesh name, so a change to the size or colour of one calls for the same change in the other.
 */
#include <array>
#include <cmath>

#include "world/models/model_parts.h"
#include "world/models/models.h"

namespace world::models {

Mesh tree() {
    MeshBuilder b;
    // The trunk stands in the ground and ends inside the crown: no caps.
    cylinder(b, {0, 0, 0}, 0.28f, 0.2f, 2.2f, colour(110, 75, 45), {0, 0, 0}, 6, MeshBuilder::kNoCaps);
    // Each cone starts below the tip of the one under it: they span 1.6 to 4.0, 2.8 to 4.9 and 3.9
    // to 5.6. The turns of 20 degrees keep their seven edges from lining up.
    cylinder(b, {0, 1.6f, 0}, 1.9f, 0.0f, 2.4f, colour(52, 110, 48), {0, 0, 0}, 7);
    cylinder(b, {0, 2.8f, 0}, 1.5f, 0.0f, 2.1f, colour(60, 125, 52), {0, 20, 0}, 7);
    cylinder(b, {0, 3.9f, 0}, 1.05f, 0.0f, 1.7f, colour(70, 140, 58), {0, 40, 0}, 7);
    return b.build("Tree");
}

Mesh palm() {
    MeshBuilder b;
    // A trunk of leaning segments, each a little thinner and further out.
    glm::vec3 at(0.0f);
    // In degrees. Each segment adds 4, so the trunk curves towards +z from upright to 20 at the
    // last one.
    float lean = 0.0f;
    for (int i = 0; i < 6; ++i) {
        const float h = 0.9f;
        // Segments overlap one another; only the topmost shows its cap.
        cylinder(b, at, 0.22f - 0.02f * static_cast<float>(i), 0.2f - 0.02f * static_cast<float>(i), h,
                 i % 2 ? colour(140, 100, 60) : colour(125, 88, 52), {lean, 0, 0}, 6,
                 i == 5 ? MeshBuilder::kTopCap : MeshBuilder::kNoCaps);
        // Moves the base to the end of the segment just drawn, so it must use the lean before it
        // is raised. The radii meet as well: segment 0 ends at 0.2, where segment 1 begins. After
        // the loop the point is the crown.
        const float rad = glm::radians(lean);
        at += glm::vec3(0.0f, std::cos(rad) * h, std::sin(rad) * h);
        lean += 4.0f;
    }
    for (int i = 0; i < 7; ++i) {
        const float yaw = 360.0f / 7.0f * static_cast<float>(i);
        b.setTransform(place(at, {0, yaw, 0}));
        b.setColour(i % 2 ? colour(60, 140, 50) : colour(75, 155, 60));
        // A drooping frond: two quads bending down from the crown.
        b.addQuad({-0.25f, 0.05f, 0.0f}, {0.25f, 0.05f, 0.0f}, {0.3f, 0.2f, 1.4f}, {-0.3f, 0.2f, 1.4f});
        b.addQuad({-0.3f, 0.2f, 1.4f}, {0.3f, 0.2f, 1.4f}, {0.05f, -0.7f, 2.6f}, {-0.05f, -0.7f, 2.6f});
        // The same two quads with their corners in reverse order, which gives the frond faces on
        // its underside.
        b.addQuad({-0.25f, 0.05f, 0.0f}, {-0.3f, 0.2f, 1.4f}, {0.3f, 0.2f, 1.4f}, {0.25f, 0.05f, 0.0f});
        b.addQuad({-0.3f, 0.2f, 1.4f}, {-0.05f, -0.7f, 2.6f}, {0.05f, -0.7f, 2.6f}, {0.3f, 0.2f, 1.4f});
    }
    for (int i = 0; i < 3; ++i) {
        const float yaw = glm::radians(120.0f * static_cast<float>(i));
        ball(b, at + glm::vec3(std::cos(yaw) * 0.25f, -0.2f, std::sin(yaw) * 0.25f), glm::vec3(0.18f), colour(110, 70, 35), 3, 5);
    }
    return b.build("Palm");
}

Mesh rock(unsigned variant) {
    MeshBuilder b;
    b.setColour(colour(128, 126, 120));
    // A squashed low-poly sphere whose vertices are pushed in and out by a fixed pattern.
    const int rings = 4, segments = 7;
    // Ring 0 is the top at y = 1.5 and the last ring the bottom at y = 0. The bump, between 0.82
    // and 1.18, is left out at both poles so that every segment meets there in one point. The
    // variant only shifts the sine, giving other lumps at the same overall size. The minus on z
    // makes the triangles below wind counter-clockwise seen from outside.
    auto point = [&](int r, int s) {
        const float theta = 3.14159265f * static_cast<float>(r) / rings;
        const float phi = 6.2831853f * static_cast<float>(s % segments) / segments;
        const float bump = 1.0f + 0.18f * std::sin(static_cast<float>(s * 3 + r * 5 + static_cast<int>(variant) * 7));
        const float rr = (r == 0 || r == rings) ? 1.0f : bump;
        return glm::vec3(std::sin(theta) * std::cos(phi) * 1.2f * rr, std::cos(theta) * 0.75f * rr + 0.75f,
                         -std::sin(theta) * std::sin(phi) * rr);
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 p0 = point(r, s), p1 = point(r + 1, s), p2 = point(r + 1, s + 1), p3 = point(r, s + 1);
            // At the top p0 and p3 are the same point, at the bottom p1 and p2, so the triangle
            // that would have no area is left out.
            if (r > 0) b.addTriangle(p0, p1, p3);
            if (r < rings - 1) b.addTriangle(p1, p2, p3);
        }
    }
    return b.build("Rock");
}

Mesh bush() {
    MeshBuilder b;
    // Reaches 0.1 below the ground, so the rounded underside does not show.
    ball(b, {0, 0.45f, 0}, {0.7f, 0.55f, 0.7f}, colour(60, 120, 45));
    ball(b, {0.45f, 0.35f, 0.2f}, {0.45f, 0.4f, 0.45f}, colour(70, 135, 50));
    ball(b, {-0.4f, 0.35f, -0.2f}, {0.5f, 0.4f, 0.45f}, colour(55, 112, 42));
    ball(b, {0.1f, 0.75f, -0.1f}, {0.4f, 0.35f, 0.4f}, colour(78, 145, 56));
    return b.build("Bush");
}

// Far versions: the same silhouettes and colours from a handful of triangles.

Mesh treeFar() {
    MeshBuilder b;
    cylinder(b, {0, 0, 0}, 0.28f, 0.2f, 2.2f, colour(110, 75, 45), {0, 0, 0}, 4, MeshBuilder::kNoCaps);
    // One cone in place of three, with the same foot at 1.6, radius 1.9 and top at 5.6.
    cylinder(b, {0, 1.6f, 0}, 1.9f, 0.0f, 4.0f, colour(60, 125, 52), {0, 0, 0}, 5);
    return b.build("Tree");
}

Mesh palmFar() {
    MeshBuilder b;
    glm::vec3 at(0.0f);
    for (int i = 0; i < 3; ++i) {
        // Three segments of 1.8 match the near trunk's six of 0.9, and the steps of 8 degrees its
        // bend.
        const float lean = 8.0f * static_cast<float>(i);
        cylinder(b, at, 0.2f, 0.16f, 1.8f, colour(132, 94, 56), {lean, 0, 0}, 4, MeshBuilder::kNoCaps);
        const float rad = glm::radians(lean);
        at += glm::vec3(0.0f, std::cos(rad) * 1.8f, std::sin(rad) * 1.8f);
    }
    for (int i = 0; i < 5; ++i) {
        b.setTransform(place(at, {0, 72.0f * static_cast<float>(i), 0}));
        b.setColour(colour(68, 148, 55));
        // A kite-shaped frond, seen from above and below.
        // Folded along its middle like a real frond, so it shows from the side as well.
        const glm::vec3 a(-0.25f, 0.1f, 0.0f), c(0.25f, 0.1f, 0.0f), wideR(0.7f, -0.45f, 1.3f), wideL(-0.7f, -0.45f, 1.3f);
        const glm::vec3 tip(0.0f, -1.1f, 2.5f);
        for (const auto& t : {std::array<glm::vec3, 3>{a, wideL, c}, std::array<glm::vec3, 3>{c, wideL, wideR},
                              std::array<glm::vec3, 3>{wideR, wideL, tip}}) {
            b.addTriangle(t[0], t[1], t[2]);
            b.addTriangle(t[2], t[1], t[0]);
        }
    }
    return b.build("Palm");
}

Mesh bushFar() {
    MeshBuilder b;
    // As wide as the four balls of the near bush together, which reach 0.9 to either side.
    ball(b, {0, 0.5f, 0}, {0.9f, 0.65f, 0.9f}, colour(62, 124, 46), 3, 5);
    return b.build("Bush");
}

Mesh rockFar() {
    MeshBuilder b;
    ball(b, {0, 0.6f, 0}, {1.2f, 0.7f, 1.0f}, colour(128, 126, 120), 2, 5);
    return b.build("Rock");
}

} // namespace world::models
