#pragma once

#include <deque>
#include <initializer_list>

#include "platform/engine/random.h"

namespace dw {

// The outcomes a test has lined up, taken one per request; when none are left, the fill rate
// decides with the network's own seeded random numbers, so a run is repeatable either way.
template <class Outcome>
class OutcomeScript {
public:
    void add(std::initializer_list<Outcome> outcomes) { m_queue.insert(m_queue.end(), outcomes); }
    void clear() { m_queue.clear(); }
    std::size_t remaining() const { return m_queue.size(); }

    Outcome next(Random& random, float successRate, Outcome success, Outcome failure) {
        if (!m_queue.empty()) {
            const Outcome scripted = m_queue.front();
            m_queue.pop_front();
            return scripted;
        }
        if (successRate >= 1.0f) return success;
        if (successRate <= 0.0f) return failure;
        return random.value() < successRate ? success : failure;
    }

private:
    std::deque<Outcome> m_queue;
};

} // namespace dw
