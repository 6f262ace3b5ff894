#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

#include "platform/physics/collider.h"

namespace dw {

// A static triangle mesh: vertices in local space and three indices per triangle.
class MeshCollider : public Collider {
public:
    void setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<glm::vec3>& vertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& indices() const { return m_indices; }

private:
    std::unique_ptr<physics_detail::BuiltShape> buildShape(const glm::vec3& scale) const override;
    bool concave() const override { return true; }

    std::vector<glm::vec3> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace dw
