#include "desktop/gl_mesh_cache.h"

#include <algorithm>
#include <cstddef>

namespace desktop {
namespace {

constexpr std::size_t kMaxInstancesPerCall = 4096;
constexpr std::uint64_t kForgetAfterFrames = 600;

} // namespace

GlMeshCache::GlMeshCache() { glGenBuffers(1, &m_instanceBuffer); }

GlMeshCache::~GlMeshCache() {
    for (auto& [id, e] : m_entries) release(e);
    glDeleteBuffers(1, &m_instanceBuffer);
}

void GlMeshCache::release(Entry& e) {
    glDeleteVertexArrays(1, &e.vao);
    glDeleteBuffers(1, &e.vbo);
    glDeleteBuffers(1, &e.ibo);
    e = {};
}

GlMeshCache::Entry& GlMeshCache::upload(const dw::Mesh& mesh) {
    Entry& e = m_entries[mesh.id()];
    e.lastFrame = m_frame;
    if (e.vao && e.version == mesh.version()) return e;
    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
    }
    glBindVertexArray(e.vao);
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
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(4 + column);
        glVertexAttribPointer(4 + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                              reinterpret_cast<void*>(sizeof(glm::vec4) * column));
        glVertexAttribDivisor(4 + column, 1);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint32_t)),
                 mesh.indices().data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    e.version = mesh.version();
    e.indexCount = static_cast<GLsizei>(mesh.indices().size());
    return e;
}

int GlMeshCache::drawInstanced(const dw::Mesh& mesh, const std::vector<glm::mat4>& transforms) {
    if (transforms.empty() || mesh.indices().empty()) return 0;
    Entry& e = upload(mesh);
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
        glDrawElementsInstanced(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
        ++calls;
    }
    glBindVertexArray(0);
    return calls;
}

void GlMeshCache::endFrame() {
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.lastFrame > kForgetAfterFrames) {
            release(it->second);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace desktop
