// Save slots, the loading screen, links and quitting.
#include "frontend/main_menu/main_menu_controller.h"

#include "gameplay/ads_interface.h"
#include "persistence/save_slots.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/services/platform_services.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_refs.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {
constexpr const char* kNewGameLabel = "New Game";
constexpr double kBeforeAdvertSeconds = 1.0;
// Counted from the end of the first wait, so the scene starts loading no sooner than 3 seconds
// after the loading picture appears.
constexpr double kBeforeLoadSeconds = 2.0;
constexpr float kLoadedProgress = 0.9f;

// Without active services the event is logged and dropped, so starting a game does not depend on
// analytics.
void sendEvent(const std::string& name) {
    if (!dw::hasActiveServices()) {
        dw::log::error("MainMenuController: no analytics service for \"{}\"", name);
        return;
    }
    dw::services().analytics().send(name);
}
} // namespace

// Rereads both slots each time, which is why ResetAllData can call it to refresh the labels.
void MainMenuControllerComponent::NewGame() {
    ButtonSounds();
    dw::show(SlotsPannel, true);
    dw::show(CloseThings, false);
    showSlotLabel(1, Slot1_Text.get());
    showSlotLabel(2, Slot2_Text.get());
}

void MainMenuControllerComponent::showSlotLabel(std::int32_t slot, dw::Text* label) const {
    if (label) {
        label->setText(persistence::slotUsed(slot) ? persistence::slotTime(slot) : std::string(kNewGameLabel));
    }
}

void MainMenuControllerComponent::LoadGame(std::int32_t val) {
    // Set first, because the slot keys below the front end are built from this shared value.
    slotvalue = val;
    // Looked up before stampSlot, so the event tells what the slot was before this start: an
    // unused slot 2 sends "NewGameSlot2", a used one "LoadGameSlot2". "Solt" is part of the stored
    // key and has to stay spelled this way for existing saves to be found.
    const bool used = dw::prefs().hasKey(persistence::slotMarker("Solt", val));
    sendEvent((used ? "LoadGameSlot" : "NewGameSlot") + std::to_string(val));
    // A slot never played starts a new game simply because its keys are missing.
    persistence::stampSlot(val);
    ButtonSounds();
    startRoutine(LoadingFun("GamePlay"));
    dw::show(CloseThings, false);
}

// Leaves the cleared slot as the active one and shows the slot panel again with fresh labels.
void MainMenuControllerComponent::ResetAllData(std::int32_t val) {
    slotvalue = val;
    persistence::resetSlot(val);
    NewGame();
}

void MainMenuControllerComponent::SLotsPannelFun(std::string_view act) {
    ButtonSounds();
    if (act == "Back") {
        dw::show(SlotsPannel, false);
        dw::show(CloseThings, true);
    }
}

void MainMenuControllerComponent::OnLink(std::string_view link) {
    ButtonSounds();
    if (!dw::hasActiveServices()) {
        dw::log::error("MainMenuController: no browser to open {}", link);
        return;
    }
    // The opener itself refuses anything but http and https addresses.
    dw::services().browser().open(link);
}

// Any action other than "Open" and "Yes" counts as staying, and brings the main buttons back.
void MainMenuControllerComponent::OnExit(std::string_view action) {
    ButtonSounds();
    if (action == "Open") {
        dw::show(ExitDlg, true);
        dw::show(CloseThings, false);
    } else if (action == "Yes") {
        world().requestQuit();
    } else {
        dw::show(ExitDlg, false);
        dw::show(CloseThings, true);
    }
}

// Runs across many frames. SceneName is taken by value because LoadGame passes a temporary string
// that is gone by the time the first wait ends; a reference would dangle.
dw::Routine MainMenuControllerComponent::LoadingFun(std::string SceneName) {
    if (dw::Image* image = LoadingImage.get()) {
        image->object().setActive(true);
    }
    co_await dw::wait::seconds(kBeforeAdvertSeconds);
    if (gameplay::AdsInterface* ads = gameplay::activeAds()) {
        ads->ShowInterstitial();
    }
    co_await dw::wait::seconds(kBeforeLoadSeconds);
    std::shared_ptr<dw::SceneLoad> load = world().scenes().loadSceneAsync(SceneName);
    if (!load) {
        dw::log::error("MainMenuController: scene \"{}\" is not registered; staying in the menu", SceneName);
        co_return;
    }
    while (!load->isDone()) {
        if (dw::Image* fill = LoadingFill.get()) {
            // Progress is stretched so that 0.9 fills the bar: 0.45 shows as half full, and
            // anything above 0.9 is held at 1.
            fill->setFillAmount(std::clamp(load->progress() / kLoadedProgress, 0.0f, 1.0f));
        }
        co_await dw::wait::nextFrame();
    }
}
