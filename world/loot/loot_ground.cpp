/*
 * Answers size and height questions about a terrain and draws random spots on it for loot.
 * active() picks the terrain, heightAt() blends its samples, and drawSpot() uses both size and
 * height. The terrain is held by a plain pointer and not owned, so a LootGround must not outlive
 * it.
 */
#include "world/loot/loot_ground.h"

#include "platform/engine/random.h"

#include "platform/engine/world.h"
#include "platform/physics/height_field_collider.h"

#include <algorithm>
#include <cmath>

namespace world::loot {

LootGround LootGround::active(const dw::World& world) {
    for (dw::HeightFieldCollider* terrain : world.findComponents<dw::HeightFieldCollider>()) {
        // heightAt() needs two samples along each axis and divides by the extents, so a terrain
        // lacking either is passed over.
        if (terrain->isActiveAndEnabled() && terrain->columns() >= 2 && terrain->rows() >= 2 &&
            terrain->sizeX() > 0.0f && terrain->sizeZ() > 0.0f) {
            return LootGround(terrain);
        }
    }
    return LootGround();
}

glm::vec2 LootGround::size() const {
    if (!m_terrain) return glm::vec2(0.0f);
    return {m_terrain->sizeX(), m_terrain->sizeZ()};
}

float LootGround::heightAt(float x, float z) const {
    if (!m_terrain) return 0.0f;
    const int columns = m_terrain->columns();
    const int rows = m_terrain->rows();
    const auto& heights = m_terrain->heights();
    const auto sample = [&](int column, int row) {
        return heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                       static_cast<std::size_t>(column)];
    };
    // Metres become sample units: with 5 columns over 100 m, x = 30 gives 30 / 100 * 4 = 1.2, a
    // fifth of the way from column 1 to column 2.
    const float gx = std::clamp(x / m_terrain->sizeX() * static_cast<float>(columns - 1), 0.0f,
                                static_cast<float>(columns - 1));
    const float gz = std::clamp(z / m_terrain->sizeZ() * static_cast<float>(rows - 1), 0.0f,
                                static_cast<float>(rows - 1));
    // Kept one short of the last column so that c0 + 1 exists: at the far edge of 5 columns gx is
    // 4, c0 is 3 and fx is 1, which yields the last sample.
    const int c0 = std::min(static_cast<int>(gx), columns - 2);
    const int r0 = std::min(static_cast<int>(gz), rows - 2);
    const float fx = gx - static_cast<float>(c0);
    const float fz = gz - static_cast<float>(r0);
    const float near = sample(c0, r0) + (sample(c0 + 1, r0) - sample(c0, r0)) * fx;
    const float far = sample(c0, r0 + 1) + (sample(c0 + 1, r0 + 1) - sample(c0, r0 + 1)) * fx;
    return near + (far - near) * fz;
}

glm::vec2 LootGround::drawSpot(dw::Random& random, float lowest) const {
    const glm::vec2 extent = size();
    glm::vec2 spot(0.0f);
    for (int attempt = 0; attempt < kDryTries; ++attempt) {
        spot = {random.range(5.0f, extent.x - 5.0f), random.range(5.0f, extent.y - 5.0f)};
        if (heightAt(spot.x, spot.y) >= lowest) break;
    }
    return spot;
}

} // namespace world::loot
