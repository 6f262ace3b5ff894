// The daily spin and the calendar's claim into the same prize slot.
#include "frontend/main_menu/main_menu_controller.h"

#include "frontend/sound_manager.h"
#include "persistence/local_clock.h"
#include "persistence/slot_keys.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_refs.h"
#include "world/stations/time_counter.h"

#include <array>
#include <string_view>

using persistence::GlobalKeys;

namespace {
constexpr double kSpinStepSeconds = 0.05;
constexpr int kFaces = 6;
constexpr float kHoursPerDay = 24.0f;
constexpr float kMinutesPerHour = 60.0f;

// The prize number of each unit, as the start of play pays it out.
constexpr std::array<std::string_view, kFaces> kPrizeUnits{"Apple", "Meat", "Coconut", "Wood", "Stone", "Metal"};

void sparkle() {
    if (SoundManager* manager = SoundManager::Instance.get()) {
        manager->SparkSoundfun();
    }
}
} // namespace

void MainMenuControllerComponent::SpinRun(std::string_view task) {
    if (task == "Open") {
        ButtonSounds();
        dw::show(SpinDlg, true);
        if (dw::Image* face = SpinChangeImage.get(); face && !SpinSprites.empty()) {
            face->setSprite(SpinSprites.front());
        }
        dw::show(CloseThings, false);
        dw::show(ModelDaily, true);
    } else if (task == "Close") {
        ButtonSounds();
        dw::show(SpinDlg, false);
        dw::show(CloseThings, true);
        dw::show(ModelDaily, false);
    } else if (task == "Run") {
        ButtonSounds();
        if (dw::Button* spin = DailyRewardButton.get()) {
            spin->setInteractable(false);
        }
        count = 0;
        startSpinCountdown();
        // One wheel turns at a time; a second would never see its count reach the last step.
        if (m_spin) {
            stopRoutine(*m_spin);
        }
        m_spin = startRoutine(SpinHandler());
    }
}

dw::Routine MainMenuControllerComponent::SpinHandler() {
    while (true) {
        ++count;
        co_await dw::wait::seconds(kSpinStepSeconds);
        const int face = world().random().range(0, kFaces);
        if (dw::Image* shown = SpinChangeImage.get(); shown && face < static_cast<int>(SpinSprites.size())) {
            shown->setSprite(SpinSprites[static_cast<std::size_t>(face)]);
        }
        if (SoundManager* manager = SoundManager::Instance.get()) {
            manager->SpinnerRotationSound();
        }
        if (count >= kSpinSteps) {
            // The face shown last is the prize; only one prize waits at a time.
            GlobalKeys::setInt("SpinValue", face + 1);
            markPrizeTaken();
            sparkle();
            m_spin.reset();
            co_return;
        }
    }
}

void MainMenuControllerComponent::claimCalendarReward(std::string_view unitName) {
    for (std::size_t i = 0; i < kPrizeUnits.size(); ++i) {
        if (kPrizeUnits[i] == unitName) {
            GlobalKeys::setInt("SpinValue", static_cast<std::int32_t>(i) + 1);
            markPrizeTaken();
            sparkle();
            return;
        }
    }
}

void MainMenuControllerComponent::markPrizeTaken() {
    GlobalKeys::setString("DailyReward", "false");
    dw::prefs().setInt(kSpinDayKey, persistence::LocalClock::dayNumber(persistence::LocalClock::now()));
}

void MainMenuControllerComponent::startSpinCountdown() {
    TimeCounter* countdown = Timeobj.get();
    if (!countdown) {
        return;
    }
    const persistence::LocalDateTime now = persistence::LocalClock::now();
    countdown->Hours = kHoursPerDay - static_cast<float>(now.hour);
    countdown->Minutes = kMinutesPerHour - static_cast<float>(now.minute);
    countdown->Seconds = 0.0f;
    if (countdown->object().activeInHierarchy()) {
        countdown->StartTime();
        countdown->check = true;
        return;
    }
    // A countdown kept hidden until the first spin begins its one chain of ticks when it starts;
    // starting another here would make it tick twice a second.
    countdown->check = true;
    countdown->object().setActive(true);
}
