#include "platform/services/callback_mailbox.h"

#include <algorithm>
#include <utility>

namespace dw {

CallbackMailbox::CallbackMailbox(World& world) : m_world(world) {
    m_hook = m_world.addInputHook([this] { deliverDue(); });
}

CallbackMailbox::~CallbackMailbox() { m_world.removeHook(m_hook); }

void CallbackMailbox::post(double delaySeconds, std::function<void()> callback) {
    const double due = m_world.time().unscaledTime + std::max(0.0, delaySeconds);
    m_queue.emplace(std::make_pair(due, m_nextNumber++), std::move(callback));
}

void CallbackMailbox::deliverDue() {
    const double now = m_world.time().unscaledTime;
    const std::uint64_t postedBefore = m_nextNumber;
    // The queue is in due order, so the search stops at the first answer not yet due.
    auto firstDue = [&] {
        for (auto it = m_queue.begin(); it != m_queue.end() && it->first.first <= now; ++it) {
            if (it->first.second < postedBefore) return it;
        }
        return m_queue.end();
    };
    // One at a time, taken out before it runs, so a callback may post or clear freely.
    for (auto next = firstDue(); next != m_queue.end(); next = firstDue()) {
        auto callback = std::move(next->second);
        m_queue.erase(next);
        callback();
    }
}

} // namespace dw
