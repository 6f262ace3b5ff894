/*
 * Opens an SDL window with its OpenGL context and passes later mode changes on to SDL. The
 * constructor stops at the first step that fails and leaves the reason in m_error. Success is
 * judged by the context alone, which is why a context that is too old is deleted again.
 */
#include "desktop/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace desktop {

Window::Window(const Settings& s) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        m_error = SDL_GetError();
        return;
    }
    // SDL reads these when it creates the window and context, so they have to be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.hidden) flags |= SDL_WINDOW_HIDDEN;
    m_window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height, flags);
    if (!m_window) {
        m_error = SDL_GetError();
        return;
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        m_error = SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    // The version comes as major * 10 + minor, so 3.3 is 33; it is asked of the current context.
    if (epoxy_gl_version() < 33) {
        m_error = "OpenGL 3.3 is not available";
        SDL_GL_DeleteContext(m_context);
        m_context = nullptr;
        return;
    }
    // Adaptive sync where the driver has it, plain vsync otherwise.
    if (s.vsync) {
        // An interval of -1 asks for adaptive sync, and a non-zero result means it was refused.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    if (s.fullScreen) setFullScreen(true);
}

Window::~Window() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    // In pixels, which on a high-density display can exceed the window's size: 1280 × 720 at
    // double scale is 2560 × 1440.
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    return {w, h};
}

void Window::setFullScreen(bool fullScreen) {
    // The flag follows only a change SDL accepted, so toggling starts from the real state.
    if (SDL_SetWindowFullscreen(m_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) m_fullScreen = fullScreen;
}

void Window::setPointerLocked(bool locked) {
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) == 0) m_pointerLocked = locked;
}

void Window::setPointerVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

void Window::swap() { SDL_GL_SwapWindow(m_window); }

} // namespace desktop
