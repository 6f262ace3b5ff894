#pragma once

namespace dw {
class World;
}

namespace desktop {

class UiPainter;

// Draws every canvas of the world back to front: images with their sprite, tint, alpha and fill
// (bars and radial gauges), texts in the game's font at the canvas's scale. Widgets (buttons,
// sliders, drop-downs, toggles) are made of such images and texts and come out with them, their
// interactable tint already in the colour.
void drawCanvases(const dw::World& world, UiPainter& painter);

// Draws what the world's immediate-mode interface layers (dw::GuiLayer) ask for this frame.
void drawGuiLayers(const dw::World& world, UiPainter& painter);

} // namespace desktop
