#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "desktop/ui_painter.h"
#include "platform/ui/input_state.h"

union SDL_Event;
struct _SDL_GameController;

namespace dw {
class World;
}

namespace desktop {

class Window;

// Desktop input into the world: keys by name into the input state (whose bindings turn them into
// the game's keys, W/A/S/D and the arrows into "Horizontal" and "Vertical"), mouse look while the
// pointer is locked, mouse buttons and touches as pointer events for the interface's hit testing,
// and game controllers (buttons by their SDL names into the input state's pad, the sticks to walk
// and look while playing and to move the focus over menus).
//
// Each event also tells the input state which device the player uses now (keyboard and mouse,
// touch, or pad). Whether the pointer is locked is the game's wish (the cursor state); the window
// takes it back after losing the focus.
//
// The look speeds are the data asset "KeyMap"'s "lookSpeed" (0.6) and "stickLookSpeed" (12); its
// "actions" are the bindings, which the game installs. F11 and Alt+Return switch between window
// and full screen.
class SdlInput {
public:
    SdlInput(dw::World& world, Window& window);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Returns false for the window's close request.
    bool handle(const SDL_Event& event);
    // Once per frame before the world steps: controller sticks, the frame's pointer flags.
    void beginFrame();
    const PointerState& pointer() const { return m_pointer; }

    // The game's name for an SDL key, or empty for keys the game does not know: letters and
    // digits by their place on the keyboard (their US names), other keys by what they are.
    static std::string keyName(int sdlScancode, int sdlKeycode);
    static std::string keyName(int sdlKeycode);
    // The other way round: the SDL key for a game key name, SDLK_UNKNOWN (0) for none.
    static int keycode(const std::string& name);

private:
    glm::vec2 toScreen(glm::vec2 windowPoint) const;  // interface pixels, y up
    void key(const std::string& name, bool down);
    void use(dw::InputDevice device);
    void loadKeyMap();

    dw::World& m_world;
    Window& m_window;
    PointerState m_pointer;
    _SDL_GameController* m_controller = nullptr;
    float m_lookSpeed = 0.6f;
    float m_stickLookSpeed = 12.0f;
    bool m_triggerDown[2] = {false, false};
};

} // namespace desktop
