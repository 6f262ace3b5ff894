#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "desktop/desktop.h"

namespace desktop {

bool displayAvailable() {
    // Initialising video is the only reliable test. Without an X or Wayland server SDL may still
    // come up on its off-screen or dummy driver, which nobody can look at: that counts as none.
    const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
#if defined(__linux__)
    // No display server named at all: say so without probing (probing prints its own complaints).
    if (!wasUp && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
#endif
    if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool visible = driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
    if (!wasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return visible;
}

} // namespace desktop
