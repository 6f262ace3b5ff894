#pragma once

#include "persistence/main_menu_slot.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {
class Button;
class Dropdown;
class Image;
class SceneObject;
class Slider;
class Text;
} // namespace dw
class TimeCounter;

// The main menu scene's single controller: applies the stored settings when the menu opens,
// offers the settings controls, starts, continues and resets the two save slots, opens links,
// quits, and runs the daily spin whose prize the next start of play pays out.
//
// The class-wide active slot belongs to MainMenuController (persistence/main_menu_slot.h), which
// every slot key below the front end already reads; this component is the menu's scene half and
// inherits it, so MainMenuControllerComponent::slotvalue and MainMenuController::slotvalue are one
// value. Fields are scene references that the "MainMenu" builder fills.
class MainMenuControllerComponent : public dw::Component, public MainMenuController {
public:
    // Steps of one spin: its 40th face is the prize.
    static constexpr std::int32_t kSpinSteps = 40;
    // Where the spin's availability day is kept: the local date of the last spin or calendar claim.
    static constexpr std::string_view kSpinDayKey = "SpinDay";

    // --- Loading screen ---
    std::vector<std::string> loadings;  // the pictures of the folder "Loading", read when the menu opens
    dw::Ref<dw::Image> LoadingImage;
    dw::Ref<dw::Image> LoadingFill;
    dw::Ref<dw::Text> HintTextLoading;
    // --- Dialogs ---
    dw::Ref<dw::Dropdown> dropdwn;
    dw::Ref<dw::SceneObject> Graphicdlg;
    dw::Ref<dw::SceneObject> ExitDlg;
    dw::Ref<dw::SceneObject> SlotsPannel;
    dw::Ref<dw::Text> Slot1_Text;
    dw::Ref<dw::Text> Slot2_Text;
    dw::Ref<dw::SceneObject> CloseThings;  // the main button group, hidden while a dialog is open
    // --- Settings ---
    dw::Ref<dw::Slider> SoundHandler;  // 0 music on, 1 off
    dw::Ref<dw::Slider> Volumeslider;  // 0..1
    dw::Ref<dw::SceneObject> BirdSound;
    dw::Ref<dw::Slider> ControlHandler;  // 1 first person, 0 third person
    dw::Ref<dw::SceneObject> FPSbutton;
    dw::Ref<dw::SceneObject> TPSbutton;
    dw::Ref<dw::Slider> PickItemHandler;  // 1 automatic, 0 manual
    // --- Daily spin ---
    dw::Ref<dw::SceneObject> SpinDlg;
    std::vector<std::string> SpinSprites;  // six wheel faces; entry i shows prize i + 1
    dw::Ref<dw::Image> SpinChangeImage;
    dw::Ref<dw::Button> DailyRewardButton;
    dw::Ref<dw::SceneObject> ModelDaily;
    // The countdown shown after a spin: taken when the menu opens from this object, or else from
    // the first one below it. It destroys its own object when it runs out, so the scene keeps it
    // on a child of its own rather than on this controller's object.
    dw::Ref<TimeCounter> Timeobj;
    std::int32_t count = 0;

    void HintsLoading(std::int32_t val);
    void setGamePlaySound();
    void soundmange();
    void SoundControl(std::string_view soundaction);
    void onGraphicDlg(std::string_view action);
    void OnGraphicSetting();
    void OnControlSetting();
    void SetControlMode(std::string_view Mode);
    void OnPickItemMode();

    void NewGame();
    void LoadGame(std::int32_t val);
    void ResetAllData(std::int32_t val);
    void SLotsPannelFun(std::string_view act);
    void OnLink(std::string_view link);
    void OnExit(std::string_view action);

    void SpinRun(std::string_view task);
    dw::Routine SpinHandler();
    dw::Routine LoadingFun(std::string SceneName);
    void ButtonSounds();

    // The daily-rewards calendar's claim step: a reward whose unit is one of the six spin prizes
    // ("Apple", "Meat", "Coconut", "Wood", "Stone", "Metal") waits for the next start of play like
    // a spin's prize. Any other unit is left to the calendar.
    void claimCalendarReward(std::string_view unitName);

protected:
    void onStart() override;

private:
    // A spin or claim has used today's prize: the spin button stays off until the local date changes.
    void markPrizeTaken();
    // The countdown to the next spin, started from the local time of day.
    void startSpinCountdown();
    void showSlotLabel(std::int32_t slot, dw::Text* label) const;

    std::optional<dw::RoutineId> m_spin;
};
