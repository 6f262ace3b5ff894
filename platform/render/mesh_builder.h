#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/mesh.h"

namespace dw {

enum class Shading { Flat, Smooth };

// Collects low-poly parts into one mesh. Triangles wind counter-clockwise seen from outside, taking
// the cross product of the edges right-handedly (the renderer sets its front-face rule to match). Every part is placed by the current transform and painted
// with the current colour, so a composite model (trunk and crown, body and legs) ends up as a single
// mesh that can be drawn many times in one instanced call.
class MeshBuilder {
public:
    void setColour(const glm::vec4& colour) { m_colour = colour; }
    void setTransform(const glm::mat4& transform) { m_transform = transform; }
    const glm::mat4& transform() const { return m_transform; }
    void setShading(Shading shading) { m_shading = shading; }

    // Unit-free primitives, centred on the local origin unless said otherwise.
    void addBox(const glm::vec3& size);
    // A frustum from y = 0 to y = height; radiusTop 0 makes a cone. Caps are closed unless left
    // out: parts that stand in the ground or inside another part save their hidden caps.
    enum Caps { kNoCaps = 0, kBottomCap = 1, kTopCap = 2, kBothCaps = 3 };
    void addCylinder(float radiusBottom, float radiusTop, float height, int segments, int caps = kBothCaps);
    void addSphere(float radius, int rings, int segments);
    void addTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    void addQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d);
    void append(const Mesh& mesh);

    std::size_t vertexCount() const { return m_vertices.size(); }
    Mesh build(std::string name) const;

private:
    std::uint32_t pushVertex(const glm::vec3& localPosition, const glm::vec3& localNormal, const glm::vec2& uv);
    void addFace(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                 const glm::vec3& na, const glm::vec3& nb, const glm::vec3& nc);

    glm::vec4 m_colour{1.0f};
    glm::mat4 m_transform{1.0f};
    Shading m_shading = Shading::Flat;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

} // namespace dw
