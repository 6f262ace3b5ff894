#include "inventory/drag/duplication.h"

#include "inventory/actions/consume_item.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace inventory {

dw::SceneObject* createDuplication(dw::SceneObject& itemObject) {
    auto* consume = itemObject.getComponent<ConsumeItem>();
    const std::shared_ptr<Item> stack = stackOf(&itemObject);
    if (!consume || !stack) {
        return nullptr;
    }
    if (dw::SceneObject* mirror = consume->duplication.get(); mirror && !mirror->isDestroyPending()) {
        if (std::shared_ptr<Item> mirrored = stackOf(mirror); mirrored && mirrored != stack) {
            mirrored->itemValue = stack->itemValue;
        }
        if (Inventory* panel = gridOf(panelOfItem(*mirror))) {
            panel->stackableSettings();
        }
        return mirror;
    }
    Inventory* bag = gridOf(findPanelWithTag(itemObject.world(), "MainInventory"));
    if (!bag) {
        return nullptr;
    }
    dw::SceneObject* mirror = bag->addItemToInventory(stack->itemID, stack->itemValue);
    if (!mirror) {
        dw::log::info("no free slot in '{}' to mirror {} x{}; the item stays without a mirror",
                      bag->object().name(), stack->itemName, stack->itemValue);
        return nullptr;
    }
    bag->stackableSettings();
    consume->duplication = mirror;
    if (auto* other = mirror->getComponent<ConsumeItem>()) {
        other->duplication = &itemObject;
    }
    return mirror;
}

} // namespace inventory
