#pragma once

// Content the main menu shares word for word with the gameplay scene's pause menu: the loading
// screen's hints and the graphics quality list.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace frontend {

// Hint 1 to 5, at index hint - 1.
inline constexpr std::array<std::string_view, 5> kLoadingHints{
    "Hint:- Apple! Eat apple if you feel hungry on island. You can find Apple under green Bushes on ground.",
    "Hint:- Coconut! quench your thirst by having yourself Coconut. You can get coconuts by cutting coconut trees.",
    "Hint:- Wood!  Wood helps in Campfire and Storage Box. You find wood on ground or by cutting trees.",
    "Hint:- Stone! With Stone you can make Wood-Axe, Pick-Axe, shelter and to make Box. Stone usually found near Big Rocks.",
    "Hint:- Fiber! It helps to make ropes. Good source to find fiber is on open ground.",
};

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
