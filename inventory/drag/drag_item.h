#pragma once

#include "inventory/item.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_events.h"

#include <glm/vec2.hpp>

#include <memory>

namespace dw {
class HitTestGroup;
class LayoutRect;
} // namespace dw
class Inventory;

// The drag, drop and press handler of every item object. A press selects the item for the item
// buttons; on release it decides what the drop means: a merge, an overflow split, a swap, an
// equip or unequip, a move between the bag and the storage box, a mirror into the hotbar, or a
// throw into the world. The stack rules of a drop onto another item are stack_rules.h's; what
// changed is saved at the frame end (saved_values.h).
class DragItem : public dw::Component,
                 public dw::PointerPressHandler,
                 public dw::DragHandler,
                 public dw::DragEndHandler {
public:
    // Where inside the item the press landed, in the item's local units.
    glm::vec2 pointerOffset{0.0f};
    dw::Ref<dw::LayoutRect> rectTransform;
    dw::Ref<dw::HitTestGroup> canvasGroup;
    // The dragging layer (tagged "DraggingItem"), which holds an item while it is dragged.
    dw::Ref<dw::LayoutRect> rectTransformSlot;
    dw::Ref<dw::SceneObject> draggedItemBox;
    // The slot the item was in when pressed.
    dw::Ref<dw::SceneObject> oldSlot;
    // The panel this handler reports to: the main inventory, or the receiving panel of the last
    // move between the bag and the storage box.
    dw::Ref<Inventory> inventory;

    // The stack last pressed in any panel.
    static inline std::shared_ptr<Item> temp;
    // Raised on every press.
    static inline dw::Event<> updateInventoryList;

    void onPointerPress(const dw::PointerEvent& data) override;
    void onDrag(const dw::PointerEvent& data) override;
    void onDragEnd(const dw::PointerEvent& data) override;
    void OnPointerDown(const dw::PointerEvent& data) { onPointerPress(data); }
    void OnDrag(const dw::PointerEvent& data) { onDrag(data); }
    void OnEndDrag(const dw::PointerEvent& data) { onDragEnd(data); }

    // See inventory::createDuplication.
    dw::SceneObject* createDuplication(dw::SceneObject& item);

    // The handler whose item is being dragged now (it is in the dragging layer), or nullptr.
    static const DragItem* inFlight();

protected:
    void onStart() override;

private:
    struct Drop;
    static inline dw::Ref<DragItem> s_inFlight;
    void findParts();
    void dropIntoWorld(const std::shared_ptr<Item>& dragged, dw::SceneObject* oldPanel);
    void dropOnPlainPanel(Drop& drop);
    void dropOnHotbar(Drop& drop);
    void dropOnEquipment(Drop& drop);
    void dropOnCraftSystem(Drop& drop);
    void moveBetweenBagAndStorage(Drop& drop);
    // The stack rules applied to the two stacks; false when the drop is refused.
    bool applyStackRules(Drop& drop);
    void finish();
    void returnToOldSlot();
    void hideItemButtons(Inventory* panel) const;
};
