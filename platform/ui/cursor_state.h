#pragma once

#include <cstdint>

#include "platform/engine/component.h"

namespace dw {

class World;

// What the game wants of the mouse pointer: held by the window for mouse look (locked), and
// drawn or not. Menus and dialogs free and show it. A windowed front end applies the wishes each
// time requests() changes; headless runs only keep them. It starts free and shown, as a fresh
// window does.
class CursorState : public Component {
public:
    // The world's cursor state, on the interface service object (made on first use, kept across
    // scene loads).
    static CursorState& of(World& world);

    bool locked() const { return m_locked; }
    void setLocked(bool locked) {
        m_locked = locked;
        ++m_requests;
    }
    bool visible() const { return m_visible; }
    void setVisible(bool visible) {
        m_visible = visible;
        ++m_requests;
    }
    // Rises with every call of a setter, even one that repeats the current wish: a front end that
    // applies the wishes whenever this changes also frees a pointer the player locked by hand.
    std::uint64_t requests() const { return m_requests; }

private:
    bool m_locked = false;
    bool m_visible = true;
    std::uint64_t m_requests = 0;
};

} // namespace dw
