#pragma once

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

namespace dw::minimap {

// The map of the HUD: a small corner map and a full-screen map that a button toggles. The full
// map carries the map button that brings the corner map back; it is shown only while the full
// map is open, and games read it to know the player found the map.
//
// stepFlag is the game's own marker for tutorial steps tied to the map: the map never changes
// it; the game lowers it before it acts on a toggle and raises it when ready for the next.
class Minimap : public Component {
public:
    Ref<SceneObject> cornerMap;  // hidden while the full map is open
    Ref<SceneObject> fullMap;
    Ref<SceneObject> mapButton;  // on the full map
    bool stepFlag = true;

    // Raised after every toggle, with the full map already open or closed.
    Event<> fullMapToggled;

    void toggleFullMap();
    bool isFullMapOpen() const;
    // The map button is on screen (the full map is open and the button itself is shown).
    bool mapButtonShown() const;
};

} // namespace dw::minimap
