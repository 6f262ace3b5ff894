/*
 * Builds triangle lists out of simple shapes and other meshes. Quads and boxes are cut into
 * triangles, while cylinders and spheres work out their own rounded normals; all of them pass
 * through addFace, which settles the normals, and pushVertex, which applies the current transform
 * and colour. append copies a finished mesh in by its own route. Transform, colour and shading
 * take effect at the moment a part is added, so they have to be set before it and do not change
 * parts already there.
 */
#include "platform/render/mesh_builder.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

namespace dw {

std::uint32_t MeshBuilder::pushVertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale: with
    // a scale of (2, 1, 1) the normal (1, 1, 0) turns to (0.5, 1, 0) before it is normalised. The
    // transform must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m_transform)));
    Vertex v;
    v.position = glm::vec3(m_transform * glm::vec4(p, 1.0f));
    const glm::vec3 wn = normalMatrix * n;
    const float len = glm::length(wn);
    // A normal of zero length falls back to straight up instead of being divided by zero.
    v.normal = len > 0.0f ? wn / len : glm::vec3(0.0f, 1.0f, 0.0f);
    v.colour = m_colour;
    v.uv = uv;
    m_vertices.push_back(v);
    return static_cast<std::uint32_t>(m_vertices.size() - 1);
}

void MeshBuilder::addFace(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                          const glm::vec3& na, const glm::vec3& nb, const glm::vec3& nc) {
    glm::vec3 n0 = na, n1 = nb, n2 = nc;
    // Flat shading ignores the normals passed in and takes the face's own. The area is tested
    // before anything is pushed, so a skipped triangle leaves neither vertices nor indices behind.
    if (m_shading == Shading::Flat) {
        const glm::vec3 face = glm::cross(b - a, c - a);
        const float len = glm::length(face);
        if (len <= 0.0f) return;  // degenerate: a cone's tip quad collapses to this
        n0 = n1 = n2 = face / len;
    }
    // Each face gets three vertices of its own, even where neighbours share a corner, so flat
    // faces can keep different normals there.
    m_indices.push_back(pushVertex(a, n0, {0.0f, 0.0f}));
    m_indices.push_back(pushVertex(b, n1, {1.0f, 0.0f}));
    m_indices.push_back(pushVertex(c, n2, {0.0f, 1.0f}));
}

void MeshBuilder::addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    // One normal serves all three corners, so triangles, quads and boxes look faceted under smooth
    // shading too.
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    addFace(a, b, c, n, n, n);
}

void MeshBuilder::addQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
    // The corners must follow each other around the outline, since the cut runs from a to c.
    addTriangle(a, b, c);
    addTriangle(a, c, d);
}

void MeshBuilder::addBox(const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 p[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                            {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    // Counter-clockwise seen from outside.
    addQuad(p[4], p[5], p[6], p[7]);  // +z
    addQuad(p[1], p[0], p[3], p[2]);  // -z
    addQuad(p[5], p[1], p[2], p[6]);  // +x
    addQuad(p[0], p[4], p[7], p[3]);  // -x
    addQuad(p[7], p[6], p[2], p[3]);  // +y
    addQuad(p[0], p[1], p[5], p[4]);  // -y
}

void MeshBuilder::addCylinder(float radiusBottom, float radiusTop, float height, int segments, int caps) {
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    // The side normals tilt by the change of radius over the height: radii 2 and 1 with height 2
    // give 0.5 upwards for 1 outwards. Both segments and height must be above zero, as they are
    // divisors.
    const float slope = (radiusBottom - radiusTop) / height;
    for (int i = 0; i < segments; ++i) {
        const float a0 = step * static_cast<float>(i);
        const float a1 = step * static_cast<float>(i + 1);
        // The negated sine makes the angle run counter-clockwise seen from above, which lets b0,
        // b1, t1 face outwards.
        const glm::vec3 d0(std::cos(a0), 0.0f, -std::sin(a0));
        const glm::vec3 d1(std::cos(a1), 0.0f, -std::sin(a1));
        const glm::vec3 b0 = d0 * radiusBottom, b1 = d1 * radiusBottom;
        const glm::vec3 t0 = d0 * radiusTop + glm::vec3(0, height, 0), t1 = d1 * radiusTop + glm::vec3(0, height, 0);
        const glm::vec3 n0 = glm::normalize(d0 + glm::vec3(0, slope, 0));
        const glm::vec3 n1 = glm::normalize(d1 + glm::vec3(0, slope, 0));
        addFace(b0, b1, t1, n0, n1, n1);
        // On a cone t0 and t1 are the same point, so this half of the quad has no area. Smooth
        // shading would not filter it out in addFace.
        if (radiusTop > 0.0f) addFace(b0, t1, t0, n0, n1, n0);
        const glm::vec3 down(0, -1, 0), up(0, 1, 0);
        // The bottom fan takes b1 before b0, the reverse of the top one, so that it faces down.
        if (caps & kBottomCap) addFace(glm::vec3(0.0f), b1, b0, down, down, down);
        if (radiusTop > 0.0f && (caps & kTopCap)) addFace(glm::vec3(0, height, 0), t0, t1, up, up, up);
    }
}

void MeshBuilder::addSphere(float radius, int rings, int segments) {
    // Ring 0 is the top pole and the last ring the bottom one. The points lie on a unit sphere, so
    // each serves as its own normal and is scaled for the position.
    auto point = [&](int ring, int seg) {
        const float theta = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
        const float phi = glm::two_pi<float>() * static_cast<float>(seg) / static_cast<float>(segments);
        return glm::vec3(std::sin(theta) * std::cos(phi), std::cos(theta), -std::sin(theta) * std::sin(phi));
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
            // At the top pole a and d coincide, at the bottom one b and c do, and the triangle
            // holding both is left out. With 4 rings and 8 segments that makes 48 triangles
            // instead of 64.
            if (r > 0) addFace(a * radius, b * radius, d * radius, a, b, d);
            if (r < rings - 1) addFace(b * radius, c * radius, d * radius, b, c, d);
        }
    }
}

void MeshBuilder::append(const Mesh& mesh) {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m_transform)));
    // Taken before the vertices are added: with 100 already here, index 0 of the mesh becomes 100.
    // Vertices shared inside the mesh stay shared.
    const auto base = static_cast<std::uint32_t>(m_vertices.size());
    for (Vertex v : mesh.vertices()) {
        v.position = glm::vec3(m_transform * glm::vec4(v.position, 1.0f));
        v.normal = glm::normalize(normalMatrix * v.normal);
        // The colours multiply, so a white builder colour keeps the mesh's own paint.
        v.colour *= m_colour;
        m_vertices.push_back(v);
    }
    for (std::uint32_t i : mesh.indices()) m_indices.push_back(base + i);
}

// The geometry is copied, so the builder keeps its parts and can go on adding to them.
Mesh MeshBuilder::build(std::string name) const { return Mesh(std::move(name), m_vertices, m_indices); }

} // namespace dw
