#pragma once
// What the inventory asks of the scene it plays in: where the player and the bag in use are, the
// notices, sounds and buttons of the screen around the panels, the mission goals that watch the
// bag, and putting a stack on the ground. The gameplay controller implements it and installs
// itself while it lives. Without a host (tests of bare grids, tools) the panels still work: the
// bag in use is the first panel tagged "MainInventory", the screen is left alone, and nothing can
// be put on the ground, so a drop that needs the ground keeps its stack.

#include "inventory/item.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace dw {
class SceneObject;
}

namespace inventory {

class InventoryHost {
public:
    virtual ~InventoryHost() = default;

    // The bag panel in use (the one the bag level names); nullptr before the scene has one.
    virtual dw::SceneObject* bagPanel() const = 0;
    // The player object; nullptr when the scene has none.
    virtual dw::SceneObject* playerObject() const = 0;

    // The bag's stacks changed, whatever changed them: the mission goals look at them. stacks
    // are the bag's in slot order.
    virtual void bagChanged(const std::vector<std::shared_ptr<Item>>& stacks) = 0;
    // No room in the bag for what was to go in.
    virtual void inventoryFull() = 0;
    virtual void playButtonSound() = 0;

    // A stack was pressed: the split and drop buttons now act on it.
    virtual void stackSelected(const std::shared_ptr<Item>& stack, dw::SceneObject& itemObject) = 0;
    // The selected stack moved or a panel closed: the split and drop buttons go.
    virtual void hideSplitAndDrop() = 0;
    // A panel closed: the row of inventory buttons under the bag goes too.
    virtual void hideInventoryButtons() = 0;
    // The tutorial's pointers at the bag button and at the consume button, while the tutorial
    // runs.
    virtual void showTutorialArrows(bool atBagButton, bool atConsumeButton) = 0;

    // The first-pickup help: whether the player is picking something up (the help may show),
    // and the help card of one resource.
    virtual bool pickingUp() const = 0;
    virtual void showItemHelp(std::string_view itemName) = 0;

    // One unit of food for the player, by the food rules: its effect on hunger, thirst and
    // health, and its sound. false when it is no food, or would do nothing now (not hungry):
    // the unit is then not to be used.
    virtual bool eat(const Item& food) = 0;

    // Puts a stack on the ground at position: a world object the player can pick up once, which
    // carries this very stack. nullptr when it cannot be placed; the caller then keeps the stack.
    virtual dw::SceneObject* placeOnGround(std::shared_ptr<Item> stack, const glm::vec3& position) = 0;
};

// Installing nullptr removes the host. Not owned.
void setHost(InventoryHost* host);
// The installed host, or nullptr.
InventoryHost* host();

} // namespace inventory
