/*
 * Keeps a requested resolution as a fraction of the screen and works out the pixels when asked.
 * The screen size has to be set before the request, because the fraction is taken from it: 960 ×
 * 540 on 1920 × 1080 gives 0.5, and a window resized to 2560 × 1440 then renders at 1280 × 720.
 */
#include "platform/render/screen_resolution.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace dw {

ScreenResolution& ScreenResolution::instance() {
    static ScreenResolution resolution;
    return resolution;
}

// At least 1 each way, because setResolution divides by it.
void ScreenResolution::setScreenSize(glm::ivec2 size) { m_screen = glm::max(size, glm::ivec2(1)); }

glm::ivec2 ScreenResolution::currentResolution() const { return m_requested ? renderSize() : m_screen; }

void ScreenResolution::setResolution(int width, int height, bool fullScreen) {
    m_requested = true;
    m_scale = glm::vec2(static_cast<float>(std::max(width, 1)) / static_cast<float>(m_screen.x),
                        static_cast<float>(std::max(height, 1)) / static_cast<float>(m_screen.y));
    m_fullScreen = fullScreen;
}

glm::ivec2 ScreenResolution::renderSize() const {
    if (!m_requested) return m_screen;
    // Rounded, not cut: the scale came from whole numbers and must give them back exactly.
    return glm::max(glm::ivec2(static_cast<int>(std::lround(m_scale.x * static_cast<float>(m_screen.x))),
                               static_cast<int>(std::lround(m_scale.y * static_cast<float>(m_screen.y)))),
                    glm::ivec2(1));
}

void ScreenResolution::reset() { *this = ScreenResolution(); }

} // namespace dw
