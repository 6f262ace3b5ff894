/*
 * Chooses between two ways to the menu by whether a key is stored: a launch that finds it starts
 * loading at once, one that does not shows the dialog and waits for Privcy() to write it. Both
 * ways end in the same LoadingFun routine, which polls the load once a frame. Analytics and the
 * browser are reached only after a check that services are active; without them the call just
 * logs.
 */
#include "frontend/startup/privcy_controller.h"

#include <memory>

#include "frontend/sound_manager.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/services/platform_services.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_refs.h"

using persistence::GlobalKeys;

namespace {
constexpr const char* kMenuScene = "MainMenu";
} // namespace

void PrivcyController::onStart() {
    sendEvent("GameStarted");
    dw::CursorState& cursor = dw::CursorState::of(world());
    cursor.setLocked(false);
    cursor.setVisible(true);
    if (dw::Image* picture = Loading.get()) {
        // The upper bound is exclusive: range(1, 6) picks 1 to 5, the numbers the pictures carry.
        picture->setSprite("Loading/" + std::to_string(world().random().range(1, kLoadingPictures + 1)));
    }
    // Only the key's presence counts; its value is not read here.
    if (!GlobalKeys::has("Privcy")) {
        dw::show(PrivcyDlg, true);
        return;
    }
    dw::show(PrivcyDlg, false);
    startRoutine(LoadingFun(kMenuScene));
}

void PrivcyController::Privcy() {
    sendEvent("PrivacyAccept");
    buttonSound();
    GlobalKeys::setString("Privcy", "Yes");
    dw::show(PrivcyDlg, false);
    startRoutine(LoadingFun(kMenuScene));
}

void PrivcyController::OpenLink(std::string Linkk) {
    buttonSound();
    if (!dw::hasActiveServices()) {
        dw::log::error("PrivcyController: no browser to open {}", Linkk);
        return;
    }
    // The opener refuses anything but http and https addresses, with its own log line.
    dw::services().browser().open(Linkk);
}

// SceneName is taken by value so that the coroutine owns its text; a reference to the temporary
// built from kMenuScene could dangle.
dw::Routine PrivcyController::LoadingFun(std::string SceneName) {
    if (dw::Image* picture = Loading.get()) {
        picture->object().setActive(true);
    }
    std::shared_ptr<dw::SceneLoad> load = world().scenes().loadSceneAsync(SceneName);
    if (!load) {
        dw::log::error("PrivcyController: scene \"{}\" is not registered; staying here", SceneName);
        co_return;
    }
    while (!load->isDone()) {
        co_await dw::wait::nextFrame();
    }
}

void PrivcyController::sendEvent(const char* name) {
    if (!dw::hasActiveServices()) {
        dw::log::error("PrivcyController: no analytics service; \"{}\" is not sent", name);
        return;
    }
    dw::services().analytics().send(name);
}

void PrivcyController::buttonSound() {
    if (SoundManager* manager = SoundManager::Instance.get()) {
        manager->ButtonSound();
    }
}
