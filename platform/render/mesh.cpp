/*
 * Both constructors draw a fresh id from an atomic counter, so meshes created on several threads
 * still get distinct ids.
 */
#include "platform/render/mesh.h"

#include <atomic>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace dw {
namespace {

std::uint64_t nextMeshId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

Bounds boundsOf(const std::vector<Vertex>& vertices) {
    if (vertices.empty()) return {};
    Bounds b{vertices[0].position, vertices[0].position};
    for (const Vertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

} // namespace

// Half the box's diagonal: a 2 by 2 by 1 box gives 1.5.
float Bounds::radius() const { return glm::length(max - min) * 0.5f; }

Mesh::Mesh() : m_id(nextMeshId()) {}

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : m_name(std::move(name)),
      m_id(nextMeshId()),
      m_vertices(std::move(vertices)),
      m_indices(std::move(indices)),
      m_bounds(boundsOf(m_vertices)) {}

// Needed after the vertices change, since the bounds are stored and not worked out on reading.
void Mesh::touch() {
    ++m_version;
    m_bounds = boundsOf(m_vertices);
}

} // namespace dw
