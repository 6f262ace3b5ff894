#pragma once

#include <glm/vec2.hpp>

#include <functional>
#include <memory>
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

// A window driven one frame at a time by its caller: a script or the autoplay, which decide when
// the game steps, want each frame drawn and read the window's input like the game loop does.
// Events can be pushed into the window's own event queue as if the player made them, so a
// program playing the game goes through the same input path as a player.
class WindowSession {
public:
    // Opens the window; check ok() (no display, no GL context) and error().
    WindowSession(dw::World& world, const DesktopOptions& options);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    bool ok() const;
    const std::string& error() const;

    // Reads the window's events, steps the world by dt (the fixed headless step unless given),
    // draws and shows the frame. False once the window was asked to close.
    bool frame(float dt = -1.0f);
    // Draws the current state again and writes it as a PNG; false when the file cannot be written.
    bool screenshot(const std::string& path);

    // Made-up input, read at the next frame as if it came from the devices. Keys by the game's
    // names ("W", "Space", "LeftShift", "Tab", "Escape"); look motion in mouse pixels (right and
    // down positive, as a mouse reports it); pointer positions in interface pixels from the
    // lower-left corner.
    void pushKey(const std::string& key, bool down);
    void pushMouseMotion(glm::vec2 pixels);
    void pushPointerMove(glm::vec2 screenPoint);
    void pushPointerButton(glm::vec2 screenPoint, bool secondary, bool down);
    // Whether the window holds the pointer for mouse look (Tab locks it, Escape frees it, the
    // game's menus free it).
    bool pointerLocked() const;

private:
    friend int runWindowed(dw::World&, const DesktopOptions&, const std::function<bool()>&);
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace desktop
