#pragma once

#include <string>
#include <string_view>

namespace dw {
class World;
}

namespace frontend::hud {

// How the HUD writes a game key for the device the player uses: the keyboard's own short name
// ("E", "Space", "LMB" for the left mouse button, "Esc").
std::string keyLabel(dw::World& world, std::string_view key);

} // namespace frontend::hud
