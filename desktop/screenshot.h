#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace desktop {

// The window's framebuffer as RGBA bytes, rows from the top. Call before swapping.
std::vector<std::uint8_t> readPixels(glm::ivec2 size);
// The same, written as a PNG; false when the file cannot be written.
bool writeScreenshot(const std::string& path, glm::ivec2 size);

} // namespace desktop
