#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace dw {

// Names one subscription of one event. A default-made one names nothing.
struct Subscription {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(const Subscription&, const Subscription&) = default;
};

// Unsubscribes when it goes away. Safe to outlive its event: it then does nothing.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    explicit ScopedSubscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, nullptr)) {}
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            reset();
            m_cancel = std::exchange(other.m_cancel, nullptr);
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { reset(); }

    // Unsubscribes now.
    void reset() {
        if (auto cancel = std::exchange(m_cancel, nullptr)) cancel();
    }
    // Keeps the subscription for the event's whole life.
    void release() { m_cancel = nullptr; }
    bool active() const { return static_cast<bool>(m_cancel); }

private:
    std::function<void()> m_cancel;
};

// A list of handlers called, in subscription order, each time the event is raised. Handlers may
// subscribe and unsubscribe (themselves or others) while it is being raised: one removed during a
// raise is not called later in it, and one added during a raise is first called by the next raise
// that starts after the outermost running raise has finished. A handler may even destroy the
// event; the raise then stops after that handler.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Subscriptions, scoped ones included, move with the event.
    Event(Event&& other) noexcept : m_state(std::exchange(other.m_state, std::make_shared<State>())) {}
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            m_state->dead = true;
            m_state = std::exchange(other.m_state, std::make_shared<State>());
        }
        return *this;
    }
    ~Event() { m_state->dead = true; }

    Subscription subscribe(Handler handler) {
        State& s = *m_state;
        Entry entry{s.nextId++, std::move(handler)};
        (s.raiseDepth > 0 ? s.pending : s.entries).push_back(std::move(entry));
        return Subscription{s.nextId - 1};
    }

    // The returned guard unsubscribes when it is destroyed or reset.
    [[nodiscard]] ScopedSubscription subscribeScoped(Handler handler) {
        const Subscription token = subscribe(std::move(handler));
        std::weak_ptr<State> weak = m_state;
        return ScopedSubscription([weak, token] {
            if (auto s = weak.lock(); s && !s->dead) remove(*s, token);
        });
    }

    // Returns false when the token names no current subscription of this event.
    bool unsubscribe(Subscription token) { return remove(*m_state, token); }

    void clear() {
        State& s = *m_state;
        for (Entry& entry : s.entries) entry.id = 0;
        s.pending.clear();
        compactIfIdle(s);
    }

    bool empty() const {
        const State& s = *m_state;
        return std::none_of(s.entries.begin(), s.entries.end(), [](const Entry& e) { return e.id != 0; }) &&
               s.pending.empty();
    }

    // Each handler receives the same arguments (by value parameters are copied per handler).
    void raise(Args... args) {
        // Holding the state keeps the list alive if a handler destroys the event.
        const std::shared_ptr<State> held = m_state;
        State& s = *held;
        RaiseGuard guard{s};
        // Entries do not move or grow while any raise runs: additions wait in pending and removals
        // only clear the id, so the handler being called is never destroyed under itself.
        const std::size_t count = s.entries.size();
        for (std::size_t i = 0; i < count && !s.dead; ++i) {
            if (s.entries[i].id != 0) s.entries[i].handler(args...);
        }
    }

private:
    struct Entry {
        std::uint64_t id;  // 0 once unsubscribed
        Handler handler;
    };
    struct State {
        std::vector<Entry> entries;
        std::vector<Entry> pending;
        std::uint64_t nextId = 1;
        int raiseDepth = 0;
        bool dead = false;
    };
    struct RaiseGuard {
        State& s;
        explicit RaiseGuard(State& state) : s(state) { ++s.raiseDepth; }
        ~RaiseGuard() {
            if (--s.raiseDepth == 0 && !s.dead) compactIfIdle(s);
        }
        RaiseGuard(const RaiseGuard&) = delete;
        RaiseGuard& operator=(const RaiseGuard&) = delete;
    };

    static bool remove(State& s, Subscription token) {
        if (!token) return false;
        for (Entry& entry : s.entries) {
            if (entry.id == token.id) {
                entry.id = 0;
                compactIfIdle(s);
                return true;
            }
        }
        const auto before = s.pending.size();
        std::erase_if(s.pending, [&](const Entry& e) { return e.id == token.id; });
        return s.pending.size() != before;
    }

    static void compactIfIdle(State& s) {
        if (s.raiseDepth > 0) return;
        std::erase_if(s.entries, [](const Entry& e) { return e.id == 0; });
        for (Entry& entry : s.pending) s.entries.push_back(std::move(entry));
        s.pending.clear();
    }

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace dw
