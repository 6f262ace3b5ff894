#pragma once

#include "world/stations/station_handler.h"

// The tanning rack: one raw hide becomes one leather. Progress is kept under the slot key
// "LeatherTimer"; during mission 20 each leather counts towards the task in "AllCounter".
class TanningRackHandler : public StationHandler {
public:
    // Shared by every tanning rack: a job may be started / the station button may be shown.
    // True while no job runs; not stored.
    static inline bool flag = true;
    static inline bool Buttonflag = true;

    static const StationTable& table();

    TanningRackHandler() : StationHandler(table()) {}

protected:
    bool& jobFlag() override { return flag; }
    bool& buttonFlag() override { return Buttonflag; }
};
