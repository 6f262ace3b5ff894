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
// tutorial step is still waiting) is named by what to press or do with the player's own keys or
// buttons, "Press M to open the map", "Walk with W A S D", "Press A to jump". Touch play needs none: its highlight arrows point at the controls. Over an
// open panel the words wait, unless the step's control is on that panel (the map's back button).
class TutorialHints : public dw::Component {
public:
    struct Step {
        dw::Ref<dw::SceneObject> control;
        // What to do, with game keys in braces written out for the device ("Press {M} to open
        // the map"); padWords instead on a pad when the doing differs there ("Walk with the
        // left stick"), empty when it does not.
        std::string words;
        std::string padWords;
        // A key that does the step without pressing the control (the bag key opens the bag on
        // its own), so its press tells the step it is done; empty for none.
        std::string doneByKey;
    };
    std::vector<Step> steps;
    dw::Ref<dw::SceneObject> panel;
    dw::Ref<dw::Text> text;
    dw::Ref<PanelStack> panels;

protected:
    void onUpdate() override;
};

} // namespace frontend::hud
