/*
 * Cuts the filled share of a rectangle into triangles. filledImage turns shape, origin and
 * direction into either one quad or a pivot, a start angle and a sweep; radial then builds a fan
 * around the pivot, with its outer points on the rectangle's edge. Vertices are made by at, so the
 * texture is cut off with the shape and not squeezed into it.
 */
#include "platform/render/ui_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace dw {
namespace {

UiVertex at(const PixelRect& rect, const PixelRect& uv, glm::vec2 p) {
    // The lower limit keeps a rectangle without width or height from dividing by zero. With x from
    // 100 to 300, a point at 150 lands a quarter of the way across uv.
    const glm::vec2 size = glm::max(rect.size(), glm::vec2(1e-6f));
    const glm::vec2 t = (p - rect.min) / size;
    return {p, uv.min + t * uv.size()};
}

void quad(std::vector<UiVertex>& out, const PixelRect& rect, const PixelRect& uv, glm::vec2 a, glm::vec2 b) {
    // a and b are opposite corners; both triangles share the diagonal between them.
    const glm::vec2 c(b.x, a.y), d(a.x, b.y);
    out.insert(out.end(), {at(rect, uv, a), at(rect, uv, c), at(rect, uv, b), at(rect, uv, a), at(rect, uv, b), at(rect, uv, d)});
}

// Angles run from "up" on screen and grow clockwise (or anticlockwise when mirrored).
glm::vec2 direction(float angle, bool clockwise) {
    // Up is negative because y grows downwards. A clockwise angle of pi / 2 gives (1, 0), to the
    // right; mirrored, it points left.
    return {clockwise ? std::sin(angle) : -std::sin(angle), -std::cos(angle)};
}

float angleOf(glm::vec2 d, bool clockwise) {
    // The inverse of direction, with atan2's negative half lifted into 0 to 2 pi: clockwise, left
    // comes out as -pi / 2 and becomes 3 pi / 2.
    const float a = std::atan2(clockwise ? d.x : -d.x, -d.y);
    return a < 0.0f ? a + glm::two_pi<float>() : a;
}

glm::vec2 hitBoundary(const PixelRect& r, glm::vec2 p, glm::vec2 d) {
    float t = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        // A ray almost parallel to an axis does not reach that axis's edges, and dividing by its
        // tiny step would overflow or lose precision.
        if (std::fabs(d[axis]) < 1e-7f) continue;
        // The nearer of the two edges ahead wins. From the centre (100, 50) of a 200 × 100
        // rectangle, a ray going up and right at 45 degrees meets the top first, at (150, 0).
        const float bound = d[axis] > 0.0f ? r.max[axis] : r.min[axis];
        const float ta = (bound - p[axis]) / d[axis];
        // A pivot on the boundary meets its own edge at t = 0; the ray runs along that edge instead.
        if (ta > 1e-4f) t = std::min(t, ta);
    }
    // Without an edge ahead the point stays at p.
    if (t == std::numeric_limits<float>::max()) t = 0.0f;
    return p + d * t;
}

void radial(std::vector<UiVertex>& out, const PixelRect& rect, const PixelRect& uv, glm::vec2 pivot, float start,
            float sweep, bool clockwise) {
    // The sweep is also cut at each corner inside it, since a straight line between two edge
    // points would slice the corner off. A quarter sweep from up around a square's centre has the
    // top right corner halfway, which gives two triangles.
    std::vector<float> cuts = {0.0f, sweep};
    for (glm::vec2 corner : {rect.min, glm::vec2(rect.max.x, rect.min.y), rect.max, glm::vec2(rect.min.x, rect.max.y)}) {
        const glm::vec2 d = corner - pivot;
        // A corner that is the pivot itself has no direction.
        if (glm::length(d) < 1e-4f) continue;
        // Measured from the start of the sweep and brought into one turn, so it compares directly
        // with sweep even when the sweep passes up.
        float rel = angleOf(d, clockwise) - start;
        while (rel < 0.0f) rel += glm::two_pi<float>();
        while (rel >= glm::two_pi<float>()) rel -= glm::two_pi<float>();
        if (rel > 0.0f && rel < sweep) cuts.push_back(rel);
    }
    // The corners were visited in rectangle order, but the fan needs them in sweep order.
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (cuts[i + 1] - cuts[i] < 1e-6f) continue;
        const glm::vec2 a = hitBoundary(rect, pivot, direction(start + cuts[i], clockwise));
        const glm::vec2 b = hitBoundary(rect, pivot, direction(start + cuts[i + 1], clockwise));
        out.insert(out.end(), {at(rect, uv, pivot), at(rect, uv, a), at(rect, uv, b)});
    }
}

} // namespace

std::vector<UiVertex> filledImage(const PixelRect& rect, const PixelRect& uv, FillShape method, float amount,
                                  FillStart origin, bool clockwise) {
    std::vector<UiVertex> out;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return out;
    const glm::vec2 lo = rect.min, hi = rect.max, size = rect.size();
    const float pi = glm::pi<float>();
    switch (method) {
        case FillShape::Horizontal:
            // Any origin but Right fills from the left. From the right, 0.25 of a width of 200
            // covers the last 50 pixels.
            if (origin == FillStart::Right) {
                quad(out, rect, uv, {hi.x - size.x * amount, lo.y}, hi);
            } else {
                quad(out, rect, uv, lo, {lo.x + size.x * amount, hi.y});
            }
            break;
        case FillShape::Vertical:
            if (origin == FillStart::Top) {
                quad(out, rect, uv, lo, {hi.x, lo.y + size.y * amount});
            } else {
                quad(out, rect, uv, {lo.x, hi.y - size.y * amount}, hi);
            }
            break;
        case FillShape::Radial360: {
            // The sweep begins at the origin edge, pointing from the centre towards it.
            const float start = origin == FillStart::Right ? pi * 0.5f
                              : origin == FillStart::Bottom ? pi
                              : origin == FillStart::Left ? pi * 1.5f : 0.0f;
            // start is measured clockwise, so the other direction needs its mirror: right is pi /
            // 2 clockwise and 3 pi / 2 anticlockwise. For the top this gives 2 pi, which fmod
            // brings back to 0.
            const float s = clockwise ? start : glm::two_pi<float>() - start;
            radial(out, rect, uv, rect.centre(), std::fmod(s, glm::two_pi<float>()), glm::two_pi<float>() * amount, clockwise);
            break;
        }
        case FillShape::Radial180: {
            // The pivot is the origin edge's middle; the sweep crosses the half plane inside the rect.
            glm::vec2 pivot = rect.centre();
            float start = 0.0f;
            switch (origin) {
                // From the top edge the clockwise sweep starts to the right and passes down to the
                // left, staying inside; the other edges are the same turned round.
                case FillStart::Top: pivot.y = lo.y; start = pi * 0.5f; break;
                case FillStart::Left: pivot.x = lo.x; start = 0.0f; break;
                case FillStart::Right: pivot.x = hi.x; start = pi; break;
                default: pivot.y = hi.y; start = pi * 1.5f; break;
            }
            // Anticlockwise the sweep starts from the other end of the half turn. For the top, pi
            // / 2 becomes 5 pi / 2 and wraps to pi / 2, which mirrored points left.
            if (!clockwise) start = std::fmod(glm::two_pi<float>() - start + pi, glm::two_pi<float>());
            radial(out, rect, uv, pivot, start, pi * amount, clockwise);
            break;
        }
        case FillShape::Radial90: {
            glm::vec2 pivot = lo;
            float start = 0.0f;
            switch (origin) {
                case FillStart::TopLeft: pivot = lo; start = pi * 0.5f; break;
                case FillStart::TopRight: pivot = {hi.x, lo.y}; start = pi; break;
                case FillStart::BottomRight: pivot = hi; start = pi * 1.5f; break;
                default: pivot = {lo.x, hi.y}; start = 0.0f; break;
            }
            // The same for a quarter turn: at the top left, pi / 2 becomes 3 pi and wraps to pi,
            // so the sweep starts down and ends to the right.
            if (!clockwise) start = std::fmod(glm::two_pi<float>() - start + pi * 1.5f, glm::two_pi<float>());
            radial(out, rect, uv, pivot, start, pi * 0.5f * amount, clockwise);
            break;
        }
    }
    return out;
}

float triangleListArea(const std::vector<UiVertex>& t) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const glm::vec2 a = t[i + 1].position - t[i].position, b = t[i + 2].position - t[i].position;
        // Half the cross product, taken without its sign so that winding does not matter.
        // Overlapping triangles count twice.
        area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

} // namespace dw
