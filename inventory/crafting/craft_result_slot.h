#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

#include <cstdint>

class CraftSystem;

// The crafting grid's result slot (tagged "ResultSlot", child 3 of the crafting panel): shows
// the selected possible result, which a secondary click collects. A result cannot be dragged.
class CraftResultSlot : public dw::Component {
public:
    dw::Ref<CraftSystem> craftSystem;
    // The shown result's position in possibleItems. A position outside the list shows nothing.
    std::int32_t temp = 0;

    // The item object that shows the result, once the slot has started.
    dw::SceneObject* resultObject() const { return m_resultObject.get(); }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    dw::Ref<dw::SceneObject> m_resultObject;
};
