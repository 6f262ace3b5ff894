#pragma once

#include <functional>

#include "app/game_options.h"

namespace app {

// Sets up the store, the world and the scenes, then runs the desktop window or the headless
// loop until the frame budget is spent, the game quits or stopRequested() turns true.
// Returns the process exit code.
int runGame(const GameOptions& options, const std::function<bool()>& stopRequested);

} // namespace app
