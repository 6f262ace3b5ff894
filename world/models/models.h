#pragma once

#include <string_view>
#include <vector>

#include "platform/render/mesh.h"

// The meshes of the game's own things: its trees, rocks, animals, structures and people.
namespace world::models {

using dw::Mesh;
using dw::MeshHandle;

// Composite low-poly models, each one mesh with its parts painted in vertex colours. Sizes are in
// metres, the model stands on y = 0 and faces +z.
Mesh tree();
Mesh palm();
Mesh rock(unsigned variant = 0);
Mesh bush();
Mesh rabbit();
Mesh deer();
Mesh crocodile();
Mesh wolf();
Mesh storageBox();
Mesh campfire();  // logs and stones; the flame is fire(), drawn unlit on its own
Mesh fire();
Mesh shelter();
Mesh tanningRack();
Mesh boat();
Mesh player();
Mesh partner();
Mesh treeFar();
Mesh palmFar();
Mesh bushFar();
Mesh rockFar();

// The shared instance of a model by name ("Tree", "Palm", "Rock", ..., "Partner"); built on first
// use and kept, so every scene object that shows a tree draws the same mesh (one instanced batch).
// Returns null for an unknown name.
MeshHandle shared(std::string_view name);
// A far version with a fraction of the triangles for the models seen by the hundred ("Tree",
// "Palm", "Bush", "Rock"), shared like the others; null for the rest.
MeshHandle sharedFar(std::string_view name);
const std::vector<std::string_view>& names();

} // namespace world::models
