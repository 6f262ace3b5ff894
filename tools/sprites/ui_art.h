#pragma once

#include <string>
#include <vector>

#include "tools/sprites/canvas.h"

namespace sprites {

struct NamedCanvas {
  std::string name;
  Canvas canvas;
};

// Panel background, slot frame, button, round gauge (disc and ring), joystick base and knob. Grey or
// white where the interface tints them at run time.
std::vector<NamedCanvas> uiBasics();

}  // namespace sprites
