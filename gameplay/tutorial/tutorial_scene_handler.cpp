/*
 * Runs the whole presentation as one coroutine started in onStart: lead-in, captions, loading
 * picture, then a background load polled each frame. The text and image references are tested just
 * before each use, so a missing one skips its display but leaves the timing unchanged.
 */
#include "gameplay/tutorial/tutorial_scene_handler.h"

#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {
constexpr const char* kNextScene = "GamePlay";
constexpr float kLoadDoneProgress = 0.9f;  // a background load activates at this progress
} // namespace

void TutorialSceneHandler::onStart() { startRoutine(presentation()); }

dw::Routine TutorialSceneHandler::presentation() {
    co_await dw::wait::seconds(kLeadIn);
    for (const Caption& caption : kCaptions) {
        if (dw::Text* text = Descripatons.get()) {
            text->setText(std::string(caption.text));
        }
        co_await dw::wait::seconds(caption.seconds);
    }

    // No advert on this loading screen: the player has just finished a mission's loading one.
    const int picture = world().random().range(1, 5);
    if (dw::Image* image = LoadingImage.get()) {
        image->setSprite("Loading/" + std::to_string(picture));
        image->object().setActive(true);
    }
    co_await dw::wait::seconds(kLoadingPause);

    // Reached about 14.1 s after the start: 0.3 lead-in, 13.3 of captions and the 0.5 pause.
    std::shared_ptr<dw::SceneLoad> load = world().scenes().loadSceneAsync(kNextScene);
    if (!load) {
        dw::log::error("TutorialSceneHandler: scene \"{}\" is not registered; staying here", kNextScene);
        co_return;
    }
    while (!load->isDone()) {
        if (dw::Image* fill = LoadingFill.get()) {
            // Dividing by 0.9 fills the bar by the time the scene activates: progress 0.45 shows
            // half, and the clamp holds later values at 1.
            fill->setFillAmount(std::clamp(load->progress() / kLoadDoneProgress, 0.0f, 1.0f));
        }
        co_await dw::wait::nextFrame();
    }
}
