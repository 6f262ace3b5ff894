#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_events.h"

class CraftResultSlot;
class CraftSystem;

// The crafting panel's arrow buttons: they move the result selection through the possible
// results, wrapping at either end. Both find their crafting grid (the parent) and the result
// slot (child 3 of the parent) on the first press.

class LeftClick : public dw::Component, public dw::PointerPressHandler {
public:
    dw::Ref<CraftSystem> craftSystem;
    dw::Ref<CraftResultSlot> resultScript;

    void onPointerPress(const dw::PointerEvent& data) override;
    void OnPointerDown(const dw::PointerEvent& data) { onPointerPress(data); }
};

class RightClick : public dw::Component, public dw::PointerPressHandler {
public:
    dw::Ref<CraftSystem> craftSystem;
    dw::Ref<CraftResultSlot> resultScript;

    void onPointerPress(const dw::PointerEvent& data) override;
    void OnPointerDown(const dw::PointerEvent& data) { onPointerPress(data); }
};
