/*
 * Decodes a picture file to four bytes a pixel, wraps them in an SDL surface and sets that as the
 * window's icon, returning the reason if a step fails.
 */
#include "desktop/window_icon.h"

#include <SDL.h>
#include <stb_image.h>

#include <memory>

namespace desktop {

std::string setWindowIcon(SDL_Window* window, const std::filesystem::path& png) {
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(png.c_str(), &width, &height, &channels, 4),
                                                           stbi_image_free);
    if (!pixels) return "cannot read " + png.string();
    // The surface borrows these bytes, so pixels has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return SDL_GetError();
    SDL_SetWindowIcon(window, surface);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
    return {};
}

} // namespace desktop
