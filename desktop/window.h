#pragma once

#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace desktop {

// An SDL window with an OpenGL 3.3 core context made current on the calling thread.
class Window {
public:
    struct Settings {
        int width = 1280;
        int height = 720;
        bool fullScreen = false;
        bool vsync = true;
        bool hidden = false;  // for tests and off-screen captures
        std::string title = "Driftwood";
    };

    // Check ok() afterwards; error() says why it failed.
    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool ok() const { return m_context != nullptr; }
    const std::string& error() const { return m_error; }

    glm::ivec2 drawableSize() const;
    void setFullScreen(bool fullScreen);
    bool fullScreen() const { return m_fullScreen; }
    void toggleFullScreen() { setFullScreen(!m_fullScreen); }
    // Pointer lock for mouse look; relative motion keeps coming while the pointer is hidden.
    void setPointerLocked(bool locked);
    bool pointerLocked() const { return m_pointerLocked; }
    // The system pointer drawn over the window or not (a locked pointer is never drawn).
    void setPointerVisible(bool visible);
    void swap();
    SDL_Window* handle() const { return m_window; }

private:
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_fullScreen = false;
    bool m_pointerLocked = false;
    std::string m_error;
};

} // namespace desktop
