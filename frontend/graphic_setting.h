#pragma once

namespace dw {
class Dropdown;
class World;
} // namespace dw

namespace frontend {

// The graphics quality list of the menus: the option element the player pressed sets the quality
// level and stores it as "Graphic". A press on anything else (the list's own caption, say) puts
// the stored level back on the list and the display.
void applyGraphicChoice(dw::World& world, dw::Dropdown& quality);

} // namespace frontend
