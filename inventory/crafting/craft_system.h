#pragma once

#include "inventory/blueprint_database.h"
#include "inventory/item.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The crafting grid's controller, on the 3 x 3 crafting panel (child 1 the grid's slots, child 3
// the result slot). Every blueprint whose ingredients all lie in the grid in sufficient amounts
// is a possible result; collecting one consumes its ingredients.
class CraftSystem : public dw::Component {
public:
    std::shared_ptr<BlueprintDatabase> blueprintDatabase;
    std::vector<std::shared_ptr<Item>> itemInCraftSystem;
    std::vector<dw::Ref<dw::SceneObject>> itemInCraftSystemObject;
    std::vector<std::shared_ptr<Item>> possibleItems;
    std::vector<bool> possibletoCreate;

    // Layout of the result slot and the arrows; only the layout tools read them.
    std::int32_t finalSlotPositionX = 0;
    std::int32_t finalSlotPositionY = 0;
    std::int32_t leftArrowPositionX = 0;
    std::int32_t leftArrowPositionY = 0;
    std::int32_t rightArrowPositionX = 0;
    std::int32_t rightArrowPositionY = 0;
    std::int32_t leftArrowRotation = 0;
    std::int32_t rightArrowRotation = 0;
    std::string finalSlotImage;
    std::string arrowImage;

    // Recomputes the grid's stacks and the possible results.
    void ListWithItem();
    // Consumes the ingredients of every blueprint whose final item is this very record.
    void deleteItems(const std::shared_ptr<Item>& item);
    // Returns the grid's stacks to the player's bag, each in a slot of its own; with the bag full
    // a stack merges into one with room, and what the bag cannot take at all goes to the ground
    // at the player's feet (or, with no ground to put it on, stays in the grid).
    void backToInventory();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void loadBlueprints();
};
