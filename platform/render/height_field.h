#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace dw {

// Heights on a square grid of (resolution + 1)² samples covering size × size world units, centred
// on the origin. Sampling between grid points is bilinear; outside the grid it holds the edge value.
class HeightField {
public:
    HeightField(int resolution, float size);

    int resolution() const { return m_resolution; }
    float size() const { return m_size; }
    float cellSize() const { return m_size / static_cast<float>(m_resolution); }

    float at(int ix, int iz) const;
    void set(int ix, int iz, float height);
    glm::vec3 pointAt(int ix, int iz) const;
    float sample(float x, float z) const;
    glm::vec3 normal(float x, float z) const;

    // A round island: a raised plateau with a sandy shore falling under the sea level (0) at the
    // given radius, hills from a few fixed waves. Deterministic for the seed.
    static HeightField island(int resolution, float size, float radius, float hillHeight, unsigned seed);

private:
    int m_resolution;
    float m_size;
    std::vector<float> m_heights;
};

} // namespace dw
