#pragma once

#include <string>
#include <string_view>

namespace frontend {

// How the game writes a keyboard key and a pad button for the player: the key's short name ("E",
// "Space", "LMB" for the left mouse button, "Esc"), the button's ("A", "RT", "D-pad up").
std::string keyboardLabel(std::string_view key);
std::string padLabel(std::string_view button);

} // namespace frontend
