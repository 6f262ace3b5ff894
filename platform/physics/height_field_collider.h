#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace dw {

// Terrain: a grid of heights (rows along local z, columns along local x, row-major) spread over
// sizeX by sizeZ metres from the object's origin (the corner of row 0, column 0) towards +x and
// +z. Heights are local y values. Always static. Triggers do not sense it (see PhysicsWorld).
class HeightFieldCollider : public Collider {
public:
    // Needs at least 2 columns and 2 rows and exactly columns * rows heights.
    void setHeights(int columns, int rows, std::vector<float> heights);
    void setSize(float sizeX, float sizeZ);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    float sizeX() const { return m_sizeX; }
    float sizeZ() const { return m_sizeZ; }
    const std::vector<float>& heights() const { return m_heights; }

private:
    std::unique_ptr<physics_detail::BuiltShape> buildShape(const glm::vec3& scale) const override;
    bool concave() const override { return true; }
    bool terrain() const override { return true; }

    int m_columns = 0;
    int m_rows = 0;
    std::vector<float> m_heights;
    float m_sizeX = 1.0f;
    float m_sizeZ = 1.0f;
};

} // namespace dw
