/*
 * Keeps meshes on the GPU, keyed by mesh id, and draws them instanced. Drawing and cluster queries
 * go through upload(), which refreshes the buffers when the mesh's version changes and stamps the
 * entry with the current frame; endFrame() advances that frame count and releases entries left
 * unused for long. One instance buffer is shared by all the vertex arrays and refilled before each
 * draw call. Large meshes get their indices regrouped into clusters that can be drawn one by one.
 * A current GL context is needed throughout, including in the destructor.
 */
#include "desktop/gl_mesh_cache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace desktop {
namespace {

// Larger lists are split: 10000 transforms go out as 4096, 4096 and 1808. A full batch is 4096 *
// 64 bytes = 256 KiB.
constexpr std::size_t kMaxInstancesPerCall = 4096;
// About ten seconds at 60 frames a second.
constexpr std::uint64_t kForgetAfterFrames = 600;

} // namespace

GlMeshCache::GlMeshCache() { glGenBuffers(1, &m_instanceBuffer); }

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : m_entries) release(e);
    glDeleteBuffers(1, &m_instanceBuffer);
}

// Clearing the entry sets vao back to 0, which upload() reads as not yet created.
void GlMeshCache::release(Entry& e) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vbo);
    glDeleteBuffers(1, &e.ibo);
    e = {};
}

GlMeshCache::Entry& GlMeshCache::upload(const dw::Mesh& mesh) {
    // An unknown id gets an empty entry here, whose zero vao forces the upload below.
    Entry& e = m_entries[mesh.id()];
    // Stamped before the early return, so that drawing an unchanged mesh also keeps it from being
    // forgotten.
    e.lastFrame = m_frame;
    if (e.vao && e.version == mesh.version()) return e;
    // A new version reuses the GL objects and replaces only their contents.
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
    }
    glBindVertexArray(e.vao);
    // glVertexAttribPointer remembers the buffer bound at the time of the call. Attributes 0 to 3
    // are therefore set while the mesh's own buffer is bound, and 4 to 7 after the switch to the
    // instance buffer.
    glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(dw::Vertex)), mesh.vertices().data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(dw::Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(dw::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(dw::Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(dw::Vertex, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(dw::Vertex, uv)));
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    // A mat4 takes four attribute slots, one per column, at byte offsets 0, 16, 32 and 48. The
    // divisor of 1 moves on once per instance instead of once per vertex.
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(sizeof(glm::vec4) * column));
        glVertexAttribDivisor(4 + column, 1);
    }
    // The index buffer binding is part of the vertex array's state, so it has to be made while
    // e.vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    e.clusters.clear();
    const std::vector<std::uint32_t> grouped = clustered(mesh, e.clusters);
    const std::vector<std::uint32_t>& indices = e.clusters.empty() ? mesh.indices() : grouped;
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    e.version = mesh.version();
    e.indexCount = static_cast<GLsizei>(mesh.indices().size());
    return e;
}

// Triangles go to the cell of a grid over the mesh's ground plan that holds their centre; a cell
// is then one cluster, its indices contiguous.
std::vector<std::uint32_t> GlMeshCache::clustered(const dw::Mesh& mesh, std::vector<Cluster>& clusters) const {
    const std::vector<std::uint32_t>& indices = mesh.indices();
    const std::vector<dw::Vertex>& vertices = mesh.vertices();
    const std::size_t triangles = indices.size() / 3;
    // A limit of 0 turns clustering off. The empty result leaves clusters empty too, which tells
    // upload() to use the mesh's own index order.
    if (m_clusterTriangles == 0 || triangles <= m_clusterTriangles) return {};
    // Cells per side of a square grid. 9000 triangles at 1000 per cluster give sqrt(9) = 3, so 3x3
    // cells; the limit is an average, and a crowded cell may hold more.
    const int cells = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(triangles) / static_cast<double>(m_clusterTriangles)))));
    const dw::Bounds& b = mesh.bounds();
    const glm::vec2 low(b.min.x, b.min.z);
    // Keeps the division below from hitting zero when the mesh has no extent along x or z.
    const glm::vec2 span = glm::max(glm::vec2(b.max.x, b.max.z) - low, glm::vec2(1e-6f));
    std::vector<std::vector<std::uint32_t>> cell(static_cast<std::size_t>(cells * cells));
    for (std::size_t t = 0; t < triangles; ++t) {
        const glm::vec3 centre = (vertices[indices[t * 3]].position + vertices[indices[t * 3 + 1]].position +
                                  vertices[indices[t * 3 + 2]].position) / 3.0f;
        // A centre on the far edge would land in column or row number cells, one past the end; the
        // clamp puts it in the last one.
        const glm::ivec2 at = glm::clamp(glm::ivec2((glm::vec2(centre.x, centre.z) - low) / span * static_cast<float>(cells)), glm::ivec2(0),
                                         glm::ivec2(cells - 1));
        auto& list = cell[static_cast<std::size_t>(at.y * cells + at.x)];
        list.insert(list.end(), indices.begin() + static_cast<std::ptrdiff_t>(t * 3), indices.begin() + static_cast<std::ptrdiff_t>(t * 3 + 3));
    }
    std::vector<std::uint32_t> grouped;
    grouped.reserve(indices.size());
    for (const auto& list : cell) {
        if (list.empty()) continue;
        // The bounds come from the vertices and not from the cell, because triangles are sorted by
        // centre and may reach beyond it. The sphere's radius is half the diagonal of that box, so
        // it encloses the whole cluster.
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (std::uint32_t i : list) {
            lo = glm::min(lo, vertices[i].position);
            hi = glm::max(hi, vertices[i].position);
        }
        Cluster c;
        c.firstIndex = static_cast<GLsizei>(grouped.size());
        c.indexCount = static_cast<GLsizei>(list.size());
        c.centre = (lo + hi) * 0.5f;
        c.radius = glm::length(hi - lo) * 0.5f;
        clusters.push_back(c);
        grouped.insert(grouped.end(), list.begin(), list.end());
    }
    return grouped;
}

// The list belongs to the cache entry: it is rebuilt when the mesh's version changes and goes when
// endFrame() drops the entry.
const std::vector<GlMeshCache::Cluster>& GlMeshCache::clusters(const dw::Mesh& mesh) { return upload(mesh).clusters; }

// The cluster must come from the mesh's present version, as its offsets point into the index
// buffer that upload() leaves in place.
int GlMeshCache::drawCluster(const dw::Mesh& mesh, const Cluster& cluster, const glm::mat4& transform) {
    Entry& e = upload(mesh);
    return draw(e, cluster.firstIndex, cluster.indexCount, {transform});
}

int GlMeshCache::drawInstanced(const dw::Mesh& mesh, const std::vector<glm::mat4>& transforms) {
    // Returning before upload() means that an empty mesh or list creates no entry.
    if (transforms.empty() || mesh.indices().empty()) return 0;
    Entry& e = upload(mesh);
    return draw(e, 0, e.indexCount, transforms);
}

// Returns the number of GL draw calls made, one per batch of instances.
int GlMeshCache::draw(Entry& e, GLsizei firstIndex, GLsizei indexCount, const std::vector<glm::mat4>& transforms) {
    if (transforms.empty() || indexCount == 0) return 0;
    glBindVertexArray(e.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    int calls = 0;
    for (std::size_t first = 0; first < transforms.size(); first += kMaxInstancesPerCall) {
        const std::size_t count = std::min(kMaxInstancesPerCall, transforms.size() - first);
        const auto bytes = static_cast<GLsizeiptr>(count * sizeof(glm::mat4));
        // Orphan the buffer each call so the driver never waits for the previous draw.
        glBufferData(GL_ARRAY_BUFFER, std::max<GLsizeiptr>(bytes, static_cast<GLsizeiptr>(m_instanceCapacity)), nullptr, GL_STREAM_DRAW);
        m_instanceCapacity = std::max(m_instanceCapacity, static_cast<std::size_t>(bytes));
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, transforms.data() + first);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<std::size_t>(firstIndex) * sizeof(std::uint32_t)), static_cast<GLsizei>(count));
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

void GlMeshCache::endFrame() {
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // The difference is 1 for a mesh used in the frame just ended, so an entry goes at the
        // 601st endFrame() after its last use.
        if (m_frame - it->second.lastFrame > kForgetAfterFrames) {
            release(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace desktop
