#pragma once

#include "inventory/item.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_events.h"

#include <glm/vec2.hpp>

#include <memory>

namespace dw {
class Image;
class Text;
} // namespace dw

// Small components of item objects and panels that size, move, close and style them.

// A variant stack holder: every frame it writes the stack's count into child 1's text and hands
// the stack to the item's use handler.
class ItemOnObject1 : public dw::Component {
public:
    std::shared_ptr<Item> item;

protected:
    void onUpdate() override;
};

// On a child of an item object: keeps itself the owning panel's slotSize square (the panel four
// levels up).
class SlotCover : public dw::Component {
protected:
    void onUpdate() override;
};

// Shortly after it is enabled, sizes its object to its parent's size less 10 units each way,
// at scale 1.
class _SetSlotSize : public dw::Component {
public:
    static constexpr float kDelay = 0.05f;
    static constexpr float kInset = 10.0f;

protected:
    void onEnable() override;
};

// On a panel's title bar: dragging it moves the whole panel (its parent) with the pointer.
class DragInventory : public dw::Component, public dw::PointerPressHandler, public dw::DragHandler {
public:
    void onPointerPress(const dw::PointerEvent& data) override;
    void onDrag(const dw::PointerEvent& data) override;

private:
    glm::vec2 m_pointerOffset{0.0f};
};

// On a panel's close button: closes the panel, hides the item buttons, and closes the storage
// box too when its panel is open.
class CloseInventory : public dw::Component, public dw::PointerPressHandler {
public:
    void onPointerPress(const dw::PointerEvent& data) override;
    void OnPointerDown(const dw::PointerEvent& data) { onPointerPress(data); }
};

// Remembers the parts of a panel that styling changes: the title, the background, the first
// slot's background and the first stack's count text.
class DesignForInventory : public dw::Component {
public:
    dw::Ref<dw::Text> inventoryTitle;
    dw::Ref<dw::Image> inventoryDesign;
    dw::Ref<dw::Image> slotDesign;
    dw::Ref<dw::Text> itemNumber;

protected:
    void onStart() override;
};
