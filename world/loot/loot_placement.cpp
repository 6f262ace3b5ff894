/*
 * Creates the objects that hold ground loot and chests at the terrain's position and returns their
 * components. Nothing is scattered here; the components do that when they start.
 */
#include "world/loot/loot_placement.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "world/loot/random_chest_loot_system.h"
#include "world/loot/random_loot_system.h"

namespace world::loot {

RandomLootSystem& placeGroundLoot(dw::World& world, const dw::SceneObject& terrain, dw::SceneObject* parent,
                                  int amountOfLoot) {
    // Stays open until the return, so the position and amount are set before the component starts
    // and reads them.
    dw::World::ConstructionScope scope(world);
    dw::SceneObject& holder = world.createObject("RandomLoot", parent);
    holder.setPosition(terrain.position());
    auto& loot = holder.addComponent<RandomLootSystem>();
    loot.amountOfLoot = amountOfLoot;
    return loot;
}

RandomChestLootSystem& placeChestLoot(dw::World& world, const dw::SceneObject& terrain, dw::ObjectTemplate chest,
                                      dw::SceneObject* parent, int amountOfChest) {
    dw::World::ConstructionScope scope(world);
    dw::SceneObject& holder = world.createObject("RandomChestLoot", parent);
    // The chests are placed in this object's local space, so its position decides where the
    // terrain's corner lies for them.
    holder.setPosition(terrain.position());
    auto& chests = holder.addComponent<RandomChestLootSystem>();
    // chest is a by-value parameter, so moving from it spares a second copy.
    chests.storageBox = std::move(chest);
    chests.amountOfChest = amountOfChest;
    return chests;
}

} // namespace world::loot
