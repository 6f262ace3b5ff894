#pragma once

#include <cstdint>
#include <vector>

namespace desktop {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top
};

// The blood overlay's picture: dark red, opaque towards the screen edges and corners with drips
// and spatters reaching inwards, clear in the middle. Deterministic.
Picture bloodOverlayPicture(int size);
// Its normal map (xyz in rgb, 0.5 = flat) from the same pattern, so the image bends along the drips.
Picture bloodOverlayNormalMap(int size);

} // namespace desktop
