// The HUD's dialogs: notices, pause with the settings, story, rating, task done, the task panel
// with the help card, the save panel and the loading screen.
#include <string>
#include <vector>

#include "frontend/settings_tables.h"
#include "world/scripted/object_disable.h"
#include "persistence/saved_game.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "scenes/common/render_scale_control.h"
#include "scenes/gameplay/gameplay_hud_maker.h"

namespace scenes::gameplay_parts {
namespace {

// Both notices start hidden and are handed to the controller through its fields. The desktop HUD's
// buildSoundCues copies ItemCraftNotificationdlg and NotifcationTitleText into handles when it is
// built, so they must be set by then.
void buildNotices(HudMaker& make, dw::SceneObject& canvas, GameController& c) {
    dw::SceneObject& notice = make.hidden(make.rect("ItemCraftNotificationdlg", canvas, {0.0f, 200.0f}, {500.0f, 140.0f}));
    notice.addComponent<dw::Image>().setColour(kHudPanel);
    c.ItemCraftNotificationdlg = &notice;
    // The title does more than show words: the "CraftDone" sound is cued when this notice is
    // visible and the title reads exactly "WELL DONE". Rewording that title elsewhere silences the
    // cue.
    c.NotifcationTitleText = &make.text("Title", notice, {0.0f, 40.0f}, {460.0f, 40.0f});
    c.NotifcationText = &make.text("Text", notice, {0.0f, -20.0f}, {460.0f, 60.0f});
    dw::SceneObject& second = make.hidden(make.rect("Tanning_Fire_Pannel_Noti", canvas, {0.0f, 120.0f}, {500.0f, 80.0f}));
    second.addComponent<dw::Image>().setColour(kHudPanel);
    c.Tanning_Fire_Pannel_Noti = &second;
    c.Tanning_Fire_TextDes = &make.text("Text", second, {0.0f, 0.0f}, {460.0f, 60.0f});
}

// Fills the pause dialog from top to bottom: buttons first, then four rows of settings. Three of
// the controls are stored on the controller, because their change handlers pass it no value. The
// dialog is 480 high, so its lower edge is at -240; the last row, at -195 and 30 high, ends at
// -210.
void buildSettings(HudMaker& make, dw::SceneObject& pause, GameController& c) {
    // The name "Resume" is part of a path: the desktop panel stack looks up Canvas/PasueDlg/Resume
    // as the button that closes this dialog, and the key hints put a cap on it.
    make.label(make.button("Resume", pause, {0.0f, 160.0f}, {200.0f, 50.0f}, [](GameController& g) { g.GernericFun("Resume"); }), "Resume");
    make.label(make.button("MainMenu", pause, {0.0f, 100.0f}, {200.0f, 50.0f}, [](GameController& g) { g.GernericFun("MainMenu"); }), "Main menu");
    make.label(make.button("SaveGame", pause, {175.0f, 160.0f}, {120.0f, 50.0f}, [](GameController& g) {
        // The save panel is looked up at the press, not captured, because buildSavePanel runs
        // after this. The search has to include hidden objects, since the panel is hidden until
        // this very press.
        if (dw::SceneObject* panel = g.world().findIncludingHidden("Canvas/SavePanel")) panel->setActive(true);
    }), "Save");
    // Mouse, view and subtitles, in their own panel over this one (built with the other panels).
    make.label(make.button("Controls", pause, {175.0f, 100.0f}, {120.0f, 50.0f}, [](GameController& g) {
        // If no controls panel has been built under this path, the lookup gives null and the press
        // does nothing.
        if (dw::SceneObject* panel = g.world().findIncludingHidden("Canvas/ControlsDlg")) panel->setActive(true);
    }), "Controls");
    make.label(make.button("SoundOn", pause, {-60.0f, 40.0f}, {100.0f, 50.0f}, [](GameController& g) { g.SoundControl("On"); }), "Sound on");
    make.label(make.button("SoundOff", pause, {60.0f, 40.0f}, {100.0f, 50.0f}, [](GameController& g) { g.SoundControl("Off"); }), "Sound off");
    // Button handlers are given the controller when pressed, but slider and dropdown handlers get
    // just the new value. They capture this handle instead and test it for null at each change.
    dw::Ref<GameController> controller = &c;
    // Each control of the pause menu with its caption to the left.
    struct Caption {
        const char* name;
        const char* words;
        float y;
    };
    // Each y here repeats the y of the control it names, so a row has to be moved in both places.
    // A caption 120 wide centred on -185 ends at -125, clear of the volume slider, which starts at
    // 30 - 130 = -100.
    for (const Caption& row : {Caption{"VolumeCaption", "Music volume", -20.0f},
                               Caption{"ControlCaption", "Camera", -80.0f},
                               Caption{"QualityCaption", "Graphics", -140.0f},
                               Caption{"RenderScaleCaption", "Render scale", -195.0f}}) {
        dw::Text& words = make.text(row.name, pause, {-185.0f, row.y}, {120.0f, 40.0f}, row.words);
        words.setWraps(true);
        words.setFontSize(15);
        words.setAlignment(dw::Alignment::MiddleLeft);
    }
    auto& volume = make.rect("Volumeslider", pause, {30.0f, -20.0f}, {260.0f, 30.0f}).addComponent<dw::Slider>();
    volume.object().addComponent<dw::Image>().setColour(kHudTrack);
    make.showValue(volume);
    // The new value is dropped and just the word "Volume" is passed on; the slider itself is
    // reachable through c.Volumeslider.
    volume.onValueChanged.subscribe([controller](float) {
        if (GameController* g = controller.get()) g->SoundControl("Volume");
    });
    c.Volumeslider = &volume;
    auto& mode = make.rect("ControlHandler", pause, {30.0f, -80.0f}, {160.0f, 30.0f}).addComponent<dw::Slider>();
    mode.object().addComponent<dw::Image>().setColour(kHudTrack);
    // Whole numbers keep the slider from resting between the two words that showValue is given
    // below.
    mode.setWholeNumbers(true);
    make.showValue(mode, {"Third person", "First person"});
    mode.onValueChanged.subscribe([controller](float) {
        if (GameController* g = controller.get()) g->OnControlSetting();
    });
    c.ControlHandler = &mode;
    auto& quality = make.rect("dropdwn", pause, {30.0f, -140.0f}, {240.0f, 40.0f}).addComponent<dw::Dropdown>();
    quality.object().addComponent<dw::Image>().setColour(kHudPanel);
    // The dropdown does not make its own caption here: this text is created first, then handed
    // over as the place for the chosen option's name.
    dw::Text& chosen = make.text("Label", quality.object(), {0.0f, 0.0f}, {220.0f, 36.0f});
    chosen.setAlignment(dw::Alignment::MiddleLeft);
    quality.setCaptionText(&chosen);
    // The options follow the order of kQualityNames, so reordering that table changes which
    // quality an index stands for.
    quality.setOptions(std::vector<std::string>(frontend::kQualityNames.begin(), frontend::kQualityNames.end()));
    quality.onValueChanged.subscribe([controller](int) {
        if (GameController* g = controller.get()) g->OnGraphicSetting();
    });
    c.dropdwn = &quality;
    renderScaleControl(make, pause, {30.0f, -195.0f}, {240.0f, 30.0f}, kHudTrack);
}

// Builds the story, pause, rating, task done, task and help dialogs, each hidden and stored on the
// controller. Object names, odd spellings included, are looked up as paths by the desktop HUD for
// Escape, shortcut keys and hints; a renamed object is no longer found there.
void buildPanels(HudMaker& make, dw::SceneObject& canvas, GameController& c) {
    dw::SceneObject& story = make.hidden(make.rect("StoryPannel", canvas, {0.0f, 0.0f}, {900.0f, 400.0f}));
    story.addComponent<dw::Image>().setColour(kHudPanel);
    c.StoryPannel = &story;
    c.StoryPannelText = &make.text("StoryText", story, {0.0f, 60.0f}, {850.0f, 200.0f});
    c.StoryPannelText->setWraps(true);
    c.StoryPannelText->setFontSize(22);
    make.button("Skip", story, {0.0f, -150.0f}, {300.0f, 60.0f}, [](GameController& g) { g.GernericFun("Skip"); });
    // The words are a sibling laid over the skip button with the same place and size, not a child
    // of it, so hiding one leaves the other as it was.
    dw::Text& tap = make.text("TapToContinue", story, {0.0f, -150.0f}, {300.0f, 60.0f}, "Continue");
    tap.setAlignment(dw::Alignment::MiddleCenter);
    tap.setColour(kHudInk);  // it sits on the light face of the skip button
    tap.setFontSize(24);
    c.TapToContinueText = &tap;

    dw::SceneObject& pause = make.hidden(make.rect("PasueDlg", canvas, {0.0f, 0.0f}, {500.0f, 480.0f}));
    pause.addComponent<dw::Image>().setColour(kHudPanel);
    c.PasueDlg = &pause;
    buildSettings(make, pause, c);

    dw::SceneObject& rating = make.hidden(make.rect("RateUsDialoug", canvas, {0.0f, 0.0f}, {500.0f, 200.0f}));
    rating.addComponent<dw::Image>().setColour(kHudPanel);
    c.RateUsDialoug = &rating;
    dw::Image& stars = make.image("RateusFill", rating, {0.0f, 40.0f}, {400.0f, 70.0f}, "Stars");
    // A horizontal fill shows part of the row of stars, starting from none. The picture is 400
    // wide, which gives each of the five stars 80.
    stars.setFillMethod(dw::FillMethod::Horizontal);
    stars.setFillAmount(0.0f);
    stars.setCatchesHits(false);
    c.RateusFill = &stars;
    // The buttons sit under their stars: star 1 at -160, star 3 at 0, star 5 at 160. The handler
    // copies the number, as the loop variable is gone by the time of a press.
    for (int star = 1; star <= 5; ++star) {
        make.label(make.button("Star" + std::to_string(star), rating, {-160.0f + 80.0f * (star - 1), -40.0f}, {70.0f, 70.0f},
                               [star](GameController& g) { g.RateUsHandler(star); }),
                   std::to_string(star) + " \u2605")
            .setFontSize(20);
    }

    dw::SceneObject& done = make.hidden(make.rect("TaskDoneDlg", canvas, {0.0f, 0.0f}, {500.0f, 300.0f}));
    done.addComponent<dw::Image>().setColour(kHudPanel);
    c.TaskDoneDlg = &done;
    dw::SceneObject& frame = make.rect("Frame", done, {0.0f, 0.0f}, {480.0f, 280.0f});
    // Hidden on its own inside the dialog, so showing TaskDoneDlg does not bring up these words;
    // they have to be switched on separately.
    make.hidden(make.rect("StoryComplete", frame, {0.0f, 60.0f}, {400.0f, 60.0f})).addComponent<dw::Text>().setText("Well done!");
    make.label(make.button("Continue", done, {0.0f, -100.0f}, {220.0f, 60.0f}, [](GameController& g) { g.GernericFun("TaskDone"); }), "Continue");

    dw::SceneObject& tasks = make.hidden(make.rect("TaskDlg", canvas, {0.0f, 0.0f}, {800.0f, 500.0f}));
    tasks.addComponent<dw::Image>().setColour(kHudPanel);
    c.TaskDlg = &tasks;
    dw::SceneObject& tabs = make.rect("Tabs", tasks, {0.0f, 210.0f}, {780.0f, 60.0f});
    for (const char* tab : {"Mission", "DailyTask"}) {
        // The first letter picks the side and the caption: "Mission" goes to -200, "DailyTask" to
        // 200. A further tab needs more than a new name in the list, since any other letter lands
        // on the right as "Daily task".
        dw::Button& button = make.button(tab, tabs, {tab[0] == 'M' ? -200.0f : 200.0f, 0.0f}, {300.0f, 50.0f},
                                         [](GameController& g) { g.MissionTaskbutton(); });
        make.hidden(make.rect("Highlight", button.object(), {0.0f, 0.0f}, {300.0f, 50.0f}));
        make.label(button, tab[0] == 'M' ? "Mission" : "Daily task");
    }
    c.MissionTextButton = &make.text("MissionTextButton", tasks, {0.0f, 130.0f}, {760.0f, 60.0f});
    c.MissionTextDescription = &make.text("MissionTextDescription", tasks, {0.0f, 30.0f}, {760.0f, 120.0f});
    dw::SceneObject& detail = make.rect("Detail", tasks, {0.0f, -150.0f}, {760.0f, 160.0f});
    c.TaskTextDescription = &make.text("TaskTextDescription", detail, {0.0f, 0.0f}, {740.0f, 150.0f});
    // A child of the canvas, not of the dialog, because it must be visible while the dialog is
    // hidden. The T shortcut is given this button together with CloseTasks.
    make.label(make.button("Button-MissionAndTask", canvas, {600.0f, 300.0f}, {60.0f, 60.0f}, [](GameController& g) { g.TaskDialougFun("Open"); }), "Tasks");
    make.label(make.button("CloseTasks", tasks, {370.0f, 230.0f}, {40.0f, 40.0f}, [](GameController& g) { g.TaskDialougFun("Close"); }), "X");

    dw::SceneObject& help = make.hidden(make.rect("HelpDialoug", canvas, {0.0f, 0.0f}, {600.0f, 400.0f}));
    help.addComponent<dw::Image>().setColour(kHudPanel);
    c.HelpDialoug = &help;
    c.HelpImage = &make.image("HelpImage", help, {0.0f, 80.0f}, {200.0f, 200.0f});
    c.HelpText = &make.text("HelpText", help, {0.0f, -120.0f}, {560.0f, 120.0f});
    c.HelpText->setWraps(true);
    // The card opens by itself at a first pickup, over the crafting panel: it must close again.
    auto& selfHiding = help.addComponent<ObjectDisable>();
    // Closing goes straight to the card's own component, so the handler holds a handle to it and
    // ignores the controller it is passed.
    const dw::Ref<ObjectDisable> hide = &selfHiding;
    make.label(make.button("CloseHelp", help, {270.0f, 170.0f}, {50.0f, 50.0f}, [hide](GameController&) {
        if (ObjectDisable* card = hide.get()) card->Dis();
    }), "X");
}

// The names "Fadebackground" and "LoadingImage" matter: keepClearOfBanner skips layers so named,
// which lets them go on covering the full 1280 by 720 while the rest of the HUD shrinks beside a
// banner.
void buildLoading(HudMaker& make, dw::SceneObject& canvas, GameController& c) {
    dw::SceneObject& fade = make.hidden(make.rect("Fadebackground", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f}));
    fade.addComponent<dw::Image>().setColour({0.0f, 0.0f, 0.0f, 0.8f});
    c.Fadebackground = &fade;
    dw::Image& screen = make.image("LoadingImage", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f}, "Loading/1");
    screen.object().setActive(false);
    c.LoadingImage = &screen;
    // The bar and the hint are children of the loading picture, so they appear and vanish with it.
    dw::Image& fill = make.image("LoadingFill", screen.object(), {0.0f, -300.0f}, {800.0f, 24.0f});
    fill.setFillMethod(dw::FillMethod::Horizontal);
    fill.setFillAmount(0.0f);
    c.LoadingFill = &fill;
    c.HintTextLoading = &make.text("HintTextLoading", screen.object(), {0.0f, -250.0f}, {1100.0f, 60.0f});
    // Placed on the canvas instead of the loading picture, so that it can show during play while
    // the loading screen is hidden.
    dw::SceneObject& saving = make.hidden(make.rect("SaveGameLoading", canvas, {0.0f, -250.0f}, {300.0f, 60.0f}));
    saving.addComponent<dw::Image>().setColour(kHudPanel);
    make.text("Label", saving, {0.0f, 0.0f}, {280.0f, 50.0f}, "Saving...").setAlignment(dw::Alignment::MiddleCenter);
    c.SaveGameLoading = &saving;
}

// The pause dialog's save panel: copies the game into slot 1 or 2, each button showing when its
// slot was last written. Above the pause dialog it opens from; after the saving indicator exists.
void buildSavePanel(HudMaker& make, dw::SceneObject& canvas, GameController& c) {
    dw::SceneObject& panel = make.hidden(make.rect("SavePanel", canvas, {0.0f, 0.0f}, {520.0f, 300.0f}));
    panel.addComponent<dw::Image>().setColour(kHudPanel);
    make.text("Title", panel, {0.0f, 110.0f}, {480.0f, 50.0f}, "Save the game into").setAlignment(dw::Alignment::MiddleCenter);
    auto& saver = panel.addComponent<SavedGame>();
    // The slot buttons reach the component through this handle and check it at each press.
    const dw::Ref<SavedGame> target = &saver;
    for (int slot = 1; slot <= 2; ++slot) {
        // Slot 1 sits at -125 and slot 2 at 125; at 220 wide they leave a gap of 30 between them.
        // Each handler copies its own slot number.
        dw::Button& button = make.button("SaveSlot" + std::to_string(slot), panel, {slot == 1 ? -125.0f : 125.0f, 10.0f},
                                         {220.0f, 90.0f}, [target, slot](GameController&) {
                                             if (SavedGame* s = target.get()) s->SaveSlotsData(slot);
                                         });
        (slot == 1 ? c.SaveSlot1_Text : c.SaveSlot2_Text) = &make.label(button, "Slot " + std::to_string(slot));
    }
    make.label(make.button("CloseSave", panel, {0.0f, -100.0f}, {160.0f, 50.0f}, [](GameController& g) {
        // Hides just this panel; the pause dialog beneath is left as it is.
        if (dw::SceneObject* open = g.world().findIncludingHidden("Canvas/SavePanel")) open->setActive(false);
    }), "Close");
    // The saver gets the same label objects the controller holds, so a text set through either
    // shows on the button. These copies must come after the loop that makes the labels, and after
    // buildLoading has set SaveGameLoading.
    saver.SaveSlot1_Text = c.SaveSlot1_Text;
    saver.SaveSlot2_Text = c.SaveSlot2_Text;
    saver.SaveGameLoading = c.SaveGameLoading;
}

} // namespace

// The order counts at the end: buildSavePanel copies c.SaveGameLoading, which buildLoading sets.
// All of this has to be done before buildDesktopPlay, which looks these dialogs up by path as it
// builds its panel stack.
void buildDialogs(HudMaker& make, dw::SceneObject& canvas, GameController& c) {
    buildNotices(make, canvas, c);
    buildPanels(make, canvas, c);
    buildLoading(make, canvas, c);
    buildSavePanel(make, canvas, c);
}

} // namespace scenes::gameplay_parts
