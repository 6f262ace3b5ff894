#pragma once

#include <vector>

namespace dw {

// A square grid of terrain heights in metres. Sample (i, j) lies at world
// (originX + i * spacing(), originZ + j * spacing()); samples are stored row by row along z.
class HeightField {
public:
    HeightField() = default;
    // resolution samples per side (at least 2) over size metres; heights.size() must be
    // resolution * resolution.
    HeightField(int resolution, float size, float originX, float originZ, std::vector<float> heights);

    int resolution() const { return m_resolution; }
    float size() const { return m_size; }
    float originX() const { return m_originX; }
    float originZ() const { return m_originZ; }
    float spacing() const { return m_resolution > 1 ? m_size / static_cast<float>(m_resolution - 1) : 0.0f; }
    const std::vector<float>& heights() const { return m_heights; }
    bool empty() const { return m_heights.empty(); }

    float sample(int i, int j) const { return m_heights[static_cast<std::size_t>(j) * m_resolution + i]; }

    // Bilinear height at a world point. Outside the grid the nearest edge sample holds, so the
    // sea floor at the border runs on under the open sea. An empty field reads 0.
    float heightAt(float x, float z) const;

    // Whether the world point lies over the grid (edges included).
    bool contains(float x, float z) const;

private:
    int m_resolution = 0;
    float m_size = 0.0f;
    float m_originX = 0.0f;
    float m_originZ = 0.0f;
    std::vector<float> m_heights;
};

} // namespace dw
