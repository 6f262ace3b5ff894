#pragma once

#include "platform/engine/object_template.h"

namespace dw {
class SceneObject;
class World;
} // namespace dw
class RandomChestLootSystem;
class RandomLootSystem;

namespace world::loot {

// A "RandomLoot" object at the terrain's corner (the origin of its heights) carrying a
// RandomLootSystem, which scatters the items below itself when the scene starts.
RandomLootSystem& placeGroundLoot(dw::World& world, const dw::SceneObject& terrain, dw::SceneObject* parent = nullptr,
                                  int amountOfLoot = 10);

// A "RandomChestLoot" object at the terrain's corner carrying a RandomChestLootSystem that
// makes its chests from chest (whose root must carry a StorageInventory).
RandomChestLootSystem& placeChestLoot(dw::World& world, const dw::SceneObject& terrain, dw::ObjectTemplate chest,
                                      dw::SceneObject* parent = nullptr, int amountOfChest = 10);

} // namespace world::loot
