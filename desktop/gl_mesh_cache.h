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

    // A part of a large mesh's triangles that lie together, with the sphere around them in the
    // mesh's own space: a renderer culls and orders the parts of a mesh as big as the island's
    // ground instead of shading all of it.
    struct Cluster {
        GLsizei firstIndex = 0;
        GLsizei indexCount = 0;
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
    };
    // Meshes with more triangles than this are split into clusters of about this many; 0 keeps
    // every mesh whole. Takes effect for meshes uploaded afterwards.
    void setClusterTriangles(std::size_t triangles) { m_clusterTriangles = triangles; }
    // The mesh's clusters, uploading it first if needed; empty for a mesh kept whole.
    const std::vector<Cluster>& clusters(const dw::Mesh& mesh);

    // Draws the mesh once per transform in one instanced call (more for very large counts).
    // Returns the number of draw calls made.
    int drawInstanced(const dw::Mesh& mesh, const std::vector<glm::mat4>& transforms);
    // The same for one cluster of the mesh only.
    int drawCluster(const dw::Mesh& mesh, const Cluster& cluster, const glm::mat4& transform);
    // Meshes not drawn for this many frames are released.
    void endFrame();

private:
    struct Entry {
        GLuint vao = 0, vbo = 0, ibo = 0;
        std::uint64_t version = 0;
        GLsizei indexCount = 0;
        std::uint64_t lastFrame = 0;
        std::vector<Cluster> clusters;
    };
    // The mesh's indices grouped by cluster, and the clusters, when it is large enough to split.
    std::vector<std::uint32_t> clustered(const dw::Mesh& mesh, std::vector<Cluster>& clusters) const;
    int draw(Entry& e, GLsizei firstIndex, GLsizei indexCount, const std::vector<glm::mat4>& transforms);
    Entry& upload(const dw::Mesh& mesh);
    static void release(Entry& e);

    std::unordered_map<std::uint64_t, Entry> m_entries;
    GLuint m_instanceBuffer = 0;
    std::size_t m_instanceCapacity = 0;
    std::uint64_t m_frame = 0;
    std::size_t m_clusterTriangles = 2048;
};

} // namespace desktop
