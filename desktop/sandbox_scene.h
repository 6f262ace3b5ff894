#pragma once

#include <string>

namespace dw {
class World;
class SceneObject;
}

namespace desktop {

struct SandboxCounts {
    int trees = 200;
    int palms = 60;
    int rocks = 40;
    int bushes = 60;
    int animalsOfEachKind = 8;
};

// A stand-in scene for trying the renderer: an island with sea, a few dozen of every model, a
// slowly circling camera with the blood overlay on it, and the sandbox canvas (sandbox_canvas.h).
// Builds into the active scene of the world.
void buildSandboxScene(dw::World& world, const SandboxCounts& counts = {});

} // namespace desktop
