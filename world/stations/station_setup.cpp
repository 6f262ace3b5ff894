/*
 * Builds the two kinds of station: missing display children are created first, then the handler is
 * added, and last it is given its controller, bar and message panel. The job and button flags are
 * static, so they outlive handlers and need their own reset.
 */
#include "world/stations/station_setup.h"

#include "gameplay/game_controller.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "world/stations/fire_camp_handler.h"
#include "world/stations/tanning_rack_handler.h"

namespace stations {
namespace {

// The named child at position index, made (hidden) when the station lacks it.
void ensureChild(dw::SceneObject& station, std::size_t index, const std::string& name) {
    // Position and name must both match; a child of that name elsewhere is not reused.
    if (index < station.childCount() && station.child(index)->name() == name) {
        return;
    }
    dw::SceneObject& child = station.world().createObject(name, &station);
    child.setSiblingIndex(static_cast<int>(index));
    child.setActive(false);
}

void fillIn(StationHandler& handler, GameController& controller, const StationParts& parts) {
    handler.gamecontrollerprop = &controller;
    handler.cookfill = parts.cookfill;
    handler.ItemCraftNotificationdlg = parts.notificationPanel;
    if (parts.cookfill) {
        parts.cookfill->setFillAmount(0.0f);
    }
}

} // namespace

FireCampHandler& attachCampfire(dw::SceneObject& campfire, GameController& controller, const StationParts& parts) {
    // Lowest index first: on a station holding only X, this gives Progress, X and then Progress,
    // Fire, X. In reverse, inserting Progress would push Fire to 2.
    ensureChild(campfire, 0, "Progress");
    ensureChild(campfire, 1, "Fire");
    auto& handler = campfire.addComponent<FireCampHandler>();
    fillIn(handler, controller, parts);
    return handler;
}

TanningRackHandler& attachTanningRack(dw::SceneObject& rack, GameController& controller, const StationParts& parts) {
    ensureChild(rack, 0, "Progress");
    auto& handler = rack.addComponent<TanningRackHandler>();
    fillIn(handler, controller, parts);
    return handler;
}

void resetClassValues() {
    FireCampHandler::flag = true;
    FireCampHandler::Buttonflag = true;
    TanningRackHandler::flag = true;
    TanningRackHandler::Buttonflag = true;
}

} // namespace stations
