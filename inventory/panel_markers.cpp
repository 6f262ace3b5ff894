/*
 * Both markers take their slot count from the Inventory on their own object, as width times
 * height, and get 0 when it has none.
 */
#include "inventory/panel_markers.h"

#include "inventory/inventory.h"
#include "platform/engine/scene_object.h"

namespace {

std::int32_t capacityOf(const dw::Component& marker) {
    const auto* panel = marker.object().getComponent<Inventory>();
    return panel ? panel->width * panel->height : 0;
}

} // namespace

std::int32_t Hotbar::getSlotsInTotal() {
    slotsInTotal = capacityOf(*this);
    return slotsInTotal;
}

void EquipmentSystem::getSlotsInTotal() { slotsInTotal = capacityOf(*this); }
