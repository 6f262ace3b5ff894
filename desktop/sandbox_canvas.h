#pragma once

namespace dw {
class World;
class SceneObject;
}

namespace desktop {

// The sandbox's interface, built from the interface layer's own widgets so that the renderer
// draws a real canvas tree: a title and a wrapped description, a hotbar of item icons in slots, a
// radial gauge and a bar driven by a slider, a button that raises and clears the blood overlay, a
// disabled button, a toggle that shows and hides the trees, and a drop-down for the time of day.
// Returns the canvas object.
dw::SceneObject& buildSandboxCanvas(dw::World& world);

// How often the sandbox's button was clicked (class-wide, for tests and the overlay).
int sandboxButtonClicks();
// The amount the sandbox's blood overlay glides to: the button flips it between 0 and 1.
float sandboxBloodTarget();

} // namespace desktop
