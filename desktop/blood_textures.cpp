/*
 * Computes two square RGBA pictures by formula: a blood overlay and the normal map that gives it
 * relief. Both sample the same coverage function at pixel centres, so they line up when made at
 * the same size. Nothing is random or stored, so a given size gives the same picture on each call.
 */
#include "desktop/blood_textures.h"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

// Coverage 0..1 at (u, v) in 0..1: a vignette, roughened and with drips hanging from the top.
float bloodCoverage(float u, float v) {
    const float dx = std::fabs(u - 0.5f) * 2.0f;
    const float dy = std::fabs(v - 0.5f) * 2.0f;
    // Before the lumps this is 0 at the centre, 0.7 at the middle of a side and 1.3 in a corner;
    // the final clamp trims the excess.
    float edge = std::pow(std::max(dx, dy), 3.0f) * 0.7f + std::pow(dx * dy, 1.5f) * 0.6f;
    // Lumps along the rim from a few fixed waves.
    edge *= 0.8f + 0.2f * std::sin(u * 37.0f + std::sin(v * 11.0f) * 2.0f) * std::sin(v * 29.0f + 1.3f);
    // Drips: narrow streaks from the top edge of different lengths.
    const float column = u * 23.0f;
    // The cell number alone seeds the sines below, so a drip keeps one length (0.12 to 0.37) and
    // one width throughout.
    const float cell = std::floor(column);
    const float within = column - cell;
    const float length = 0.12f + 0.25f * (0.5f + 0.5f * std::sin(cell * 12.9898f));
    const float width = 0.18f + 0.12f * std::sin(cell * 4.1f);
    // Each drip narrows as it runs down and ends in a round drop.
    const float taper = width * (1.0f - 0.55f * std::min(v / length, 1.0f));
    if (std::fabs(within - 0.5f) < taper && v < length) edge = std::max(edge, 1.0f - v / length * 0.7f);
    // Dividing by 23 turns the cell offset back into u units, which keeps the drop round.
    const float drop = std::hypot((within - 0.5f) / 23.0f, v - length) / (width * 0.7f / 23.0f);
    if (drop < 1.0f) edge = std::max(edge, 0.75f);
    // A few spatters.
    const float spots[4][3] = {{0.15f, 0.8f, 0.05f}, {0.85f, 0.25f, 0.04f}, {0.78f, 0.86f, 0.06f}, {0.1f, 0.35f, 0.035f}};
    for (const auto& s : spots) {
        const float d = std::hypot(u - s[0], v - s[1]) / s[2];
        // Solid out to 0.2 of the spot's radius, then fading to nothing at 1.2.
        edge = std::max(edge, std::clamp(1.2f - d, 0.0f, 1.0f));
    }
    return std::clamp(edge, 0.0f, 1.0f);
}

std::uint8_t byte(float x) { return static_cast<std::uint8_t>(std::lround(std::clamp(x, 0.0f, 1.0f) * 255.0f)); }

} // namespace

Picture bloodOverlayPicture(int size) {
    Picture p{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            const float c = bloodCoverage(u, v);
            std::uint8_t* px = &p.rgba[static_cast<std::size_t>((y * size + x) * 4)];
            // Colour stays dark red even at zero coverage; only alpha hides it.
            px[0] = byte(0.35f + 0.25f * c);
            px[1] = byte(0.02f);
            px[2] = byte(0.03f);
            px[3] = byte(c);
        }
    }
    return p;
}

Picture bloodOverlayNormalMap(int size) {
    Picture p{size, size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size * 4))};
    const float e = 1.0f / static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) * e;
            const float v = (static_cast<float>(y) + 0.5f) * e;
            // The difference spans two pixels and is not divided by that distance, so a larger
            // picture gets flatter normals.
            const float dx = (bloodCoverage(u + e, v) - bloodCoverage(u - e, v)) * 4.0f;
            const float dy = (bloodCoverage(u, v + e) - bloodCoverage(u, v - e)) * 4.0f;
            const float len = std::sqrt(dx * dx + dy * dy + 1.0f);
            std::uint8_t* px = &p.rgba[static_cast<std::size_t>((y * size + x) * 4)];
            // Packs -1..1 into 0..1: level ground becomes 128, 128, 255.
            px[0] = byte(0.5f - 0.5f * dx / len);
            px[1] = byte(0.5f - 0.5f * dy / len);
            px[2] = byte(0.5f + 0.5f / len);
            px[3] = 255;
        }
    }
    return p;
}

} // namespace desktop
