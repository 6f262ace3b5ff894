#pragma once

#include <cassert>
#include <memory>

namespace dw {

// Shared between a scene object (or component) and every reference to it; outlives both.
struct LifeToken {
    bool alive = true;
};

// A checked reference to a scene object or component. It reads as absent once its target has
// been destroyed, so holding one past the target's life is safe. Targets expose lifeToken().
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : m_target(target), m_token(target ? target->lifeToken() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : m_target(other.m_target), m_token(other.m_token) {}

    T* get() const { return (m_token && m_token->alive) ? m_target : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* target = get();
        assert(target && "used a reference whose target was destroyed; test it first");
        return target;
    }
    T& operator*() const { return *operator->(); }
    void reset() { *this = Ref(); }

    // Two references are equal when they name the same live target (or both are absent).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class U>
    friend class Ref;
    T* m_target = nullptr;
    std::shared_ptr<const LifeToken> m_token;
};

} // namespace dw
