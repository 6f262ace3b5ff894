#pragma once
// Element helpers of the HUD builders.

#include "gameplay/game_controller.h"
#include "scenes/common/canvas_maker.h"

namespace scenes::gameplay_parts {

// The HUD's own look: dark, slightly see-through panels with light text over the island, and
// button faces on the shared button art.
inline constexpr dw::Colour kHudPanel{0.1f, 0.12f, 0.16f, 0.82f};
inline constexpr dw::Colour kHudText{0.96f, 0.95f, 0.9f, 1.0f};
inline constexpr dw::Colour kHudInk{0.18f, 0.13f, 0.08f, 1.0f};
inline constexpr dw::Colour kHudButton{0.93f, 0.86f, 0.7f, 0.95f};
inline constexpr dw::Colour kHudTrack{0.3f, 0.36f, 0.42f, 1.0f};  // a slider's empty track, lighter than the panel
inline constexpr CanvasLook kHudLook{kHudPanel, kHudText, kHudButton, kHudInk};

class HudMaker : public CanvasMaker<GameController> {
public:
    HudMaker(dw::World& world, GameController& controller) : CanvasMaker(world, controller, kHudLook) {}
};

// The notices, the pause, story, rating, task-done, task and help dialogs, and the loading screen.
void buildDialogs(HudMaker& make, dw::SceneObject& canvas, GameController& c);

// The touch controls, the map, and the tutorial's handlers, arrows and skip button; after the
// rest of the HUD, whose fire, crafting and task buttons join the tutorial's chains.
void buildTutorialControls(HudMaker& make, dw::SceneObject& canvas, GameController& c);

} // namespace scenes::gameplay_parts
