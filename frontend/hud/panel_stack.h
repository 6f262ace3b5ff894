#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class SceneObject;
}

namespace frontend::hud {

// The HUD's panels and dialogs that take the player's attention, and what the pointer does about
// them on a desktop: while none is shown the pointer is held by the window for mouse look (and
// hidden); while one is, it is free to click. Tab frees it for the HUD's buttons until the next
// panel opens or closes.
//
// Escape (a pad's B or Start reach the same key) closes the panel on top by pressing its close
// control, or, with none open, calls pause. A panel without a close control (the task-done
// dialog, which only its own button may end) keeps Escape from doing anything while it shows.
// Leaving play leaves the pointer as it was: the menus free it themselves when they open.
class PanelStack : public dw::Component {
public:
    struct Panel {
        dw::Ref<dw::SceneObject> panel;
        dw::Ref<dw::SceneObject> close;
    };
    // Topmost first: when two show at once, the first listed is the one on top.
    std::vector<Panel> panels;
    // Shown only while no panel is: the crosshair and the interaction prompt.
    std::vector<dw::Ref<dw::SceneObject>> playOnly;
    // Escape with nothing open: the pause menu in play, the question whether to quit in a menu.
    std::function<void()> pause;
    // Play holds the pointer for mouse look while nothing is open; a menu leaves it free.
    bool holdsPointer = true;
    std::string backKey = "Escape";
    std::string freePointerKey = "Tab";

    // The topmost shown panel, or nullptr.
    const Panel* top() const;
    bool anyOpen() const { return top() != nullptr; }
    // Presses the top panel's close control; false when there was nothing Escape could close.
    bool closeTop();
    // Whether the pointer is held for mouse look now.
    bool pointerHeld() const { return m_held; }

protected:
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void holdPointer(bool held);

    bool m_freed = false;
    bool m_held = false;
    bool m_applied = false;
    const void* m_lastTop = nullptr;
};

// Parts of the HUD outside the controls' own layer (the hotbar, the task button) that hide while
// the controls do (the opening boat trip, the end of a mission) and come back as they were.
class HidesWithControls : public dw::Component {
public:
    dw::Ref<dw::SceneObject> controls;
    std::vector<dw::Ref<dw::SceneObject>> parts;

protected:
    void onLateUpdate() override;

private:
    std::vector<bool> m_wasShown;  // filled while hidden
};

// Presses an interface control as a click at its centre would, reaching the handlers the pointer
// would reach; a button covered by something else is clicked directly. False when it is hidden.
bool pressControl(dw::SceneObject& control);

} // namespace frontend::hud
