#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
} // namespace dw

namespace frontend {

// The Controls settings panel, in the main menu's settings and in the pause menu: mouse
// sensitivity, invert Y, field of view and subtitles, and the list of the game's actions with the
// key and the pad button each answers to. Opening it shows the stored settings; each change is
// stored and applied at once (ControlSettings, and the player's keymap.json for the bindings).
//
// Rebinding: pressing an action's key or pad button waits for the next key or pad button (a key
// pressed rebinds the key, a pad button the button, whichever was pressed); Escape ends the wait.
// An action sharing its key or button with another shows it in red, and the line under the list
// says which; Defaults puts every binding back.
class ControlsPanel : public dw::Component {
public:
    dw::Ref<dw::Slider> sensitivity;
    dw::Ref<dw::Slider> fieldOfView;
    dw::Ref<dw::Toggle> invertY;
    dw::Ref<dw::Toggle> subtitles;
    // What the sliders read as: "1.0×", "65°", and their bars.
    dw::Ref<dw::Text> sensitivityValue;
    dw::Ref<dw::Text> fieldOfViewValue;
    dw::Ref<dw::Image> sensitivityBar;
    dw::Ref<dw::Image> fieldOfViewBar;

    struct Row {
        std::string action;
        dw::Ref<dw::Text> key;  // the labels on the two buttons
        dw::Ref<dw::Text> pad;
    };
    std::vector<Row> rows;
    dw::Ref<dw::Text> conflicts;

    // Takes the controls' values, stores and applies them.
    void changed();
    // Waits for the key or pad button to bind to an action.
    void rebind(const std::string& action);
    // Every action back to the game's own keys and buttons.
    void restoreDefaults();
    const std::string& waitingFor() const { return m_waiting; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    void takeBinding();
    void showBindings();
    std::string m_waiting;
};

} // namespace frontend
