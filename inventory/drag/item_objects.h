#pragma once

#include "inventory/item.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <memory>

namespace dw {
class SceneObject;
class World;
} // namespace dw

class Inventory;

// Lookups and moves over the fixed shape of the grids (panel -> slot container -> slot -> item
// object) that the drag, click and crafting handlers share.
namespace inventory {

// The panel owning a slot (two levels up), or nullptr.
dw::SceneObject* panelOfSlot(const dw::SceneObject* slot);
// The panel an item object lies in (three levels up), or nullptr.
dw::SceneObject* panelOfItem(const dw::SceneObject& itemObject);
// The Inventory on a panel, or nullptr.
Inventory* gridOf(const dw::SceneObject* panel);
// The stack an item object carries, or nullptr.
std::shared_ptr<Item> stackOf(const dw::SceneObject* itemObject);

// The panel tagged tag, shown or hidden, with an Inventory; nullptr when there is none.
dw::SceneObject* findPanelWithTag(const dw::World& world, std::string_view tag);
// The player: the host's, else the object tagged "Player".
dw::SceneObject* findPlayer(const dw::World& world);
// The bag in use: the host's, else the PlayerInventory's main inventory, else the first panel
// tagged "MainInventory".
Inventory* playerBag(const dw::World& world);

// Shows or hides child index of object, where it has one.
void setChildShown(const dw::SceneObject* object, std::size_t index, bool shown);
// Hides the host's split and drop buttons.
void hideSplitAndDrop();

// The host's button sound.
void playButtonSound();

// Puts an item object into slot at local position zero.
void putInSlot(dw::SceneObject& itemObject, dw::SceneObject& slot);
// Takes an item object out of its slot now and destroys it at the end of the frame, so the slot
// reads as empty at once (a destroyed object otherwise stays in its parent until then).
void removeItemObject(dw::SceneObject& itemObject);

// A stack on the ground at position through the host (which makes every dropped stack in one
// place): the world object carrying this very stack, or nullptr, with an error line, when there
// is no host to make it; the caller then keeps the stack.
dw::SceneObject* placeOnGround(std::shared_ptr<Item> stack, const glm::vec3& position);

} // namespace inventory
