/*
 * Stores samples row by row with ix running fastest, and one more sample than cells along each
 * side. pointAt turns grid indices into world positions, while sample goes from a world position
 * back to the grid and blends the four surrounding heights. normal is built on sample, and island
 * fills a field through pointAt and set. Reads clamp their indices; set requires valid ones.
 */
#include "platform/render/height_field.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/geometric.hpp>

namespace dw {

// The heights are sized from the clamped m_resolution, so that member has to stay declared before
// them.
HeightField::HeightField(int resolution, float size)
    : m_resolution(std::max(resolution, 1)),
      m_size(size),
      m_heights(static_cast<std::size_t>((m_resolution + 1) * (m_resolution + 1)), 0.0f) {}

float HeightField::at(int ix, int iz) const {
    ix = std::clamp(ix, 0, m_resolution);
    iz = std::clamp(iz, 0, m_resolution);
    return m_heights[static_cast<std::size_t>(iz * (m_resolution + 1) + ix)];
}

void HeightField::set(int ix, int iz, float height) {
    assert(ix >= 0 && ix <= m_resolution && iz >= 0 && iz <= m_resolution);
    m_heights[static_cast<std::size_t>(iz * (m_resolution + 1) + ix)] = height;
}

// Only the height is clamped: an index past the edge gives a position outside the square at the
// edge's height.
glm::vec3 HeightField::pointAt(int ix, int iz) const {
    const float half = m_size * 0.5f;
    return {static_cast<float>(ix) * cellSize() - half, at(ix, iz), static_cast<float>(iz) * cellSize() - half};
}

float HeightField::sample(float x, float z) const {
    const float gx = std::clamp((x + m_size * 0.5f) / cellSize(), 0.0f, static_cast<float>(m_resolution));
    const float gz = std::clamp((z + m_size * 0.5f) / cellSize(), 0.0f, static_cast<float>(m_resolution));
    // On the far edge gx equals the resolution, so the last cell is used with a fraction of 1: at
    // resolution 4, gx 4 gives ix 3 and fx 1.
    const int ix = std::min(static_cast<int>(gx), m_resolution - 1);
    const int iz = std::min(static_cast<int>(gz), m_resolution - 1);
    const float fx = gx - static_cast<float>(ix);
    const float fz = gz - static_cast<float>(iz);
    const float top = at(ix, iz) * (1 - fx) + at(ix + 1, iz) * fx;
    const float bottom = at(ix, iz + 1) * (1 - fx) + at(ix + 1, iz + 1) * fx;
    return top * (1 - fz) + bottom * fz;
}

glm::vec3 HeightField::normal(float x, float z) const {
    const float e = cellSize();
    const float dx = sample(x + e, z) - sample(x - e, z);
    const float dz = sample(x, z + e) - sample(x, z - e);
    // The differences span two cells, hence 2e as the upward part; with e 1 and a rise of 2 along
    // x, the normal leans 45 degrees.
    return glm::normalize(glm::vec3(-dx, 2.0f * e, -dz));
}

HeightField HeightField::island(int resolution, float size, float radius, float hillHeight, unsigned seed) {
    HeightField field(resolution, size);
    // Seeds that differ by a multiple of 1000 give the same island.
    const float phase = static_cast<float>(seed % 1000u) * 0.37f;
    for (int iz = 0; iz <= field.m_resolution; ++iz) {
        for (int ix = 0; ix <= field.m_resolution; ++ix) {
            const glm::vec3 p = field.pointAt(ix, iz);
            const float d = std::sqrt(p.x * p.x + p.z * p.z) / radius;
            // 1 inland, 0 at the waterline, negative out at sea.
            const float shore = std::clamp(1.0f - d, -0.6f, 1.0f);
            // Land reaches its full 2 units once shore is a third; the sea floor bottoms out at
            // -4.8. Both branches meet at 0 on the waterline.
            const float plateau = shore > 0.0f ? std::pow(std::min(shore * 3.0f, 1.0f), 0.7f) * 2.0f : shore * 8.0f;
            // The wave factor stays between 0 and 1, so hills never dig below the plateau when
            // hillHeight is positive.
            const float hills = std::max(shore, 0.0f) *
                                (0.5f + std::sin(p.x * 0.11f + phase) * std::cos(p.z * 0.09f - phase) * 0.3f +
                                 std::sin((p.x + p.z) * 0.05f + 2.0f * phase) * 0.2f);
            field.set(ix, iz, plateau + hills * hillHeight);
        }
    }
    return field;
}

} // namespace dw
