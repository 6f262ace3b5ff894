/*
 * Reads the window's back buffer into memory, turns the rows the right way up and can save the
 * result as a PNG.
 */
#include "desktop/screenshot.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <stb_image_write.h>

namespace desktop {

std::vector<std::uint8_t> readPixels(glm::ivec2 size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x * size.y * 4));
    // Framebuffer 0 is the window; its back buffer holds the finished picture only until the swap.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL counts rows from the bottom.
    const std::size_t row = static_cast<std::size_t>(size.x * 4);
    // Stopping at half the height swaps each pair once; with 5 rows the middle one stays put.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
                         pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
                         pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size.y - 1 - y)));
    }
    return pixels;
}

bool writeScreenshot(const std::string& path, glm::ivec2 size) {
    std::vector<std::uint8_t> pixels = readPixels(size);
    // Blending can leave alpha below 255 in the window, which would make the PNG partly
    // see-through.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    return stbi_write_png(path.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4) != 0;
}

} // namespace desktop
