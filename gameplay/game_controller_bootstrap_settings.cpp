// The pause menu's settings, the loading hints, the pause and story buttons, rating and links.
#include "gameplay/game_controller.h"

#include "gameplay/ads_interface.h"
#include "gameplay/front_end_interface.h"
#include "gameplay/game_controller_constants.h"
#include "gameplay/loading_hints.h"
#include "persistence/slot_keys.h"
#include "platform/audio/sound_source.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/camera_rig.h"
#include "platform/services/platform_services.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_refs.h"

#include <array>
#include <string>
#include <utility>

using persistence::GlobalKeys;
using persistence::SlotKeys;

namespace {
// Applies the pause menu's choices to the running scene and stores them as global keys, so that
// scene start can bring them back. Music and button sounds go through the active front end and ads
// through the active ads provider; where either is absent, its part is skipped. GernericFun routes
// the pause and story buttons: pausing starts the ShowAds routine alongside the dialog, and
// resuming closes the dialog and restores the time scale. Rating fills the stars, may open the
// store page and closes its dialog after a short delay.
constexpr float kRateCloseDelay = 0.25f;

} // namespace

// Replays the stored choice. The key is inverted: 0 means sound on, and any other value stops the
// music. At mission 4 or below the birds are left as they are.
void GameController::setGamePlaySound() {
    const bool birds = SlotKeys::getInt("Mission") > gameplay::kBirdsFromMission;
    gameplay::FrontEndInterface* frontEnd = gameplay::activeFrontEnd();
    if (GlobalKeys::getInt("sound") != 0) {
        if (birds) dw::show(AudioBirdVoice, false);
        if (frontEnd) frontEnd->StopGamePlaySound();
        return;
    }
    if (dw::SoundSource* source = frontEnd ? frontEnd->musicSource() : nullptr) {
        // The source is enabled before the front end is told to start, since a disabled source
        // could not be heard.
        source->setEnabled(true);
    }
    if (frontEnd) frontEnd->StartGamePlaySound();
    if (birds) dw::show(AudioBirdVoice, true);
}

void GameController::SoundControl(std::string_view soundaction) {
    gameplay::FrontEndInterface* frontEnd = gameplay::activeFrontEnd();
    if (soundaction == "On") {
        dw::show(AudioBirdVoice, true);
        if (frontEnd) frontEnd->StartGamePlaySound();
        GlobalKeys::setInt("sound", 0);
    } else if (soundaction == "Off") {
        dw::show(AudioBirdVoice, false);
        if (frontEnd) frontEnd->StopGamePlaySound();
        GlobalKeys::setInt("sound", 1);
    } else if (soundaction == "Volume") {
        dw::Slider* slider = Volumeslider.get();
        if (!slider) {
            return;
        }
        const float volume = slider->value();
        if (dw::SoundSource* source = frontEnd ? frontEnd->musicSource() : nullptr) {
            source->setVolume(volume);
        }
        GlobalKeys::setFloat("Volume", volume);
        // The birds get no volume of their own, they are just on or off: 0.3 reaches the music
        // source and leaves them on, while 0 hides them. The sound key is not touched by this
        // branch.
        if (SlotKeys::getInt("Mission") > gameplay::kBirdsFromMission) {
            dw::show(AudioBirdVoice, volume != 0.0f);
        }
    }
}

// Reacts to the two exact ends of the slider; a value between them, such as 0.5, changes neither
// the stored mode nor the camera. The stored words are the ones createSteps compares against.
void GameController::OnControlSetting() {
    dw::Slider* control = ControlHandler.get();
    if (!control) {
        return;
    }
    dw::fps::CameraRig* camera = ChangeMode.get();
    if (control->value() == 1.0f) {
        GlobalKeys::setString("Mode", "First");
        if (camera) camera->setThirdPerson(false);
    } else if (control->value() == 0.0f) {
        GlobalKeys::setString("Mode", "Second");
        if (camera) camera->setThirdPerson(true);
    }
}

void GameController::OnGraphicSetting() {
    dw::Dropdown* quality = dropdwn.get();
    gameplay::FrontEndInterface* frontEnd = gameplay::activeFrontEnd();
    // A dropdown hidden with its menu is ignored, so a value change that comes while it is not on
    // screen applies nothing.
    if (frontEnd && quality && quality->object().activeInHierarchy()) frontEnd->applyGraphicChoice(world(), *quality);
}

// Hints are numbered from 1, so val 1 shows entry 0. A number outside the list keeps the text
// already there.
void GameController::HintsLoading(std::int32_t val) {
    if (val < 1 || val > static_cast<std::int32_t>(gameplay::kLoadingHints.size())) {
        return;
    }
    if (dw::Text* hint = HintTextLoading.get()) {
        hint->setText(std::string(gameplay::kLoadingHints[static_cast<std::size_t>(val - 1)]));
    }
}

dw::Routine GameController::ShowAds() {
    world().setTimeScale(1.0f);
    HintsLoading(world().random().range(1, 5));
    // Drawn separately from the hint, so picture and hint need not match here, unlike in
    // LoadingFun.
    const int picture = world().random().range(1, 5);
    if (dw::Image* image = LoadingImage.get()) {
        image->object().setActive(true);
        image->setSprite("Loading/" + std::to_string(picture));
    }
    // Real seconds: the pause dialog stops game time two seconds after it opens, before the
    // second wait is over, and a picture waiting on game time would cover the dialog for good.
    co_await dw::wait::realSeconds(1.0);
    if (gameplay::AdsInterface* ads = gameplay::activeAds()) {
        ads->CompleteAds();
    }
    co_await dw::wait::realSeconds(2.0);
    // Fetched again instead of kept from above, because the image may have gone during the waits.
    if (dw::Image* image = LoadingImage.get()) {
        image->object().setActive(false);
    }
}

void GameController::GernericFun(std::string_view action) {
    ButtonSounds();
    if (action == "Skip") {
        dw::show(StoryPannel, false);
        world().setTimeScale(1.0f);
    } else if (action == "Pause") {
        startRoutine(ShowAds());
        dw::show(PasueDlg, true);
    } else if (action == "MainMenu") {
        startRoutine(LoadingFun("MainMenu"));
    } else if (action == "TaskDone") {
        dw::show(TaskDoneDlg, false);
        EndResultNextMission();
    } else {
        // This is the resume path, and it also takes any action text not named above, so a
        // mistyped action closes the pause dialog.
        dw::show(PasueDlg, false);
        world().setTimeScale(1.0f);
    }
}

void GameController::RateUsHandler(std::int32_t val) {
    ButtonSounds();
    constexpr std::array<float, 5> kStarFill{0.21f, 0.4f, 0.6f, 0.79f, 1.0f};
    // The fill is a fraction of the whole row of stars, so 3 stars give 0.6. A val outside 1 to 5
    // would index past the table; it skips the fill but still closes the dialog.
    if (val >= 1 && val <= 5) {
        if (dw::Image* fill = RateusFill.get()) {
            fill->setFillAmount(kStarFill[static_cast<std::size_t>(val - 1)]);
        }
    }
    // Five stars alone store the answer and open the store page; a lower rating ends with the
    // dialog closing.
    if (val == 5) {
        GlobalKeys::setString("RateUS", "Yes");
        OpenLink(StorePageLink);
    }
    scheduleCall("Rate", kRateCloseDelay, [this] { Rate(); });
}

void GameController::Rate() { dw::show(RateUsDialoug, false); }

void GameController::OpenLink(std::string_view str) {
    if (!dw::hasActiveServices()) {
        dw::log::error("GameController: no browser to open {}", str);
        return;
    }
    dw::services().browser().open(str);
}

void GameController::ButtonSounds() {
    if (gameplay::FrontEndInterface* frontEnd = gameplay::activeFrontEnd()) {
        frontEnd->ButtonSound();
    }
}

void GameController::_ShowBanner() {
    if (gameplay::AdsInterface* ads = gameplay::activeAds()) {
        ads->ShowBanner();
    }
}

void GameController::_HideBanner() {
    if (gameplay::AdsInterface* ads = gameplay::activeAds()) {
        ads->HideBanner();
    }
}
