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
Mesh chest();  // a loot chest, smaller than the storage box, with brass fittings
Mesh campfire();  // logs and stones; the flame is fire(), drawn unlit on its own
Mesh fire();
Mesh shelter();
Mesh tanningRack();
Mesh boat();
// A yellow ring on the ground with a column of light: where a mission wants the player to go.
Mesh beacon();
Mesh player();
Mesh partner();
Mesh treeFar();
Mesh palmFar();
Mesh bushFar();
Mesh rockFar();
Mesh fibrePlant();  // the plant fibre is picked from
Mesh rubble();      // what is left of a broken rock for a while

// Items on the ground, named by the items' model paths ("Pickups/Apple").
Mesh apple();
Mesh coconut();
Mesh fibre();
Mesh leather();
Mesh rawhide();
Mesh metal();
Mesh rope();
Mesh stone();
Mesh thickClothes();
Mesh wood();
Mesh meat();
Mesh cookedMeat();
Mesh woodBoard();
Mesh screw();
Mesh bread();
Mesh healingHerb();
Mesh woodenClub();
Mesh leafHat();
Mesh barkSandals();
Mesh hideVest();
Mesh hideTrousers();
Mesh shellEarrings();
Mesh toothNecklace();
Mesh coralRing();
Mesh leatherGloves();
Mesh fibrePouch();
Mesh smallBackpack();
Mesh backpackItem();
Mesh largeBackpack();
Mesh expeditionBackpack();

// The tools in hand, seen before the eyes in first person ("HeldAxe", "HeldPickAxe", ...).
Mesh axe();
Mesh pickAxe();
Mesh knife();
Mesh bow();

// The shared instance of a model by name ("Tree", "Palm", "Rock", ..., "Partner", and the items'
// "Pickups/Apple" ...); built on first
// use and kept, so every scene object that shows a tree draws the same mesh (one instanced batch).
// Returns null for an unknown name.
MeshHandle shared(std::string_view name);
// A far version with a fraction of the triangles for the models seen by the hundred ("Tree",
// "Palm", "Bush", "Rock"), shared like the others; null for the rest.
MeshHandle sharedFar(std::string_view name);
const std::vector<std::string_view>& names();
// The prefix of the items' model names.
inline constexpr std::string_view kItemPrefix = "Pickups/";

} // namespace world::models
