#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/ref.h"

namespace dw {

class Component;

// Operations scheduled by name after a delay in game time. Due calls run in due order (ties in
// scheduling order); while the time scale is 0 game time stands still, so they wait. Scheduling and
// the per-frame due check cost O(log n) per call.
class CallScheduler {
public:
    using CallId = std::uint64_t;

    // owner may be null for calls that belong to the world itself.
    CallId schedule(Component* owner, std::string name, double dueTime, double interval, std::function<void()> fn);
    void cancel(const Component* owner, std::string_view name);
    void cancelAll(const Component* owner);
    bool isScheduled(const Component* owner, std::string_view name) const;
    // Runs the calls due at gameTime that were scheduled before this pass began.
    void runDue(double gameTime);
    std::size_t pendingCount() const { return m_live.size(); }

private:
    struct Call {
        double due;
        CallId id;
        bool operator>(const Call& other) const { return due != other.due ? due > other.due : id > other.id; }
    };
    struct Body {
        Ref<Component> owner;
        bool hasOwner = false;
        const Component* ownerAddress = nullptr;
        std::string name;
        double interval = 0.0;  // > 0: repeats
        std::function<void()> fn;
    };
    static std::string nameKey(const Component* owner, std::string_view name);
    void forget(CallId id);
    void dropName(const Component* owner, std::string_view name);

    std::priority_queue<Call, std::vector<Call>, std::greater<>> m_queue;
    std::unordered_map<CallId, Body> m_live;  // cancelled calls are erased here and skipped in the queue
    std::unordered_map<std::string, std::vector<CallId>> m_byName;
    std::unordered_map<const Component*, std::vector<std::string>> m_namesByOwner;
    CallId m_nextId = 1;
};

} // namespace dw
