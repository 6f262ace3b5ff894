#pragma once

#include <glm/vec2.hpp>

namespace dw {

// The screen the game runs on and the resolution it asked to render at. The front end reports the
// screen (the window's drawable size; headless runs keep 1920 × 1080); the game asks for a
// resolution the way a phone would switch its back buffer. On a desktop the request is kept as a
// fraction of the screen, so resizing the window keeps the asked-for scale instead of a stale size.
class ScreenResolution {
public:
    static constexpr glm::ivec2 kHeadlessScreen{1920, 1080};

    static ScreenResolution& instance();

    glm::ivec2 screenSize() const { return m_screen; }
    void setScreenSize(glm::ivec2 size);

    // The resolution asked for; the screen size while nothing was asked.
    glm::ivec2 currentResolution() const;
    void setResolution(int width, int height, bool fullScreen);
    bool fullScreenRequested() const { return m_fullScreen; }

    // What the world is rendered at now, at least 1 × 1.
    glm::ivec2 renderSize() const;

    // Back to the start state; tests call it between cases.
    void reset();

private:
    glm::ivec2 m_screen = kHeadlessScreen;
    bool m_requested = false;
    glm::vec2 m_scale{1.0f};
    bool m_fullScreen = false;
};

} // namespace dw
