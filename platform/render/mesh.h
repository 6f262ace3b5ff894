#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace dw {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 colour{1.0f};  // multiplied with the material colour; composite models paint their parts here
    glm::vec2 uv{0.0f};
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 centre() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    float radius() const;  // of the sphere around the box
};

// Triangle list geometry, kept on the CPU. A renderer uploads it once per id and again whenever the
// version changes, so a mesh edited in place (the water grid, a terrain after a dig) must call touch().
class Mesh {
public:
    Mesh();
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::string& name() const { return m_name; }
    std::uint64_t id() const { return m_id; }
    std::uint64_t version() const { return m_version; }
    const std::vector<Vertex>& vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& indices() const { return m_indices; }
    std::size_t triangleCount() const { return m_indices.size() / 3; }
    const Bounds& bounds() const { return m_bounds; }

    std::vector<Vertex>& editVertices() { return m_vertices; }
    void touch();

private:
    std::string m_name;
    std::uint64_t m_id;
    std::uint64_t m_version = 1;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    Bounds m_bounds;
};

using MeshHandle = std::shared_ptr<const Mesh>;

} // namespace dw
