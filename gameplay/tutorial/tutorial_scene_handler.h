#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

#include <array>
#include <string_view>

namespace dw {
class Image;
class SceneObject;
class Text;
} // namespace dw

// The controller of "TutorialScene", shown once per slot on the first arrival at the island: it
// names the island's resources one caption after another while the scene's own animation shows
// them, then puts up a loading picture and loads the gameplay scene.
class TutorialSceneHandler : public dw::Component {
public:
    struct Caption {
        std::string_view text;
        float seconds;
    };
    // In the order shown, 13.3 s in all.
    static constexpr std::array<Caption, 6> kCaptions{{
        {"Fiber", 2.5f}, {"Wood", 2.5f}, {"Stone", 2.5f}, {"Metal", 2.0f}, {"Rock", 1.8f}, {"Coconut", 2.0f},
    }};
    static constexpr float kLeadIn = 0.3f;        // before the first caption
    static constexpr float kLoadingPause = 0.5f;  // the loading picture alone, before the load starts

    dw::Ref<dw::Text> Descripatons;   // the caption
    dw::Ref<dw::Image> LoadingImage;  // the loading picture, hidden until the captions end
    dw::Ref<dw::Image> LoadingFill;   // the load's progress bar
    dw::Ref<dw::SceneObject> Env;     // the set the captions describe; scene content only

protected:
    void onStart() override;

private:
    dw::Routine presentation();
};
