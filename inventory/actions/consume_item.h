#pragma once

#include "inventory/item.h"
#include "inventory/item_type.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_events.h"

#include <memory>
#include <vector>

class EquipmentSystem;
class Inventory;
class Tooltip;

// The use handler of an item object: a secondary click (or a hotbar key) puts equipment into a
// matching equipment slot and eats anything else one unit at a time, by the scene's food rules
// (InventoryHost::eat): what is no food, or would do nothing now, stays. Each unit eaten is
// announced through ItemConsumed. Without a scene every unit is used and only announced. A
// click on a crafting result collects that result.
class ConsumeItem : public dw::Component, public dw::PointerPressHandler {
public:
    std::shared_ptr<Item> item;
    std::vector<ItemType> itemTypeOfSlot;
    // The mirror of this item object (hotbar and bag), or none.
    dw::Ref<dw::SceneObject> duplication;


    static inline dw::Ref<Tooltip> tooltip;
    static inline dw::Ref<EquipmentSystem> eS;
    static inline dw::Ref<dw::SceneObject> mainInventory;

    void onPointerPress(const dw::PointerEvent& data) override;
    void OnPointerDown(const dw::PointerEvent& data) { onPointerPress(data); }
    // Uses the item without a click, in whatever panel it lies (the hotbar keys).
    void consumeIt();
    // See inventory::createDuplication.
    dw::SceneObject* createDuplication(dw::SceneObject& itemObject);

protected:
    void onStart() override;

private:
    // Equip into an empty or an occupied slot of the category, else consume. The pieces move
    // before the equip events are raised, on every path.
    void use();
    bool equipIntoEmptySlot();
    bool equipOverOccupiedSlot();
    void consumeOne();
    // The mirror of an item that leaves the hotbar for the equipment goes, unlinked.
    void dropMirror();
    void collectResult();
    void takeStack();
    static void hideTooltip();
};
