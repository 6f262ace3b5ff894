#pragma once

#include <string>
#include <vector>

#include "tools/sprites/canvas.h"

namespace sprites {

// A drawing of one thing in the canvas's current view (the unit square).
using Drawing = void (*)(Canvas&);

struct NamedDrawing {
  std::string name;
  Drawing draw;
};

// The resource items by their item names, plus the screw and bread icons.
const std::vector<NamedDrawing>& itemIcons();
// "Axe", "PickAxe", "Knife", "Bow".
const std::vector<NamedDrawing>& toolIcons();
// The structures and outfits of the crafting panel: "StorageBox", "Shelter", "Campfire",
// "TanningRack", "Boat", "Clothes".
const std::vector<NamedDrawing>& structureIcons();
// The character pictures "Character0" to "Character3".
const std::vector<NamedDrawing>& characterPortraits();
Drawing findDrawing(const std::string& name);

}  // namespace sprites
