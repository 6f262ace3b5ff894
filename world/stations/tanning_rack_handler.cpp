/*
 * Supplies the tanning rack's settings from one table built on first use; each handler is
 * constructed from it and keeps its own StationTable.
 */
#include "world/stations/tanning_rack_handler.h"

#include "gameplay/game_controller.h"

const StationTable& TanningRackHandler::table() {
    static const StationTable kTable{
        .inputs = {{"Rawhide", 1, &GameController::rawhidecount}},
        .outputID = 39,  // leather
        .progressKey = "LeatherTimer",
        .buttonChild = 2,
        .showsFire = false,
        .saveDelay = 0.5f,
        .missingInputsChild = 0,
        .outputChild = 5,
        .countsLeather = true,
    };
    return kTable;
}
