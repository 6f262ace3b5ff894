/*
 * Runs named callbacks when game time reaches their due time. The queue holds only due times and
 * ids, the live map holds the callbacks, and two indexes lead from owner and name to ids.
 * Cancelling clears the map and the indexes but leaves the queue entry, which is skipped when it
 * surfaces. The indexes and the live map must change together, or isScheduled() would disagree
 * with what runs.
 */
#include "platform/engine/call_scheduler.h"

#include <algorithm>

#include "platform/engine/component.h"

namespace dw {

// The address is all digits, so the first slash ends it and names that contain slashes cannot make
// two owners' keys clash.
std::string CallScheduler::nameKey(const Component* owner, std::string_view name) {
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(owner));
    key += '/';
    key += name;
    return key;
}

CallScheduler::CallId CallScheduler::schedule(Component* owner, std::string name, double dueTime, double interval,
                                              std::function<void()> fn) {
    const CallId id = m_nextId++;
    Body body;
    body.owner = Ref<Component>(owner);
    body.hasOwner = owner != nullptr;
    body.ownerAddress = owner;
    body.interval = interval;
    body.fn = std::move(fn);
    auto& ids = m_byName[nameKey(owner, name)];
    // Several calls may share a name; the owner's list takes the name once, with the first of
    // them.
    if (ids.empty()) m_namesByOwner[owner].push_back(name);
    ids.push_back(id);
    body.name = std::move(name);
    m_live.emplace(id, std::move(body));
    m_queue.push({dueTime, id});
    return id;
}

void CallScheduler::forget(CallId id) {
    auto it = m_live.find(id);
    if (it == m_live.end()) return;
    auto named = m_byName.find(nameKey(it->second.ownerAddress, it->second.name));
    if (named != m_byName.end()) {
        std::erase(named->second, id);
        if (named->second.empty()) {
            m_byName.erase(named);
            dropName(it->second.ownerAddress, it->second.name);
        }
    }
    // Erased last, because the lines above still read the owner and name out of this entry.
    m_live.erase(it);
}

void CallScheduler::dropName(const Component* owner, std::string_view name) {
    auto names = m_namesByOwner.find(owner);
    if (names == m_namesByOwner.end()) return;
    std::erase(names->second, name);
    if (names->second.empty()) m_namesByOwner.erase(names);
}

void CallScheduler::cancel(const Component* owner, std::string_view name) {
    auto named = m_byName.find(nameKey(owner, name));
    if (named == m_byName.end()) return;
    for (CallId id : named->second) m_live.erase(id);
    m_byName.erase(named);
    dropName(owner, name);
}

void CallScheduler::cancelAll(const Component* owner) {
    auto names = m_namesByOwner.find(owner);
    if (names == m_namesByOwner.end()) return;
    // Copied because cancel() removes names from this very list and finally erases it.
    const std::vector<std::string> doomed = names->second;
    for (const auto& name : doomed) cancel(owner, name);
}

bool CallScheduler::isScheduled(const Component* owner, std::string_view name) const {
    return m_byName.contains(nameKey(owner, name));
}

void CallScheduler::runDue(double gameTime) {
    // Ids count up, so this marks where calls scheduled during the pass begin. Without the limit,
    // a callback that schedules itself again with no delay would keep the loop going.
    const CallId firstNew = m_nextId;
    while (!m_queue.empty() && m_queue.top().due <= gameTime && m_queue.top().id < firstNew) {
        const Call call = m_queue.top();
        m_queue.pop();
        auto it = m_live.find(call.id);
        if (it == m_live.end()) continue;  // cancelled
        Body& body = it->second;
        Component* owner = body.owner.get();
        // hasOwner tells a call of the world itself, which has no owner and still runs, from one
        // whose owner has gone, which is dropped.
        if (body.hasOwner && (!owner || owner->isDestroyPending())) {
            forget(call.id);
            continue;
        }
        if (body.interval > 0.0) {
            // Re-arm before running so the call may cancel itself.
            std::function<void()> fn = body.fn;
            // The next time counts from the due time, not from now, so repeats do not drift and
            // missed ones are caught up: due 1.0 with interval 0.5 runs three times when gameTime
            // is 2.0.
            m_queue.push({call.due + body.interval, call.id});
            fn();
            continue;
        }
        std::function<void()> fn = std::move(body.fn);
        // Forgotten before it runs, so the callback sees its name as free and may schedule it
        // again. The function was moved out first because this destroys the body.
        forget(call.id);
        fn();
    }
}

} // namespace dw
