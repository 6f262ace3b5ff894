#pragma once

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/mesh_builder.h"

namespace world::models {

using dw::MeshBuilder;

// Small placing helpers shared by the model files: every part is given by where it sits, how it is
// turned (degrees about x, y, z) and its colour.
inline glm::mat4 place(const glm::vec3& at, const glm::vec3& degrees = glm::vec3(0.0f), const glm::vec3& scale = glm::vec3(1.0f)) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    m = glm::rotate(m, glm::radians(degrees.y), glm::vec3(0, 1, 0));
    m = glm::rotate(m, glm::radians(degrees.x), glm::vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(degrees.z), glm::vec3(0, 0, 1));
    return glm::scale(m, scale);
}

inline glm::vec4 colour(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

// A darker or lighter tone of a colour; the alpha stays whole.
inline glm::vec4 shade(const glm::vec4& c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

inline void box(MeshBuilder& b, const glm::vec3& at, const glm::vec3& size, const glm::vec4& c, const glm::vec3& degrees = glm::vec3(0.0f)) {
    b.setTransform(place(at, degrees));
    b.setColour(c);
    b.addBox(size);
}

inline void cylinder(MeshBuilder& b, const glm::vec3& at, float r0, float r1, float h, const glm::vec4& c,
                     const glm::vec3& degrees = glm::vec3(0.0f), int segments = 6, int caps = MeshBuilder::kBothCaps) {
    b.setTransform(place(at, degrees));
    b.setColour(c);
    b.addCylinder(r0, r1, h, segments, caps);
}

inline void ball(MeshBuilder& b, const glm::vec3& at, const glm::vec3& radii, const glm::vec4& c, int rings = 4, int segments = 6) {
    b.setTransform(place(at, glm::vec3(0.0f), radii));
    b.setColour(c);
    b.addSphere(1.0f, rings, segments);
}

} // namespace world::models
