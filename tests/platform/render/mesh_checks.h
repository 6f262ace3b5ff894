#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/render/mesh.h"

// Structural soundness every mesh must have before a renderer can take it: whole triangles, indices
// in range, unit normals, finite positions, and bounds that hold every vertex.
inline void expectWellFormed(const dw::Mesh& mesh) {
    ASSERT_FALSE(mesh.vertices().empty()) << mesh.name();
    ASSERT_EQ(mesh.indices().size() % 3, 0u) << mesh.name();
    for (std::uint32_t i : mesh.indices()) ASSERT_LT(i, mesh.vertices().size()) << mesh.name();
    for (const dw::Vertex& v : mesh.vertices()) {
        ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << mesh.name();
        ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.position.z));
        for (int a = 0; a < 3; ++a) {
            ASSERT_GE(v.position[a], mesh.bounds().min[a] - 1e-5f);
            ASSERT_LE(v.position[a], mesh.bounds().max[a] + 1e-5f);
        }
    }
}

// For a closed convex solid around `centre`: every face's normal points away from the centre,
// i.e. triangles wind counter-clockwise seen from outside.
inline void expectFacesOutward(const dw::Mesh& mesh, const glm::vec3& centre) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        const glm::vec3 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
        const glm::vec3 faceNormal = glm::cross(b - a, c - a);
        const glm::vec3 mid = (a + b + c) / 3.0f;
        ASSERT_GT(glm::dot(faceNormal, mid - centre), 0.0f) << mesh.name() << " triangle " << t / 3;
        ASSERT_GT(glm::dot(v[idx[t]].normal, mid - centre), 0.0f) << mesh.name() << " normal of triangle " << t / 3;
    }
}
