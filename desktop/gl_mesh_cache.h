#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/mat4x4.hpp>

#include "platform/render/mesh.h"

namespace desktop {

// GPU copies of meshes, by mesh id, uploaded on first use and again when the mesh's version
// changes. Every vertex array also reads per-instance world matrices from one shared stream, so any
// mesh can be drawn many times in a single call.
class GlMeshCache {
public:
    GlMeshCache();
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Draws the mesh once per transform in one instanced call (more for very large counts).
    // Returns the number of draw calls made.
    int drawInstanced(const dw::Mesh& mesh, const std::vector<glm::mat4>& transforms);
    // Meshes not drawn for this many frames are released.
    void endFrame();

private:
    struct Entry {
        GLuint vao = 0, vbo = 0, ibo = 0;
        std::uint64_t version = 0;
        GLsizei indexCount = 0;
        std::uint64_t lastFrame = 0;
    };
    Entry& upload(const dw::Mesh& mesh);
    static void release(Entry& e);

    std::unordered_map<std::uint64_t, Entry> m_entries;
    GLuint m_instanceBuffer = 0;
    std::size_t m_instanceCapacity = 0;
    std::uint64_t m_frame = 0;
};

} // namespace desktop
