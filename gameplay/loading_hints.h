#pragma once
// The loading screen's hints, word for word the same in the main menu and on the island.

#include <array>
#include <string_view>

namespace gameplay {

// Hint 1 to 5, at index hint - 1.
inline constexpr std::array<std::string_view, 5> kLoadingHints{
    "Hint:- Apple! Eat apple if you feel hungry on island. You can find Apple under green Bushes on ground.",
    "Hint:- Coconut! quench your thirst by having yourself Coconut. You can get coconuts by cutting coconut trees.",
    "Hint:- Wood!  Wood helps in Campfire and Storage Box. You find wood on ground or by cutting trees.",
    "Hint:- Stone! With Stone you can make Wood-Axe, Pick-Axe, shelter and to make Box. Stone usually found near Big Rocks.",
    "Hint:- Fiber! It helps to make ropes. Good source to find fiber is on open ground.",
};

} // namespace gameplay
