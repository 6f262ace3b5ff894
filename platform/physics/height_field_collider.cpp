/*
 * Turns a grid of heights into a Bullet height field. The setters only store values and report the
 * change; buildShape checks the grid, so size and heights may be set in either order. A grid that
 * fails the check gives no shape.
 */
#include "platform/physics/height_field_collider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/built_shape.h"

namespace dw {

using physics_detail::BuiltShape;

void HeightFieldCollider::setHeights(int columns, int rows, std::vector<float> heights) {
    m_columns = columns;
    m_rows = rows;
    m_heights = std::move(heights);
    shapeChanged();
}

void HeightFieldCollider::setSize(float sizeX, float sizeZ) {
    m_sizeX = sizeX;
    m_sizeZ = sizeZ;
    shapeChanged();
}

std::unique_ptr<BuiltShape> HeightFieldCollider::buildShape(const glm::vec3& scale) const {
    // Fewer than 2 points along a side would make the cell size below divide by zero.
    if (m_columns < 2 || m_rows < 2 || m_heights.size() != static_cast<std::size_t>(m_columns) * m_rows ||
        m_sizeX <= 0.0f || m_sizeZ <= 0.0f) {
        log::error("HeightFieldCollider on '{}': {} heights for {} x {} points over {} x {} m is not a grid; "
                   "it takes no part in physics",
                   object().name(), m_heights.size(), m_columns, m_rows, m_sizeX, m_sizeZ);
        return nullptr;
    }
    auto built = std::make_unique<BuiltShape>();
    built->heights = m_heights;
    const auto [low, high] = std::minmax_element(built->heights.begin(), built->heights.end());
    const float minHeight = *low;
    // A flat field still needs a little thickness for its bounds.
    const float maxHeight = std::max(*high, minHeight + 0.001f);
    // Bullet keeps this pointer instead of copying the heights, so the copy in BuiltShape must
    // stay in place as long as the shape.
    auto shape = std::make_unique<btHeightfieldTerrainShape>(m_columns, m_rows, built->heights.data(), minHeight,
                                                              maxHeight, 1, false);
    // Points enclose one cell fewer than their count: 3 columns over 10 m give cells 5 m wide.
    const glm::vec3 cell(m_sizeX / static_cast<float>(m_columns - 1), 1.0f,
                         m_sizeZ / static_cast<float>(m_rows - 1));
    shape->setLocalScaling(btVector3(cell.x * scale.x, cell.y * scale.y, cell.z * scale.z));
    // Bullet centres the shape on its bounds; this offset puts the grid's corner back on the
    // object's origin. Heights from 2 to 6 at scale 1 give y = 4.
    built->offset = glm::vec3(m_sizeX * 0.5f, (minHeight + maxHeight) * 0.5f, m_sizeZ * 0.5f) * scale;
    built->shape = std::move(shape);
    return built;
}

} // namespace dw
