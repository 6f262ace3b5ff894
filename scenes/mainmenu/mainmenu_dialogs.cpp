// The menu's dialogs: settings, the daily spin, quitting, and the loading screen over everything.
#include "frontend/settings_tables.h"
#include "platform/ui/dropdown.h"
#include "scenes/mainmenu/menu_maker.h"
#include "scenes/common/controls_panel_builder.h"
#include "scenes/common/render_scale_control.h"
#include "world/stations/time_counter.h"

#include <string>
#include <vector>

namespace scenes::mainmenu_parts {
namespace {

using Menu = MainMenuControllerComponent;

// Positions are centres: a caption 300 wide at -200 ends at -50, and the widest slider, 300 at
// 130, begins at -20.
constexpr float kLabelX = -200.0f;
constexpr float kControlX = 130.0f;
constexpr glm::vec2 kRowLabel{300.0f, 40.0f};

// A row of the settings: its caption, and a slider that shows its value. An on/off row is a
// switch that names its state.
dw::Slider& settingRow(MenuMaker& make, dw::SceneObject& panel, const std::string& name, const std::string& caption,
                       float y, float width, bool onOff, MenuAction action) {
    // The caption object takes the control's name plus "Caption", which keeps the two apart under
    // the same panel. Callers store the returned slider in the controller.
    make.text(name + "Caption", panel, {kLabelX, y}, kRowLabel, caption);
    dw::Slider& control = make.slider(name, panel, {kControlX, y}, {width, 26.0f}, onOff, std::move(action));
    make.showValue(control, onOff ? std::vector<std::string>{"Off", "On"} : std::vector<std::string>{});
    return control;
}

// A mode indicator: a small tag next to the camera slider, shown for the mode in use.
dw::SceneObject& indicator(MenuMaker& make, dw::SceneObject& panel, const std::string& name, const std::string& caption,
                           glm::vec2 centre) {
    dw::Image& tag = make.image(name, panel, centre, {150.0f, 36.0f}, kButtonArt);
    tag.setColour(kMenuTrack);
    // The tag is only a display, so it must not take pointer hits.
    tag.setCatchesHits(false);
    make.text("Label", tag.object(), {0.0f, 0.0f}, {150.0f, 36.0f}, caption, 18);
    return tag.object();
}

// Lays out the settings from top to bottom and stores the controls in the controller's fields.
// Most handlers take no value from the widget, only the name of an action or nothing, so a control
// built here without its field being set would leave the controller unable to reach it that way.
void buildSettings(MenuMaker& make, dw::SceneObject& canvas, Menu& c) {
    dw::SceneObject& panel = make.dialog("Graphicdlg", canvas, {820.0f, 600.0f});
    c.Graphicdlg = &panel;
    make.text("Title", panel, {0.0f, 250.0f}, {600.0f, 50.0f}, "Settings", 32);

    c.SoundHandler = &settingRow(make, panel, "SoundHandler", "Mute music", 185.0f, 120.0f, true,
                                 [](Menu& m) { m.soundmange(); });
    c.Volumeslider = &settingRow(make, panel, "Volumeslider", "Music volume", 130.0f, 300.0f, false,
                                 [](Menu& m) { m.SoundControl("Volume"); });

    make.text("QualityCaption", panel, {kLabelX, 75.0f}, kRowLabel, "Graphics quality");
    dw::Image& listFace = make.image("dropdwn", panel, {kControlX, 75.0f}, {260.0f, 40.0f}, kButtonArt);
    listFace.setColour(kMenuButton);
    auto& quality = listFace.object().addComponent<dw::Dropdown>();
    dw::Text& caption = make.text("Label", listFace.object(), {0.0f, 0.0f}, {240.0f, 36.0f});
    caption.setColour(kMenuInk);
    quality.setCaptionText(&caption);
    std::vector<std::string> options;
    // Options follow the order of kQualityNames, so an option's index is also its index in that
    // table. Reordering one without the other would change what a selection means.
    for (std::string_view name : frontend::kQualityNames) options.emplace_back(name);
    quality.setOptions(std::move(options));
    // The dropdown's event passes an int and no controller, unlike the menu actions, so the
    // handler carries its own Ref and checks it on each change. The index is ignored because
    // OnGraphicSetting takes no argument. Subscribing after setOptions also keeps the filling of
    // the list from reaching the handler.
    dw::Ref<Menu> controller = &c;
    quality.onValueChanged.subscribe([controller](int) {
        if (Menu* m = controller.get()) m->OnGraphicSetting();
    });
    c.dropdwn = &quality;

    // Slow machines draw the world at a share of the window's pixels.
    make.text("RenderScaleCaption", panel, {kLabelX, 20.0f}, kRowLabel, "Render scale");
    renderScaleControl(make, panel, {kControlX, 20.0f}, {260.0f, 26.0f}, kMenuTrack);

    c.ControlHandler = &settingRow(make, panel, "ControlHandler", "First-person camera", -35.0f, 120.0f, true,
                                   [](Menu& m) { m.OnControlSetting(); });
    // Both tags share one spot, so only one should be active at a time; nothing here hides either.
    // At 150 wide around 300 they begin at 225, clear of the switch, which ends at 190.
    c.FPSbutton = &indicator(make, panel, "FPSbutton", "First person", {300.0f, -35.0f});
    c.TPSbutton = &indicator(make, panel, "TPSbutton", "Third person", {300.0f, -35.0f});
    // These two buttons name the mode outright, while the switch above goes through
    // OnControlSetting without an argument. Both ways concern the same camera setting, so a change
    // to one has to keep the other in step.
    make.button("FirstPerson", panel, {0.0f, -95.0f}, {200.0f, 46.0f}, "First person", [](Menu& m) { m.SetControlMode("FPS"); });
    make.button("ThirdPerson", panel, {220.0f, -95.0f}, {200.0f, 46.0f}, "Third person", [](Menu& m) { m.SetControlMode("TPS"); });

    c.PickItemHandler = &settingRow(make, panel, "PickItemHandler", "Pick up by walking over", -155.0f,
                                    120.0f, true, [](Menu& m) { m.OnPickItemMode(); });

    make.button("Close", panel, {0.0f, -245.0f}, {220.0f, 56.0f}, "Done", [](Menu& m) { m.onGraphicDlg("Close"); });

    // Mouse, view and subtitles, over the settings it opens from.
    dw::Ref<dw::SceneObject> controls = &buildControlsPanel(make.world(), canvas, kMenuLook);
    make.button("Controls", panel, {-260.0f, -245.0f}, {200.0f, 56.0f}, "Controls", [controls](Menu&) {
        if (dw::SceneObject* shown = controls.get()) shown->setActive(true);
    });
}

// Builds the daily spin dialog. Spinning and closing both go through SpinRun, told apart by the
// strings "Run" and "Close", so the text here must match what that method expects.
void buildSpin(MenuMaker& make, dw::SceneObject& canvas, Menu& c) {
    dw::SceneObject& panel = make.dialog("SpinDlg", canvas, {600.0f, 540.0f});
    c.SpinDlg = &panel;
    make.text("Title", panel, {0.0f, 225.0f}, {500.0f, 50.0f}, "Daily spin", 32);
    dw::Image& face = make.image("SpinChangeImage", panel, {0.0f, 50.0f}, {260.0f, 260.0f}, "Spin/1");
    face.setPreserveAspect(true);
    // The picture is not a control, so it lets pointer hits pass.
    face.setCatchesHits(false);
    c.SpinChangeImage = &face;
    make.text("Prize", panel, {0.0f, -100.0f}, {500.0f, 34.0f}, "The prize waits in your bag at the next start of play", 18);
    c.DailyRewardButton = &make.button("DailyRewardButton", panel, {0.0f, -160.0f}, {240.0f, 60.0f}, "Spin",
                                       [](Menu& m) { m.SpinRun("Run"); });
    dw::Text& timer = make.text("TimerText", panel, {0.0f, -220.0f}, {300.0f, 34.0f}, "", 20);
    // The counter is looked up from the controller's object, so it has to be in place before the
    // dialogs are built. If there is none, the label is still made but is linked to no counter.
    if (auto* countdown = c.object().getComponentInChildren<TimeCounter>(true)) {
        countdown->TimerText = &timer;
    }
    make.button("Close", panel, {250.0f, 225.0f}, {60.0f, 60.0f}, "X", [](Menu& m) { m.SpinRun("Close"); });
}

// Both answers go to OnExit, which receives "Yes" or "No"; the captions "Quit" and "Stay" are only
// what the player reads.
void buildExit(MenuMaker& make, dw::SceneObject& canvas, Menu& c) {
    dw::SceneObject& panel = make.dialog("ExitDlg", canvas, {520.0f, 260.0f});
    c.ExitDlg = &panel;
    make.text("Question", panel, {0.0f, 60.0f}, {460.0f, 60.0f}, "Leave the island for now?", 28);
    make.button("Yes", panel, {-110.0f, -60.0f}, {180.0f, 56.0f}, "Quit", [](Menu& m) { m.OnExit("Yes"); });
    make.button("No", panel, {110.0f, -60.0f}, {180.0f, 56.0f}, "Stay", [](Menu& m) { m.OnExit("No"); });
}

void buildLoading(MenuMaker& make, dw::SceneObject& canvas, Menu& c) {
    // The fixed 1280 by 720 is a starting size. Where the object has a LayoutRect, anchors from
    // (0, 0) to (1, 1) with no size offset stretch it to the whole canvas, whatever its shape.
    dw::Image& screen = make.image("LoadingImage", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f}, "Loading/1");
    if (auto* layout = screen.object().getComponent<dw::LayoutRect>()) {
        layout->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        layout->setSizeOffset({0.0f, 0.0f});
    }
    make.hidden(screen.object());
    c.LoadingImage = &screen;
    // Track and fill have the same centre and size, and the fill is made second so that it covers
    // the track as it grows. A fill amount of 0.5 would cover 400 of the 800 units; it starts at
    // 0.
    dw::Image& track = make.image("LoadingTrack", screen.object(), {0.0f, -300.0f}, {800.0f, 24.0f});
    track.setColour(kMenuTrack);
    track.setCatchesHits(false);
    dw::Image& fill = make.image("LoadingFill", screen.object(), {0.0f, -300.0f}, {800.0f, 24.0f});
    fill.setColour(kMenuButton);
    fill.setFillMethod(dw::FillMethod::Horizontal);
    fill.setFillAmount(0.0f);
    fill.setCatchesHits(false);
    c.LoadingFill = &fill;
    c.HintTextLoading = &make.text("HintTextLoading", screen.object(), {0.0f, -250.0f}, {1100.0f, 60.0f});
    // Lets a hint longer than the 1100 wide box run on to another line.
    c.HintTextLoading->setWraps(true);
}

} // namespace

// The controller must already exist, as each builder writes its widgets into it. The loading
// screen is built last because it has to lie over the other dialogs on the same canvas.
void buildDialogs(MenuMaker& make, dw::SceneObject& canvas, MainMenuControllerComponent& c) {
    buildSettings(make, canvas, c);
    buildSpin(make, canvas, c);
    buildExit(make, canvas, c);
    buildLoading(make, canvas, c);
}

} // namespace scenes::mainmenu_parts
