/*
 * Moves the result slot's selection one step left or right through the possible results on a
 * press. Both buttons look up the crafting grid and the result slot through their parent, then
 * change only temp; the slot shows the new choice on its next update.
 */
#include "inventory/crafting/result_arrows.h"

#include "inventory/crafting/craft_result_slot.h"
#include "inventory/crafting/craft_system.h"
#include "inventory/panel_children.h"
#include "platform/engine/scene_object.h"

#include <cstdint>

namespace {

void findParts(const dw::SceneObject& arrow, dw::Ref<CraftSystem>& craft, dw::Ref<CraftResultSlot>& result) {
    dw::SceneObject* panel = arrow.parent();
    if (!panel) {
        return;
    }
    // References already set are kept, and a missing part is looked for again on the next press.
    if (!craft) {
        craft = panel->getComponent<CraftSystem>();
    }
    if (!result && panel->childCount() > inventory::kResultSlotChild) {
        result = panel->child(inventory::kResultSlotChild)->getComponent<CraftResultSlot>();
    }
}
} // namespace

void LeftClick::onPointerPress(const dw::PointerEvent&) {
    findParts(object(), craftSystem, resultScript);
    CraftSystem* craft = craftSystem.get();
    CraftResultSlot* result = resultScript.get();
    if (!craft || !result) {
        return;
    }
    // The count is made signed so that count - 1 can be -1 for an empty list.
    const auto count = static_cast<std::int32_t>(craft->possibleItems.size());
    // With no result the selection becomes -1, which shows nothing until a result appears.
    if (count > 1 && result->temp > 0) {
        --result->temp;
    } else {
        // With three results, a press at 0 wraps to 2. With one result the selection is set to 0.
        result->temp = count - 1;
    }
}

void RightClick::onPointerPress(const dw::PointerEvent&) {
    findParts(object(), craftSystem, resultScript);
    CraftSystem* craft = craftSystem.get();
    CraftResultSlot* result = resultScript.get();
    if (!craft || !result) {
        return;
    }
    const auto count = static_cast<std::int32_t>(craft->possibleItems.size());
    // Stepping before the test handles both ends: with three results 2 becomes 3 and wraps to 0,
    // and -1 becomes 0. An empty list also gives 0, a position that shows nothing.
    ++result->temp;
    if (result->temp >= count) {
        result->temp = 0;
    }
}
