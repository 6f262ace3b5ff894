#pragma once

#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace dw {

// Why an operation produced no value. The message is meant for the log: it names what was
// expected and where ("Items[2].itemID: expected an integer, got a string").
struct Error {
    std::string message;
};

// A value or the Error that prevented it. Operations that read outside data (files, stored
// text) return one instead of throwing, so a bad save never unwinds through game code.
template <class T>
class Result {
public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_state(std::in_place_index<1>, std::move(error)) {}

    static Result failure(std::string message) { return Result(Error{std::move(message)}); }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Precondition for the accessors: ok(). Asking a failed result for its value is our bug.
    T& value() & {
        assert(ok() && "Result::value() on a failed result: test ok() first");
        return std::get<0>(m_state);
    }
    const T& value() const& {
        assert(ok() && "Result::value() on a failed result: test ok() first");
        return std::get<0>(m_state);
    }
    T&& value() && {
        assert(ok() && "Result::value() on a failed result: test ok() first");
        return std::get<0>(std::move(m_state));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    T valueOr(T fallback) const& { return ok() ? std::get<0>(m_state) : std::move(fallback); }

    // Precondition: !ok().
    const Error& error() const {
        assert(!ok() && "Result::error() on a successful result");
        return std::get<1>(m_state);
    }

private:
    std::variant<T, Error> m_state;
};

} // namespace dw
