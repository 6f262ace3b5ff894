#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/kits/minimap/minimap.h"

namespace dw {
class SceneObject;
}

// One highlighted control of the tutorial's chains. The controller enables the handlers of the
// stage being taught; each handler waits for its own control to be used, then hands the
// highlight to NextButton and disables itself, so every step happens once.
//
// Child 0 of a control is its highlight arrow; stage-two controls have a second arrow as child 1,
// and "Button-Fire" a marker as child 5. Which test a handler runs depends on the mission and on
// its control's object name:
//   mission 1: "Joystick-Walk-Region" (walked: stage one done), "Look-TrackPad" (looked around),
//              "Button-FullMap" (the minimap's map button came up);
//   mission 2: every control but the dialog buttons, on a just-pressed of its touch button; the
//              dialog buttons ("Button-InevDlg", "Button-CraftingDlg", "Button-MissionAndTask",
//              "AutoButton") call InvItemsHandle from their clicks instead.
class TutorialHandler : public dw::Component {
public:
    dw::Ref<dw::SceneObject> NextButton;  // the control highlighted after this one
    bool flag = true;                     // false once this step is done
    // The HUD's map, whose map button the map step waits for; found at start when the scene
    // left it empty.
    dw::Ref<dw::minimap::Minimap> map;

    // A dialog button of stage two was clicked. "AutoButton" ends the stage.
    void InvItemsHandle();
    // The full map was toggled while this handler holds the map step.
    void MapButtonNExt();

protected:
    void onCreate() override { flag = true; }
    void onStart() override;
    void onUpdate() override;

private:
    void pressStep();
    void walkStep();
    void lookStep();
    void mapStep();
    // Shows NextButton and its child index (none when index is negative).
    void showNext(int index);
    void showChild(int index, bool visible);
};
