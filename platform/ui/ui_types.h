#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace dw {

// Interface space: x grows to the right and y grows upwards, on the screen (pixels, origin at the
// bottom-left corner of the screen) as well as on a canvas (design units, origin at the canvas's
// bottom-left corner). Front ends whose pointer reports y downwards flip it before feeding it in.

// An axis-aligned rectangle by its lower-left and upper-right corners.
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so two touching cells never both miss a point on their border.
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool hasArea() const { return max.x > min.x && max.y > min.y; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Where content sits inside the space it is given.
enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// The alignment as fractions: x 0 = left, 0.5 = centre, 1 = right; y 0 = upper, 0.5 = middle, 1 = lower.
glm::vec2 alignmentFractions(Alignment alignment);

// Margins inside a rectangle, in canvas units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

using Colour = glm::vec4;  // red, green, blue, alpha; each 0..1
inline constexpr Colour kWhite{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace dw
