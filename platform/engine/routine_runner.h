#pragma once

#include <memory>
#include <vector>

#include "platform/engine/frame_time.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace dw {

class Component;

// Drives the timed routines of one world. Routines resume on the main thread in the frame phase
// that matches their wait; a routine whose owner is gone or hidden ends without resuming.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    RoutineId start(Component& owner, Routine routine, const FrameTime& time);
    void stop(RoutineId id);
    void stopOwnedBy(const Component& owner);
    // Resumes every routine whose wait is over (all but end-of-frame waits).
    void resumeDue(const FrameTime& time);
    // Resumes routines waiting for the end of the frame.
    void resumeEndOfFrame(const FrameTime& time);
    std::size_t activeCount() const;

private:
    struct Entry {
        RoutineId id = 0;
        Ref<Component> owner;
        const Component* ownerAddress = nullptr;
        Routine routine;
        std::shared_ptr<RoutineState> state;
        bool running = false;
        bool stopRequested = false;
    };

    void resume(Entry& entry, const FrameTime& time);
    void arm(Entry& entry, const FrameTime& time);
    bool isDue(const Entry& entry, const FrameTime& time) const;
    bool ownerGone(const Entry& entry) const;
    void sweep();

    std::vector<std::unique_ptr<Entry>> m_entries;
    RoutineId m_nextId = 1;
    int m_depth = 0;  // > 0 while resuming: removal waits for the sweep
};

} // namespace dw
