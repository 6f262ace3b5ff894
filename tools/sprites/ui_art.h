#pragma once

#include <string>
#include <vector>

#include "tools/sprites/canvas.h"

namespace sprites {

struct NamedCanvas {
  std::string name;
  Canvas canvas;
};

// Panel background, slot frame, button, round gauge (disc and ring), joystick base and knob, tooltip. Grey or
// white where the interface tints them at run time.
std::vector<NamedCanvas> uiBasics();
// Five gold stars in a row, the rating dialog's fill.
Canvas ratingStars();

}  // namespace sprites
