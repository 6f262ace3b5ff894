#pragma once

#include <functional>

#include "frontend/ui/singleton.h"
#include "platform/engine/routine.h"

// Runs timed routines and delayed actions for code that has no component of its own to run
// them on. StartStaticRoutine makes the handler when there is none; the afterWait forms need one
// to exist already (placed in a scene, or made by an earlier StartStaticRoutine), and do
// nothing but log when there is none.
class RoutineHandler : public Singleton<RoutineHandler> {
public:
    static dw::RoutineId StartStaticRoutine(dw::World& world, dw::Routine routine);
    dw::RoutineId Start_Routine(dw::Routine routine);

    // Runs action once after seconds, of real time when realTime is set, else of game time.
    // Returns 0 when no handler exists.
    static dw::RoutineId afterWait(std::function<void()> action, float seconds, bool realTime);
    // Runs action once, in the first frame in which condition (tested once a frame) is true.
    static dw::RoutineId afterWait(std::function<void()> action, std::function<bool()> condition);

private:
    static dw::Routine waitSeconds(std::function<void()> action, double seconds, bool realTime);
    static dw::Routine waitUntil(std::function<void()> action, std::function<bool()> condition);
    static RoutineHandler* registeredOrLog();
};
