#pragma once

#include <nlohmann/json.hpp>

#include "scenes/layout/island_layout.h"

namespace dw {

// The layout as loadIslandLayout reads it back. Every number is rounded to centimetres (two
// decimals) so the committed file stays small and reads the same on every machine.
nlohmann::json saveIslandLayout(const IslandLayout& layout);

// Rounds to two decimals, the precision the layout file keeps.
double roundToCentimetres(double value);

} // namespace dw
