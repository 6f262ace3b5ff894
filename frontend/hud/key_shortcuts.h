#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class SceneObject;
}

namespace frontend::hud {

// Keys that press HUD buttons, so that what a touch player taps a keyboard player has a key for:
// M the map, T the task panel. A key presses the first of its controls that is shown (the map's
// button while the corner map shows, its back button while the full map does).
class KeyShortcuts : public dw::Component {
public:
    struct Shortcut {
        std::string key;
        std::vector<dw::Ref<dw::SceneObject>> controls;
    };
    std::vector<Shortcut> shortcuts;

protected:
    void onUpdate() override;
};

} // namespace frontend::hud
