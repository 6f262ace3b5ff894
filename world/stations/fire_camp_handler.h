#pragma once

#include "world/stations/station_handler.h"

// The campfire: ten wood and one meat become one cooked meat, with the fire (child 1) burning
// meanwhile. Progress is kept under the slot key "MeatTimer".
class FireCampHandler : public StationHandler {
public:
    // Shared by every campfire: a job may be started / the station button may be shown. True
    // while no job runs; not stored.
    static inline bool flag = true;
    static inline bool Buttonflag = true;

    static const StationTable& table();

    FireCampHandler() : StationHandler(table()) {}

protected:
    bool& jobFlag() override { return flag; }
    bool& buttonFlag() override { return Buttonflag; }
};
