#include "inventory/player/hotbar.h"

#include "inventory/actions/consume_item.h"
#include "inventory/drag/item_objects.h"
#include "inventory/inventory.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/input_state.h"

void Hotbar::onUpdate() {
    Inventory* grid = object().getComponent<Inventory>();
    if (!grid) {
        return;
    }
    const dw::InputState& input = dw::InputState::of(world());
    const auto slots = grid->slots();
    for (std::int32_t i = 0; i < slotsInTotal; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index >= keyCodesForSlots.size() || index >= slots.size() || keyCodesForSlots[index].empty() ||
            !input.wasPressedThisFrame(keyCodesForSlots[index]) || slots[index]->childCount() == 0) {
            continue;
        }
        dw::SceneObject* itemObject = slots[index]->child(0);
        const std::shared_ptr<Item> stack = inventory::stackOf(itemObject);
        auto* use = itemObject->getComponent<ConsumeItem>();
        if (!stack || !use || stack->itemType == ItemType::Kit_Ammo) {
            continue;
        }
        // The item and its mirror in the bag share one record: using the item uses the mirror
        // too, and putting it on takes the mirror away, so the mirror is left alone here (taken
        // away first, it left a piece that could be neither used nor put on in no bag at all).
        use->consumeIt();
    }
}
