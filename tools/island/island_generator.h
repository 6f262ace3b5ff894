#pragma once

#include <cstdint>

#include "scenes/layout/island_layout.h"

namespace dw::island {

// The whole island for a seed: terrain, sea, scattered objects and the 26 mission sites. The
// same seed gives the same layout on every run.
IslandLayout generateIsland(std::uint64_t seed);

} // namespace dw::island
