/*
 * Supplies the campfire's recipe and settings to the shared station logic.
 */
#include "world/stations/fire_camp_handler.h"

#include "gameplay/game_controller.h"

const StationTable& FireCampHandler::table() {
    // Built once, on first use. buttonChild counts under the "PickupButton" object, the two
    // message children under the notification panel.
    static const StationTable kTable{
        .inputs = {{"Wood", 10, &GameController::woodcount}, {"Meat", 1, &GameController::meatcount}},
        .outputID = 48,  // cooked meat
        .progressKey = "MeatTimer",
        .buttonChild = 1,
        .showsFire = true,
        .saveDelay = 1.0f,
        .missingInputsChild = 0,
        .outputChild = 4,
        .countsLeather = false,
    };
    return kTable;
}
