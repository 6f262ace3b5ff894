#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class SceneObject;
class Text;
} // namespace dw

namespace frontend::hud {

class PanelStack;

// The tutorial's words for a player on a keyboard or a pad, whose touch controls are out of
// sight: the step the tutorial highlights now (the first shown control in chain order whose
// tutorial step is still waiting) is named by what to press or do, "Press M to open the map",
// "Walk with W A S D". Touch play needs none: its highlight arrows point at the controls. Over an
// open panel the words wait, unless the step's control is on that panel (the map's back button).
class TutorialHints : public dw::Component {
public:
    struct Step {
        dw::Ref<dw::SceneObject> control;
        std::string key;    // the game key that does it, named for the device in use
        std::string doing;  // "to open the map"
        // Steps done by moving rather than pressing: the words for each device.
        std::string keyboardWords;
        std::string padWords;
        // The key does the step without pressing the control (the bag key opens the bag on its
        // own), so the key press tells the step it is done.
        bool keyDoesIt = false;
    };
    std::vector<Step> steps;
    dw::Ref<dw::SceneObject> panel;
    dw::Ref<dw::Text> text;
    dw::Ref<PanelStack> panels;

protected:
    void onUpdate() override;
};

} // namespace frontend::hud
