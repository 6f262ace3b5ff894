#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace dw {

// Screen rectangles in pixels with y growing downwards from the top-left corner.
struct PixelRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) * 0.5f; }
};

enum class FillShape { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts. Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 and Radial180 an
// edge (the 180° pivot is that edge's middle), Radial90 a corner (the pivot itself).
enum class FillStart { Bottom, Right, Top, Left, BottomLeft, TopLeft, TopRight, BottomRight };

struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;  // texture coordinates, v down
};

// The part of a filled image to draw, as a triangle list (three vertices per triangle) with texture
// coordinates following the positions across uvRect. amount is clamped to 0..1; 0 gives nothing.
std::vector<UiVertex> filledImage(const PixelRect& rect, const PixelRect& uvRect, FillShape method, float amount,
                                  FillStart origin, bool clockwise);

// Area of a triangle list; tests and hit tests measure fills with it.
float triangleListArea(const std::vector<UiVertex>& triangles);

} // namespace dw
