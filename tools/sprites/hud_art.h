#pragma once

#include <vector>

#include "tools/sprites/ui_art.h"

namespace sprites {

// The HUD's own marks: crosshair, guide arrows pointing four ways, key cap, the fire button's fist, the three vital signs' icons, a close
// cross, the focus ring of pad navigation, a tick, the pad's four face buttons, the map's marker
// and end-point flag, and the player's heading arrow turned in sixteen steps ("Heading0" points
// up, each next one 22.5 degrees further clockwise). White where the HUD tints them.
std::vector<NamedCanvas> hudArt();

}  // namespace sprites
