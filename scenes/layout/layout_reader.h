#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "scenes/layout/island_layout.h"

namespace dw {

// The island file (assets/island.json), format 1. Lengths in metres, angles in degrees, x and z
// across the map, y up, the sea at "sea.level":
//   format      1
//   seed        the generator's seed
//   terrain     {resolution: samples per side, size: metres per side, origin: [x, z] of sample 0,
//                heights: resolution * resolution numbers, row by row along z}
//   sea         {level, beachTop: ground between the two is beach}
//   kinds       [{kind, name, tag, components: [component names], itemId (pickups only),
//                 objects: [{position: [x, y, z], rotation (default 0), scale (default 1),
//                            name (overrides the kind's)}]}]
//   missions    26 entries in order: {mission, start: [x, y, z] (the player's start),
//                objects: [{name, tag (optional), position, rotation, path: [[x, y, z] ...]}]}
//
// Reads the island layout written by island_gen. Never throws: content that does not fit comes
// back as an error naming the member ("terrain.heights: expected 16641 numbers, found 12"), and
// nothing of a layout that failed is kept.
IslandLayoutLoad loadIslandLayout(const nlohmann::json& in);

// The same from a file, with unreadable files and JSON syntax errors reported the same way.
IslandLayoutLoad loadIslandLayoutFile(const std::filesystem::path& file);

} // namespace dw
