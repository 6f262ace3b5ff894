#pragma once

#include "scenes/common/canvas_maker.h"

namespace scenes {

// The Controls settings panel, hidden, below parent: mouse sensitivity, invert Y, field of view,
// subtitles, the game's actions with their keys and pad buttons, and a Done button that hides it. The main menu's settings and the pause menu
// each open one.
dw::SceneObject& buildControlsPanel(dw::World& world, dw::SceneObject& parent, const CanvasLook& look);

} // namespace scenes
