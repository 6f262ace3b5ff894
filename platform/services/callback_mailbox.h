#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "platform/engine/world.h"

namespace dw {

// Hands a service's answers back to the game on the main thread, a given number of real seconds
// after they were posted, at the start of a frame (the world's input step). Real time, not game
// time: an advert stops game time while it plays, and its end must still arrive. Answers due in
// the same frame run in posting order; one posted while answers are being handed out waits for
// the next frame, so a callback never runs inside the call that caused it.
//
// Must be destroyed before the world it was made for.
class CallbackMailbox {
public:
    explicit CallbackMailbox(World& world);
    ~CallbackMailbox();
    CallbackMailbox(const CallbackMailbox&) = delete;
    CallbackMailbox& operator=(const CallbackMailbox&) = delete;

    void post(double delaySeconds, std::function<void()> callback);
    std::size_t pending() const { return m_queue.size(); }
    // Drops every answer not yet handed out.
    void clear() { m_queue.clear(); }

private:
    void deliverDue();

    World& m_world;
    World::HookId m_hook = 0;
    // Keyed by (due time, posting number): due order, ties in posting order.
    std::map<std::pair<double, std::uint64_t>, std::function<void()>> m_queue;
    std::uint64_t m_nextNumber = 0;
};

} // namespace dw
