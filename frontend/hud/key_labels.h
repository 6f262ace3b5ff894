#pragma once

#include <string>
#include <string_view>

namespace dw {
class World;
}

namespace frontend::hud {

// How the HUD writes a game key for the device the player uses, through the player's bindings:
// the keyboard key's short name ("E", "Space", "LMB" for the left mouse button, "Esc"), or on a
// pad the button's ("A", "RT", "D-pad up"); a key with no pad button keeps its keyboard name.
std::string keyLabel(dw::World& world, std::string_view gameKey);
// The picture the label sits on: a key cap, or the coloured face of the pad's A, B, X or Y.
std::string keyCapSprite(dw::World& world, std::string_view gameKey);
// Words with game keys in braces written out for the device: "Press {Space} to jump".
std::string withKeys(dw::World& world, std::string_view words);

} // namespace frontend::hud
