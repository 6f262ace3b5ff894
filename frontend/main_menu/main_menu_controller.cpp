// The menu's opening steps, the music and the settings controls.
#include "frontend/main_menu/main_menu_controller.h"

#include "frontend/display_settings.h"
#include "frontend/graphic_setting.h"
#include "frontend/sound_manager.h"
#include "gameplay/loading_hints.h"
#include "persistence/local_clock.h"
#include "persistence/slot_keys.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_refs.h"
#include "world/stations/time_counter.h"

#include <string>

using persistence::GlobalKeys;

namespace {
constexpr int kMenuFrameRate = 60;
constexpr int kLoadingPictures = 4;  // the menu draws among the first four

// Puts a control in position without telling its listeners. An empty reference is skipped, so a
// scene that lacks a control still opens.
void setSlider(const dw::Ref<dw::Slider>& slider, float value) {
    // The opening applies the stored settings itself; the controls' own handlers stay quiet.
    if (dw::Slider* target = slider.get()) {
        target->setValueWithoutNotify(value);
    }
}


void freeCursor(dw::World& world) {
    dw::CursorState& cursor = dw::CursorState::of(world);
    cursor.setLocked(false);
    cursor.setVisible(true);
}
} // namespace

// Pushes the stored settings into the engine first and then into the controls, so that both show
// the same state. The missing-reference checks let each step be skipped on its own without
// stopping the later ones.
void MainMenuControllerComponent::onStart() {
    dw::World& w = world();
    w.display().targetFrameRate = kMenuFrameRate;
    freeCursor(w);
    w.display().neverSleep = true;
    // Has to be found before the spin part below, because startSpinCountdown returns at once while
    // this reference is empty.
    Timeobj = object().getComponent<TimeCounter>();
    if (!Timeobj) {
        Timeobj = object().getComponentInChildren<TimeCounter>(true);
    }
    w.setTimeScale(1.0f);

    loadings = w.resources().listFolder("Loading");
    // The upper bound is left out of the draw, so this gives 1 to 4. A draw of 3 shows loadings[2]
    // and the third hint. If the folder holds fewer pictures than the number drawn, the image
    // keeps its sprite but the hint is still set.
    const int picture = w.random().range(1, kLoadingPictures + 1);
    if (dw::Image* image = LoadingImage.get(); image && picture <= static_cast<int>(loadings.size())) {
        image->setSprite(loadings[static_cast<std::size_t>(picture - 1)]);
    }
    HintsLoading(picture);

    const std::int32_t quality = GlobalKeys::getInt("Graphic");
    w.display().qualityLevel = quality;
    frontend::DisplaySettings::load().apply(w);
    if (dw::Dropdown* list = dropdwn.get()) {
        // Levels count from 1 and list entries from 0: a stored level of 3 selects entry 2,
        // "Good".
        list->setValueWithoutNotify(quality - 1);
    }

    // Set before setGamePlaySound starts the music, so the first notes already play at the stored
    // volume.
    const float volume = GlobalKeys::getFloat("Volume");
    if (dw::SoundSource* source = SoundManager::musicSource()) {
        source->setVolume(volume);
    }
    setSlider(Volumeslider, volume);

    setGamePlaySound();

    // A new local day brings the spin back; until then a used spin stays used. Only a later day
    // does: a clock set back to an earlier one gives no second spin.
    dw::PreferenceStore& store = dw::prefs();
    const std::string daily = GlobalKeys::getString("DailyReward");
    const int today = persistence::LocalClock::dayNumber(persistence::LocalClock::now());
    // With the last spin on day 100, day 101 frees the button, while days 100 and 99 leave it
    // used. A day key that was never written reads as 0, so a positive day number counts as later.
    if (daily == "false" && store.getInt(kSpinDayKey, 0) < today) {
        GlobalKeys::setString("DailyReward", "true");
    }
    // Read again because the test above may just have changed it. Any text other than "false" or
    // "true" leaves the button as it was.
    const std::string now = GlobalKeys::getString("DailyReward");
    if (dw::Button* spin = DailyRewardButton.get()) {
        if (now == "false") {
            spin->setInteractable(false);
        } else if (now == "true") {
            spin->setInteractable(true);
        }
    }
    // Used today: the wheel says how long until the next spin, as it did right after the spin.
    if (now == "false") startSpinCountdown();

    // Read as the island reads it, without a default: a mode never chosen is the camera's own,
    // first person, and the menu shows the mode the player will play in.
    if (dw::prefs().getString("Mode") == "Second") {
        setSlider(ControlHandler, 0.0f);
        dw::show(FPSbutton, false);
        dw::show(TPSbutton, true);
    } else {
        dw::show(FPSbutton, true);
        dw::show(TPSbutton, false);
        setSlider(ControlHandler, 1.0f);
    }

    // The spelling "Mannual" is the stored value that OnPickItemMode writes; changing it in one
    // place alone would make the manual choice show as automatic. Any other text puts the slider
    // at 1.
    setSlider(PickItemHandler, GlobalKeys::getString("PickItemMode") == "Mannual" ? 0.0f : 1.0f);
    // Once more at the end: a play scene left behind may still hold the pointer for mouse look.
    freeCursor(w);
}

// Shows hint number val, counted from 1 like the loading pictures. A number outside the table is
// ignored and the old text stays, which also keeps val - 1 from wrapping round in the cast to an
// unsigned index.
void MainMenuControllerComponent::HintsLoading(std::int32_t val) {
    if (val < 1 || val > static_cast<std::int32_t>(gameplay::kLoadingHints.size())) {
        return;
    }
    if (dw::Text* hint = HintTextLoading.get()) {
        hint->setText(std::string(gameplay::kLoadingHints[static_cast<std::size_t>(val - 1)]));
    }
}

// Brings the music, the bird object and the switch in line with the stored "sound" key, where 0
// means on. The slider uses the same direction, so 0 on the slider is also on.
void MainMenuControllerComponent::setGamePlaySound() {
    SoundManager* manager = SoundManager::Instance.get();
    if (GlobalKeys::getInt("sound") != 0) {
        // Switched off: the music is simply never started here.
        dw::show(BirdSound, false);
        setSlider(SoundHandler, 1.0f);
        return;
    }
    if (dw::SoundSource* source = SoundManager::musicSource()) {
        source->setEnabled(true);
    }
    // Without a registered manager no music starts, but the slider and the bird object still show
    // the stored choice.
    if (manager) manager->StartGamePlaySound();
    setSlider(SoundHandler, 0.0f);
    dw::show(BirdSound, true);
}

// Turns the switch's position into an action for SoundControl: exactly 0 gives "On", any other
// value "Off". A missing slider counts as "On".
void MainMenuControllerComponent::soundmange() {
    const dw::Slider* handler = SoundHandler.get();
    SoundControl(handler && handler->value() != 0.0f ? "Off" : "On");
}

// Carries out one of three actions and stores the result under the keys that onStart and
// setGamePlaySound read at the next opening. Other action names do nothing. The on/off choice is
// stored even when no manager is there to play it.
void MainMenuControllerComponent::SoundControl(std::string_view soundaction) {
    SoundManager* manager = SoundManager::Instance.get();
    if (soundaction == "On") {
        dw::show(BirdSound, true);
        if (manager) manager->StartGamePlaySound();
        ButtonSounds();
        GlobalKeys::setInt("sound", 0);
    } else if (soundaction == "Off") {
        dw::show(BirdSound, false);
        if (manager) manager->StopGamePlaySound();
        GlobalKeys::setInt("sound", 1);
    } else if (soundaction == "Volume") {
        const dw::Slider* slider = Volumeslider.get();
        if (!slider) {
            return;
        }
        // The same value goes to the source at once and into the "Volume" key; without a slider
        // neither is touched.
        const float volume = slider->value();
        if (dw::SoundSource* source = SoundManager::musicSource()) {
            source->setVolume(volume);
        }
        GlobalKeys::setFloat("Volume", volume);
        dw::show(BirdSound, volume != 0.0f);
    }
}

// Every action other than "Open" closes the dialog. The main button group gets the opposite state,
// so the two are not shown together.
void MainMenuControllerComponent::onGraphicDlg(std::string_view action) {
    ButtonSounds();
    const bool open = action == "Open";
    dw::show(Graphicdlg, open);
    dw::show(CloseThings, !open);
}

// Applies the list's choice only while the list is really visible; a change reported while its
// dialog is hidden has no effect.
void MainMenuControllerComponent::OnGraphicSetting() {
    dw::Dropdown* quality = dropdwn.get();
    if (quality && quality->object().activeInHierarchy()) frontend::applyGraphicChoice(world(), *quality);
}

// Stores the camera mode from the slider. Only the exact end positions count: at 0.5, for example,
// the stored mode and both mode objects stay as they were.
void MainMenuControllerComponent::OnControlSetting() {
    ButtonSounds();
    const dw::Slider* control = ControlHandler.get();
    if (!control) {
        return;
    }
    if (control->value() == 1.0f) {
        GlobalKeys::setString("Mode", "First");
        dw::show(FPSbutton, true);
        dw::show(TPSbutton, false);
    } else if (control->value() == 0.0f) {
        GlobalKeys::setString("Mode", "Second");
        dw::show(FPSbutton, false);
        dw::show(TPSbutton, true);
    }
}

// Works the other way round from OnControlSetting: the mode name decides and the slider is moved
// to match, without notifying its listeners. "FPS" and "TPS" are only the action names; the stored
// values are "First" and "Second", the latter being what onStart tests for.
void MainMenuControllerComponent::SetControlMode(std::string_view Mode) {
    if (Mode == "FPS") {
        GlobalKeys::setString("Mode", "First");
        dw::show(FPSbutton, true);
        dw::show(TPSbutton, false);
        setSlider(ControlHandler, 1.0f);
    } else if (Mode == "TPS") {
        GlobalKeys::setString("Mode", "Second");
        dw::show(FPSbutton, false);
        dw::show(TPSbutton, true);
        setSlider(ControlHandler, 0.0f);
    }
}

// Stores the pick-up mode at the slider's two end positions; a value in between leaves the stored
// mode alone.
void MainMenuControllerComponent::OnPickItemMode() {
    ButtonSounds();
    const dw::Slider* pickup = PickItemHandler.get();
    if (!pickup) {
        return;
    }
    if (pickup->value() == 1.0f) {
        GlobalKeys::setString("PickItemMode", "Auto");
    } else if (pickup->value() == 0.0f) {
        GlobalKeys::setString("PickItemMode", "Mannual");
    }
}

void MainMenuControllerComponent::ButtonSounds() {
    if (SoundManager* manager = SoundManager::Instance.get()) {
        manager->ButtonSound();
    }
}
