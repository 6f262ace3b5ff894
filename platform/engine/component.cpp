/*
 * Connects a component to its world: enabling, named calls and routines are all passed on with the
 * component as owner. Apart from the enabled flag, the state behind them lives in the world's
 * lists, scheduler and routine runner. Most of these methods need the component to be attached to
 * an object first, since the world is reached through it.
 */
#include "platform/engine/component.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace dw {

World& Component::world() const { return m_object->world(); }

void Component::onUpdate() { world().m_updates.remove(m_updateSlot); }

void Component::onLateUpdate() { world().m_lateUpdates.remove(m_lateUpdateSlot); }

void Component::setEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // On a hidden or unattached component only the flag changes, and no enable or disable is
    // delivered from here.
    if (!m_object || !m_object->activeInHierarchy()) return;
    if (enabled) {
        world().deliverCreateAndEnable(*this);
    } else {
        world().deliverDisable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    // The null test on m_object must precede the hierarchy test, so an unattached component simply
    // reads as inactive.
    return m_enabled && m_object && m_object->activeInHierarchy() && !m_destroyPending;
}

void Component::scheduleCall(std::string name, float delay, std::function<void()> fn) {
    World& w = world();
    // The interval of 0 makes it run once. The delay counts from current game time: at 10.0 with a
    // delay of 2.5 it falls due at 12.5.
    w.calls().schedule(this, std::move(name), w.time().time + delay, 0.0, std::move(fn));
}

void Component::scheduleRepeating(std::string name, float delay, float interval, std::function<void()> fn) {
    World& w = world();
    // A zero interval would run forever inside one frame; one frame is the shortest repeat.
    const double step = interval > 0.0f ? interval : World::kHeadlessFrameTime;
    // The first run waits for delay alone; step applies from the second run on.
    w.calls().schedule(this, std::move(name), w.time().time + delay, step, std::move(fn));
}

void Component::cancelCall(std::string_view name) { world().calls().cancel(this, name); }

void Component::cancelAllCalls() { world().calls().cancelAll(this); }

bool Component::isCallScheduled(std::string_view name) const { return world().calls().isScheduled(this, name); }

RoutineId Component::startRoutine(Routine routine) {
    World& w = world();
    return w.routines().start(*this, std::move(routine), w.time());
}

void Component::stopRoutine(RoutineId id) { world().routines().stop(id); }

void Component::stopAllRoutines() { world().routines().stopOwnedBy(*this); }

} // namespace dw
