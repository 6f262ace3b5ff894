/*
 * Starts routines on one shared handler, so that callers need no component. StartStaticRoutine
 * goes through Instance, which finds or makes the handler, while both afterWait forms look only at
 * the registered reference. Each form wraps its action in a private coroutine that waits first and
 * then calls it.
 */
#include "frontend/ui/routine_handler.h"

#include <utility>

#include "platform/engine/log.h"

dw::RoutineId RoutineHandler::StartStaticRoutine(dw::World& world, dw::Routine routine) {
    return Instance(world).Start_Routine(std::move(routine));
}

dw::RoutineId RoutineHandler::Start_Routine(dw::Routine routine) {
    // Looked up again rather than using this object, so a call on a duplicate still runs on the
    // registered handler.
    RoutineHandler& handler = Instance(world());
    return handler.startRoutine(std::move(routine));
}

RoutineHandler* RoutineHandler::registeredOrLog() {
    RoutineHandler* handler = instance.get();
    if (!handler) dw::log::error("RoutineHandler: none exists yet; the delayed action is dropped. Place one in the scene first");
    return handler;
}

dw::RoutineId RoutineHandler::afterWait(std::function<void()> action, float seconds, bool realTime) {
    RoutineHandler* handler = registeredOrLog();
    if (!handler) return 0;
    return handler->startRoutine(waitSeconds(std::move(action), seconds, realTime));
}

dw::RoutineId RoutineHandler::afterWait(std::function<void()> action, std::function<bool()> condition) {
    RoutineHandler* handler = registeredOrLog();
    if (!handler) return 0;
    return handler->startRoutine(waitUntil(std::move(action), std::move(condition)));
}

// The callbacks are taken by value because they must live in the coroutine until the wait ends.
dw::Routine RoutineHandler::waitSeconds(std::function<void()> action, double seconds, bool realTime) {
    co_await (realTime ? dw::wait::realSeconds(seconds) : dw::wait::seconds(seconds));
    // Calling an empty std::function throws, so an empty action simply ends the routine.
    if (action) action();
}

dw::Routine RoutineHandler::waitUntil(std::function<void()> action, std::function<bool()> condition) {
    co_await dw::wait::until(std::move(condition));
    if (action) action();
}
