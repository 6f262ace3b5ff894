/*
 * Runs coroutines step by step on behalf of owning components. A step resumes the leaf frame held
 * in the shared state, and the wait it leaves behind is armed against the frame time so that later
 * passes can test whether it is due. Stopping an entry just sets a flag. Erasing is left to sweep,
 * which runs at m_depth 0, so a routine that starts or stops others during its step does not shift
 * the list.
 */
#include "platform/engine/routine_runner.h"

#include <algorithm>

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

namespace dw {

RoutineRunner::~RoutineRunner() {
    // Frames are destroyed with their entries; nothing resumes during teardown.
    m_entries.clear();
}

RoutineId RoutineRunner::start(Component& owner, Routine routine, const FrameTime& time) {
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = m_nextId++;
    entry->owner = Ref<Component>(&owner);
    entry->ownerAddress = &owner;
    entry->state = std::make_shared<RoutineState>();
    entry->routine = std::move(routine);
    // The promise needs the state before the first resume, because the frame's waits and its final
    // step write through it.
    entry->routine.m_handle.promise().state = entry->state;
    entry->state->leaf = entry->routine.m_handle;
    Entry& started = *entry;
    const RoutineId id = started.id;  // a routine that ends in its first step is swept below
    m_entries.push_back(std::move(entry));
    // Like a plain call, the routine runs at once up to its first wait.
    resume(started, time);
    if (m_depth == 0) sweep();
    return id;
}

void RoutineRunner::stop(RoutineId id) {
    for (auto& entry : m_entries) {
        if (entry->id == id) entry->stopRequested = true;
    }
    if (m_depth == 0) sweep();
}

void RoutineRunner::stopOwnedBy(const Component& owner) {
    for (auto& entry : m_entries) {
        if (entry->ownerAddress == &owner) entry->stopRequested = true;
    }
    if (m_depth == 0) sweep();
}

// An owner found inactive ends its routine rather than pausing it. A routine started on such an
// owner is dropped before its first step, though start still returns its id.
bool RoutineRunner::ownerGone(const Entry& entry) const {
    Component* owner = entry.owner.get();
    return !owner || owner->isDestroyPending() || !owner->object().activeInHierarchy();
}

// Deadlines count from the frame in which the wait began: seconds(2.0) reached at game time 5.0 is
// due once time is 7.0, and nextFrame() in frame 10 is due in frame 11. Condition and end-of-frame
// waits need no deadline.
void RoutineRunner::arm(Entry& entry, const FrameTime& time) {
    auto& state = *entry.state;
    switch (state.wait.kind) {
    case WaitKind::GameSeconds: state.wakeAt = time.time + state.wait.seconds; break;
    case WaitKind::RealSeconds: state.wakeAt = time.unscaledTime + state.wait.seconds; break;
    case WaitKind::NextFrame: state.wakeFrame = time.frameCount + 1; break;
    default: break;
    }
}

bool RoutineRunner::isDue(const Entry& entry, const FrameTime& time) const {
    const auto& state = *entry.state;
    switch (state.wait.kind) {
    case WaitKind::None: return true;
    case WaitKind::GameSeconds: return time.time >= state.wakeAt;
    case WaitKind::RealSeconds: return time.unscaledTime >= state.wakeAt;
    case WaitKind::NextFrame: return time.frameCount >= state.wakeFrame;
    case WaitKind::EndOfFrame: return false;
    case WaitKind::Condition: return !state.wait.condition || state.wait.condition();
    }
    return false;
}

void RoutineRunner::resume(Entry& entry, const FrameTime& time) {
    // A running frame is not suspended, and resuming it again would be undefined behaviour.
    if (entry.stopRequested || entry.running || entry.state->done) return;
    if (ownerGone(entry)) {
        entry.stopRequested = true;
        return;
    }
    entry.running = true;
    ++m_depth;
    entry.state->wait = {};
    entry.state->leaf.resume();
    --m_depth;
    entry.running = false;
    // The state is shared along the chain, so an exception in a nested routine stops the outermost
    // one too.
    if (entry.state->failed) entry.stopRequested = true;
    if (!entry.state->done && !entry.stopRequested) arm(entry, time);
}

void RoutineRunner::resumeDue(const FrameTime& time) {
    // Routines started during this pass already ran their first step; leave them for next frame.
    const std::size_t count = m_entries.size();
    // Uses an index, not an iterator, because a resumed routine may call start and make m_entries
    // reallocate; the Entry itself is on the heap and keeps its address.
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *m_entries[i];
        if (entry.stopRequested || entry.state->done) continue;
        if (ownerGone(entry)) {
            entry.stopRequested = true;
            continue;
        }
        if (entry.state->wait.kind != WaitKind::EndOfFrame && isDue(entry, time)) resume(entry, time);
    }
    if (m_depth == 0) sweep();
}

void RoutineRunner::resumeEndOfFrame(const FrameTime& time) {
    const std::size_t count = m_entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *m_entries[i];
        if (entry.stopRequested || entry.state->done) continue;
        if (entry.state->wait.kind == WaitKind::EndOfFrame) resume(entry, time);
    }
    if (m_depth == 0) sweep();
}

std::size_t RoutineRunner::activeCount() const {
    return static_cast<std::size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& e) {
        return !e->stopRequested && !e->state->done;
    }));
}

void RoutineRunner::sweep() {
    // An entry in mid-step is kept, since erasing it would destroy the frame being executed.
    std::erase_if(m_entries, [](const auto& e) { return !e->running && (e->stopRequested || e->state->done); });
}

} // namespace dw
