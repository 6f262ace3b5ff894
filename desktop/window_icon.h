#pragma once

#include <filesystem>
#include <string>

struct SDL_Window;

namespace desktop {

// Gives the window the picture in png as its icon (the task bar, the window switcher). An
// empty string when it took, otherwise why not; the window keeps the system's icon then.
std::string setWindowIcon(SDL_Window* window, const std::filesystem::path& png);

} // namespace desktop
