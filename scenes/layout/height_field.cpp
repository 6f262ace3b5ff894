/*
 * Turns a square grid of height samples into a continuous ground surface, blending the four
 * samples around a world x/z position.
 */
#include "scenes/layout/height_field.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

namespace dw {

HeightField::HeightField(int resolution, float size, float originX, float originZ, std::vector<float> heights)
    : m_resolution(resolution), m_size(size), m_originX(originX), m_originZ(originZ), m_heights(std::move(heights)) {
    assert(resolution >= 2 && size > 0.0f);
    assert(m_heights.size() == static_cast<std::size_t>(resolution) * static_cast<std::size_t>(resolution));
}

float HeightField::heightAt(float x, float z) const {
    if (m_heights.empty()) return 0.0f;
    const float last = static_cast<float>(m_resolution - 1);
    // Clamping gives positions outside the square the height of the nearest edge.
    const float gx = std::clamp((x - m_originX) / spacing(), 0.0f, last);
    const float gz = std::clamp((z - m_originZ) / spacing(), 0.0f, last);
    // On the far edge the cell index stops one short, so i0 + 1 stays a valid sample: with
    // resolution 5, gx = 4 gives i0 = 3 and fx = 1.
    const int i0 = std::min(static_cast<int>(gx), m_resolution - 2);
    const int j0 = std::min(static_cast<int>(gz), m_resolution - 2);
    const float fx = gx - static_cast<float>(i0);
    const float fz = gz - static_cast<float>(j0);
    const float near = sample(i0, j0) + (sample(i0 + 1, j0) - sample(i0, j0)) * fx;
    const float far = sample(i0, j0 + 1) + (sample(i0 + 1, j0 + 1) - sample(i0, j0 + 1)) * fx;
    return near + (far - near) * fz;
}

// Edges count as inside; an empty field contains nothing, though heightAt still answers 0 there.
bool HeightField::contains(float x, float z) const {
    return !m_heights.empty() && x >= m_originX && z >= m_originZ && x <= m_originX + m_size &&
           z <= m_originZ + m_size;
}

} // namespace dw
