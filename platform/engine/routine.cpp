/*
 * Passes control between nested coroutine frames and whoever resumes them, using one RoutineState
 * shared by the chain. Awaiting a nested routine points leaf at the child, a wait request stores
 * itself with the suspended frame, and a finished child points leaf back at its parent. The
 * outermost promise needs its state before the first resume, since children copy it.
 */
#include "platform/engine/routine.h"

#include "platform/engine/log.h"

namespace dw {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& promise = finished.promise();
    if (promise.parent) {
        // Hand control back to the routine that awaited this one.
        promise.state->leaf = promise.parent;
        return promise.parent;
    }
    // The noop handle returns control to the caller of resume(); the finished frame stays
    // suspended until its Routine destroys it.
    if (promise.state) promise.state->done = true;
    return std::noop_coroutine();
}

void Routine::WaitAwaiter::await_suspend(std::coroutine_handle<> self) noexcept {
    promise->state->wait = std::move(request);
    promise->state->leaf = self;
}

void Routine::promise_type::unhandled_exception() {
    // Game code reports failures without exceptions; one escaping a routine ends that routine only.
    log::error("a timed routine ended with an exception; the routine was stopped");
    if (state) state->failed = true;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    auto& child = m_handle.promise();
    child.state = awaiting.promise().state;
    child.parent = awaiting;
    child.state->wait = {};
    child.state->leaf = m_handle;
    return m_handle;
}

} // namespace dw
