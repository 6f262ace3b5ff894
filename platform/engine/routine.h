#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace dw {

using RoutineId = std::uint64_t;

// What a suspended routine is waiting for.
enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Condition };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> condition;
};

// Shared by a routine and the nested routines it awaits: the innermost suspended frame and its wait.
struct RoutineState {
    WaitRequest wait;
    double wakeAt = 0.0;           // game or real time, by kind
    std::uint64_t wakeFrame = 0;   // for NextFrame
    std::coroutine_handle<> leaf;  // the frame to resume
    bool done = false;
    bool failed = false;
};

// Awaitables for routines.
namespace wait {
inline WaitRequest seconds(double s) { return {WaitKind::GameSeconds, s, {}}; }
inline WaitRequest realSeconds(double s) { return {WaitKind::RealSeconds, s, {}}; }
inline WaitRequest nextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
inline WaitRequest endOfFrame() { return {WaitKind::EndOfFrame, 0.0, {}}; }
inline WaitRequest until(std::function<bool()> condition) { return {WaitKind::Condition, 0.0, std::move(condition)}; }
} // namespace wait

class RoutineRunner;

// A timed routine: a C++20 coroutine that awaits dw::wait::... requests or another Routine.
//   dw::Routine fade() { co_await dw::wait::seconds(1.0); hide(); }
// Start it with Component::startRoutine(fade()).
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct WaitAwaiter {
        promise_type* promise;
        WaitRequest request;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> self) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::shared_ptr<RoutineState> state;
        std::coroutine_handle<> parent;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        WaitAwaiter await_transform(WaitRequest request) { return {this, std::move(request)}; }
        Routine&& await_transform(Routine&& nested) { return std::move(nested); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(m_handle); }

    // Awaiting a nested routine runs it to completion inside the caller.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

} // namespace dw
