#pragma once

// Content the main menu shares word for word with the gameplay scene's pause menu: the graphics
// quality list (the loading hints are gameplay/loading_hints.h, read on the island too).

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace frontend {

// The quality list's options in order; option i applies quality level i + 1.
inline constexpr std::array<std::string_view, 5> kQualityNames{"Fast", "Simple", "Good", "Beautiful", "Fantastic"};

// The option elements the list creates ("Item " + index + ": " + option) and the level each applies.
inline constexpr std::array<std::pair<std::string_view, std::int32_t>, 5> kQualityOptions{{
    {"Item 0: Fast", 1},
    {"Item 1: Simple", 2},
    {"Item 2: Good", 3},
    {"Item 3: Beautiful", 4},
    {"Item 4: Fantastic", 5},
}};

} // namespace frontend
