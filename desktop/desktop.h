#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dw {
class World;
}

namespace desktop {

class UiPainter;

struct DesktopOptions {
    int width = 1280;
    int height = 720;
    bool fullScreen = false;
    bool vsync = true;
    // Render this many frames, then return; negative runs until the window closes or the game quits.
    // A counted run steps the world by the fixed headless frame time so that it is repeatable.
    long long frames = -1;
    // Written as a PNG from the last frame of a counted run (frames >= 0).
    std::optional<std::string> screenshot;
    std::string title = "Driftwood";
    // The game may ask for full screen when it sets its resolution (the start-up scaler does);
    // switch this off to keep a developer's window a window.
    bool followFullScreenRequests = true;
    // Interface drawing after the world, in this order, every frame.
    std::vector<std::function<void(UiPainter&)>> interfaceLayers;
    // Called when the window loses the focus or is minimised: the player may not come back.
    std::function<void()> onBackground;
};

// True when a window can be opened (a display server answers).
bool displayAvailable();

// Opens the window and runs the world in it until it closes, the game asks to quit, stopRequested
// turns true or the frame budget is spent. Without a display it says so in one line and runs the
// same world headless. Returns the process exit code.
int runWindowed(dw::World& world, const DesktopOptions& options, const std::function<bool()>& stopRequested = {});

} // namespace desktop
