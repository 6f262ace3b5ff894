#pragma once

#include <cstdint>

namespace dw {
class World;
}

namespace app {

// The store's part of every frame end: the frame's changes are committed, and at the moments a
// player may walk away (a scene change, the game pausing, the window going to the background)
// everything is made durable instead. Quitting makes it durable too, when the store closes.
// Nothing else flushes: a flush waits for a sync, which no ordinary frame can afford.
class FrameEndSaving {
public:
    explicit FrameEndSaving(dw::World& world);
    FrameEndSaving(const FrameEndSaving&) = delete;
    FrameEndSaving& operator=(const FrameEndSaving&) = delete;

    // The window went to the background: the next frame end flushes.
    void noteBackgrounded() { m_flushDue = true; }

    // Called once at every frame end.
    void atFrameEnd();

    std::uint64_t flushes() const { return m_flushes; }

private:
    dw::World& m_world;
    int m_loadsSeen;
    bool m_wasPaused;
    bool m_flushDue = false;
    std::uint64_t m_flushes = 0;
};

} // namespace app
