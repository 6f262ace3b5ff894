/*
 * Builds ready-made meshes, centred on the origin in the case of the water and terrain grids. The
 * solids and the terrain go through a MeshBuilder, with the colour set before the shapes it
 * applies to. The water grid fills its vertex and index arrays itself, so that neighbouring cells
 * share vertices and stay joined when a shader moves them.
 */
#include "platform/render/geometry.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/render/mesh_builder.h"

namespace dw::geometry {

Mesh box(const glm::vec3& size, const glm::vec4& colour) {
    MeshBuilder b;
    b.setColour(colour);
    b.addBox(size);
    return b.build("Box");
}

Mesh cylinder(float radius, float height, int segments, const glm::vec4& colour) {
    MeshBuilder b;
    b.setColour(colour);
    // Three sides are the fewest that enclose any area, so smaller counts are raised to that.
    b.addCylinder(radius, radius, height, std::max(segments, 3));
    return b.build("Cylinder");
}

Mesh cone(float radius, float height, int segments, const glm::vec4& colour) {
    MeshBuilder b;
    b.setColour(colour);
    b.addCylinder(radius, 0.0f, height, std::max(segments, 3));
    return b.build("Cone");
}

Mesh sphere(float radius, int rings, int segments, const glm::vec4& colour) {
    MeshBuilder b;
    b.setColour(colour);
    b.setShading(Shading::Smooth);
    b.addSphere(radius, std::max(rings, 2), std::max(segments, 3));
    return b.build("Sphere");
}

namespace {

constexpr float kHiddenSeaFloor = -3.0f;

// Slope counts only from height 0.7 up, so a steep beach stays sand.
glm::vec4 groundColour(float height, float slope) {
    const glm::vec4 seabed(0.55f, 0.5f, 0.38f, 1.0f);
    const glm::vec4 sand(0.86f, 0.78f, 0.56f, 1.0f);
    const glm::vec4 grass(0.33f, 0.55f, 0.22f, 1.0f);
    const glm::vec4 rock(0.5f, 0.48f, 0.44f, 1.0f);
    if (height < -0.2f) return seabed;
    if (height < 0.7f) return sand;
    // Grass fades in over half a unit, so height 0.95 is an even mix of sand and grass.
    const glm::vec4 green = glm::mix(sand, grass, std::clamp((height - 0.7f) / 0.5f, 0.0f, 1.0f));
    // Rock starts at slope 0.45 and covers the grass fully from about 0.78.
    return glm::mix(green, rock, std::clamp((slope - 0.45f) * 3.0f, 0.0f, 1.0f));
}

} // namespace

Mesh terrain(const HeightField& field) {
    MeshBuilder b;
    const int n = field.resolution();
    for (int iz = 0; iz < n; ++iz) {
        for (int ix = 0; ix < n; ++ix) {
            const glm::vec3 p00 = field.pointAt(ix, iz), p10 = field.pointAt(ix + 1, iz);
            const glm::vec3 p01 = field.pointAt(ix, iz + 1), p11 = field.pointAt(ix + 1, iz + 1);
            // The colour goes by the mean of the corners, but the skip below goes by the highest
            // one, so a cell that is only partly deep is kept.
            const float height = (p00.y + p10.y + p01.y + p11.y) * 0.25f;
            // Deep sea floor is never seen through the water; leaving it out saves its pixels.
            if (std::max({p00.y, p10.y, p01.y, p11.y}) < kHiddenSeaFloor) continue;
            // Corners that differ by 1.5 across a cell 2 wide give a slope of 0.75.
            const float slope = (std::max({p00.y, p10.y, p01.y, p11.y}) - std::min({p00.y, p10.y, p01.y, p11.y})) / field.cellSize();
            b.setColour(groundColour(height, slope));
            // Counter-clockwise seen from above (+y).
            b.addTriangle(p00, p01, p11);
            // Both triangles use the p00 to p11 diagonal, so they meet without a gap.
            b.addTriangle(p00, p11, p10);
        }
    }
    return b.build("Terrain");
}

Mesh waterGrid(float size, int cells) {
    cells = std::max(cells, 1);
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const float step = size / static_cast<float>(cells);
    // There is one more vertex than cells along each side, hence the inclusive bounds.
    for (int iz = 0; iz <= cells; ++iz) {
        for (int ix = 0; ix <= cells; ++ix) {
            Vertex v;
            v.position = {static_cast<float>(ix) * step - size * 0.5f, 0.0f, static_cast<float>(iz) * step - size * 0.5f};
            v.uv = {static_cast<float>(ix) / static_cast<float>(cells), static_cast<float>(iz) / static_cast<float>(cells)};
            vertices.push_back(v);
        }
    }
    const auto row = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t iz = 0; iz < static_cast<std::uint32_t>(cells); ++iz) {
        for (std::uint32_t ix = 0; ix < static_cast<std::uint32_t>(cells); ++ix) {
            // With 2 cells a row holds 3 vertices, so the cell at ix 0, iz 1 has a = 3 and the
            // triangles 3, 6, 7 and 3, 7, 4.
            const std::uint32_t a = iz * row + ix;
            indices.insert(indices.end(), {a, a + row, a + row + 1, a, a + row + 1, a + 1});
        }
    }
    return Mesh("Water", std::move(vertices), std::move(indices));
}

} // namespace dw::geometry
