#include <SDL.h>

#include "desktop/desktop.h"

namespace desktop {

bool displayAvailable() {
    // Initialising video is the only reliable test: it fails without an X or Wayland server.
    const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (wasUp) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

} // namespace desktop
