/*
 * Turns a triangle list into a static Bullet mesh shape. setMesh stores the arrays unchecked;
 * buildShape checks them, then copies them scaled into BuiltShape, because Bullet reads the
 * triangles in place.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/built_shape.h"

namespace dw {

using physics_detail::BuiltShape;

void MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    m_vertices = std::move(vertices);
    m_indices = std::move(indices);
    shapeChanged();
}

std::unique_ptr<BuiltShape> MeshCollider::buildShape(const glm::vec3& scale) const {
    // An empty list, a count such as 4, or one index past the last vertex rejects the whole mesh,
    // so Bullet cannot read outside the arrays.
    bool valid = !m_indices.empty() && m_indices.size() % 3 == 0;
    for (std::uint32_t index : m_indices) valid = valid && index < m_vertices.size();
    if (!valid) {
        log::error("MeshCollider on '{}': {} indices over {} vertices are not whole triangles; "
                   "it takes no part in physics",
                   object().name(), m_indices.size(), m_vertices.size());
        return nullptr;
    }
    auto built = std::make_unique<BuiltShape>();
    built->vertices.reserve(m_vertices.size() * 3);
    for (const glm::vec3& v : m_vertices) {
        built->vertices.push_back(v.x * scale.x);
        built->vertices.push_back(v.y * scale.y);
        built->vertices.push_back(v.z * scale.z);
    }
    built->indices.assign(m_indices.begin(), m_indices.end());
    // The mesh holds pointers into both arrays, and the shape below points at the mesh. The arrays
    // must not be resized after this.
    built->mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(built->indices.size() / 3), built->indices.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(m_vertices.size()), built->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    built->shape = std::make_unique<btBvhTriangleMeshShape>(built->mesh.get(), true);
    return built;
}

} // namespace dw
