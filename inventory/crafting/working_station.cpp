/*
 * Opens and closes the crafting grid by the player's distance to this object and a key press. The
 * panel's Inventory and CraftSystem are taken from it once at start, and each update then checks
 * reach before the key.
 */
#include "inventory/crafting/working_station.h"

#include "inventory/crafting/craft_system.h"
#include "inventory/inventory.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/input_state.h"

#include <glm/geometric.hpp>

void WorkingStation::onStart() {
    if (dw::SceneObject* panel = craftSystem.get()) {
        craftInventory = panel->getComponent<Inventory>();
        cS = panel->getComponent<CraftSystem>();
    }
}

// The items go back to the bag before the panel is closed.
void WorkingStation::closeGrid() {
    if (CraftSystem* craft = cS.get()) {
        craft->backToInventory();
    }
    if (Inventory* grid = craftInventory.get()) {
        grid->closeInventory();
    }
}

void WorkingStation::onUpdate() {
    const dw::SceneObject* player = world().findWithTag("Player");
    if (!player) {
        return;
    }
    const float distance = glm::distance(object().position(), player->position());
    // The limit itself is within reach: with a distance of 3, a player at exactly 3.0 can open the
    // grid and one at 3.1 cannot.
    const bool near = distance <= static_cast<float>(distanceToOpenWorkingStation);
    // An empty key name turns the toggle off.
    if (near && !openInventory.empty() && dw::InputState::of(world()).wasPressedThisFrame(openInventory)) {
        showCraftSystem = !showCraftSystem;
        if (showCraftSystem) {
            if (Inventory* grid = craftInventory.get()) {
                grid->openInventory();
            }
        } else {
            closeGrid();
        }
    }
    if (showCraftSystem && !near) {
        closeGrid();
    }
}
