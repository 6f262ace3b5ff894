/*
 * Builds the menu's object tree in code and ties it to one controller in both directions: the
 * builders store pointers to what they create in the controller's fields, and the buttons get
 * lambdas that receive the controller when they run. The controller is therefore made first, the
 * canvas and its panels next, and the back key last, because it finds the finished panels by path.
 * A panel's name is part of its path, so renaming one means changing the table in buildBackKey as
 * well.
 */
#include "scenes/mainmenu/mainmenu_scene.h"

#include "frontend/hud/panel_stack.h"
#include "frontend/main_menu/main_menu_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "scenes/mainmenu/ambience_loop.h"
#include "scenes/mainmenu/mainmenu_backups.h"
#include "scenes/mainmenu/menu_maker.h"
#include "world/stations/time_counter.h"

#include <string>

namespace scenes {
namespace {

using mainmenu_parts::MenuMaker;
using Menu = MainMenuControllerComponent;

constexpr const char* kNewGameLabel = "New Game";
// Where the menu's two links lead: the game's pages, set with the build.
constexpr const char* kPrivacyLink = "https://driftwood.example.com/privacy";
constexpr const char* kMoreGamesLink = "https://driftwood.example.com/games";
constexpr glm::vec2 kMainButton{300.0f, 56.0f};

// Anchors on two opposite corners with no offset make the rect take its parent's size, in place of
// the fixed size given at creation. An object without a LayoutRect is left as it is.
void stretch(dw::SceneObject& object) {
    if (auto* layout = object.getComponent<dw::LayoutRect>()) {
        layout->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        layout->setSizeOffset({0.0f, 0.0f});
        layout->setAnchoredPosition({0.0f, 0.0f});
    }
}

dw::SceneObject& buildCanvas(dw::World& world) {
    dw::SceneObject& canvas = world.createObject("Canvas");
    canvas.setTag("Canvas");
    canvas.addComponent<dw::Canvas>();
    canvas.addComponent<dw::LayoutRect>();
    return canvas;
}

// The buttons sit 70 units apart, centre to centre, from 150 down to -200. With a height of 56
// that leaves 14 between neighbours.
void buildMainButtons(MenuMaker& make, dw::SceneObject& canvas, Menu& c) {
    dw::Image& backdrop = make.image("Background", canvas, {0.0f, 0.0f}, {1280.0f, 720.0f});
    backdrop.setColour(mainmenu_parts::kMenuBackdrop);
    stretch(backdrop.object());
    make.text("Title", canvas, {0.0f, 260.0f}, {800.0f, 90.0f}, "Driftwood", 64).setBold(true);

    // The buttons share this parent so that the controller can reach the whole column through one
    // pointer. The backdrop and the title hang from the canvas itself and stay outside it.
    dw::SceneObject& group = make.rect("CloseThings", canvas, {0.0f, -20.0f}, {360.0f, 420.0f});
    c.CloseThings = &group;
    make.button("Play", group, {0.0f, 150.0f}, kMainButton, "Play", [](Menu& m) { m.NewGame(); });
    make.button("DailySpin", group, {0.0f, 80.0f}, kMainButton, "Daily spin", [](Menu& m) { m.SpinRun("Open"); });
    make.button("Settings", group, {0.0f, 10.0f}, kMainButton, "Settings", [](Menu& m) { m.onGraphicDlg("Open"); });
    make.button("MoreGames", group, {0.0f, -60.0f}, kMainButton, "More games", [](Menu& m) { m.OnLink(kMoreGamesLink); });
    make.button("Privacy", group, {0.0f, -130.0f}, kMainButton, "Privacy policy", [](Menu& m) { m.OnLink(kPrivacyLink); });
    make.button("Exit", group, {0.0f, -200.0f}, kMainButton, "Quit", [](Menu& m) { m.OnExit("Open"); });
}

void buildSlots(MenuMaker& make, dw::SceneObject& canvas, Menu& c) {
    dw::SceneObject& panel = make.dialog("SlotsPannel", canvas, {760.0f, 440.0f});
    c.SlotsPannel = &panel;
    make.text("Title", panel, {0.0f, 170.0f}, {600.0f, 50.0f}, "Choose a save slot", 30);
    for (int slot = 1; slot <= 2; ++slot) {
        // Slot 1 goes left and slot 2 right: 300 wide around -180 and 180, the start buttons cover
        // -330 to -30 and 30 to 330, inside the panel's half width of 380.
        const float x = slot == 1 ? -180.0f : 180.0f;
        const std::string n = std::to_string(slot);
        // The lambda copies slot, since the press comes after the loop has ended. The caption is a
        // starting text; the controller gets a pointer to it below.
        dw::Button& start = make.button("Slot" + n, panel, {x, 50.0f}, {300.0f, 90.0f}, kNewGameLabel,
                                        [slot](Menu& m) { m.LoadGame(slot); });
        // MenuMaker::button has captioned the button by now, and this lookup relies on the child's
        // name being Label.
        dw::Text* label = start.object().findChild("Label")->getComponent<dw::Text>();
        (slot == 1 ? c.Slot1_Text : c.Slot2_Text) = label;
        make.text("Caption", panel, {x, 115.0f}, {300.0f, 30.0f}, "Slot " + n, 20);
        make.button("Reset" + n, panel, {x, -50.0f}, {220.0f, 50.0f}, "Erase slot " + n,
                    [slot](Menu& m) { m.ResetAllData(slot); });
    }
    make.button("Back", panel, {0.0f, -160.0f}, {220.0f, 56.0f}, "Back", [](Menu& m) { m.SLotsPannelFun("Back"); });
}

// The controller's object, and the countdown on a hidden child of it: the countdown destroys
// its own object when it runs out, which must not take the controller with it.
Menu& buildController(dw::World& world) {
    dw::SceneObject& root = world.createObject("MainMenuController");
    Menu& controller = root.addComponent<Menu>();
    dw::SceneObject& countdown = world.createObject("SpinCountdown", &root);
    countdown.addComponent<TimeCounter>();
    countdown.setActive(false);
    // Sprite names count from 1 and are added in order, so Spin/1 comes first in the list and
    // Spin/6 last.
    for (int face = 1; face <= 6; ++face) {
        controller.SpinSprites.push_back("Spin/" + std::to_string(face));
    }
    return controller;
}

// Escape (a pad's B) steps back: it closes the dialog on top with its own way out, or, with
// none open, asks whether to quit. The loading screen takes no Escape. The pointer stays free.
void buildBackKey(dw::World& world, dw::SceneObject& canvas, Menu& c) {
    auto& stack = canvas.addComponent<frontend::hud::PanelStack>();
    stack.holdsPointer = false;
    // The rows are pushed in this order, so the table also sets the order of the stack's list. A
    // null second path marks a panel with no way out of its own.
    const std::pair<const char*, const char*> dialogs[] = {
        {"Canvas/LoadingImage", nullptr},
        {"Canvas/ControlsDlg", "Canvas/ControlsDlg/Done"},
        {"Canvas/BackupsPanel", "Canvas/BackupsPanel/Back"},
        {"Canvas/ExitDlg", "Canvas/ExitDlg/No"},
        {"Canvas/SpinDlg", "Canvas/SpinDlg/Close"},
        {"Canvas/Graphicdlg", "Canvas/Graphicdlg/Close"},
        {"Canvas/SlotsPannel", "Canvas/SlotsPannel/Back"},
    };
    for (const auto& [panel, close] : dialogs) {
        // Dialogs start hidden, so the search has to include hidden objects. A panel that isn't
        // found is left out of the list.
        if (dw::SceneObject* shown = world.findIncludingHidden(panel)) {
            stack.panels.push_back({shown, close ? world.findIncludingHidden(close) : nullptr});
        }
    }
    // The lambda outlives this call, so it keeps a Ref and asks it for the controller at each
    // press, doing nothing once the controller is gone.
    dw::Ref<Menu> menu = &c;
    stack.pause = [menu] {
        if (Menu* m = menu.get()) m->OnExit("Open");
    };
}

} // namespace

void buildMainMenuScene(dw::World& world) {
    // Stays open until the function returns, so the whole scene is put together inside it.
    dw::World::ConstructionScope scope(world);
    Menu& controller = buildController(world);

    dw::SceneObject& birds = world.createObject("BirdSound");
    birds.setActive(false);
    auto& ambience = birds.addComponent<dw::SoundSource>();
    ambience.setLoop(true);
    ambience.setClip(dw::AudioClip::load(world.resources(), "sounds/BirdAmbience"));
    birds.addComponent<mainmenu_parts::AmbienceLoop>();
    controller.BirdSound = &birds;
    dw::SceneObject& model = world.createObject("ModelDaily");
    model.setActive(false);
    controller.ModelDaily = &model;

    dw::SceneObject& canvas = buildCanvas(world);
    MenuMaker make(world, controller);
    // Later children are drawn over earlier ones, so the main buttons come before the panels that
    // have to cover them.
    buildMainButtons(make, canvas, controller);
    buildSlots(make, canvas, controller);
    mainmenu_parts::buildBackups(make, canvas, controller);
    mainmenu_parts::buildDialogs(make, canvas, controller);
    buildBackKey(world, canvas, controller);
}

} // namespace scenes

void registerMainMenuScene(dw::SceneManager& manager) {
    manager.registerScene(scenes::kMainMenuSceneName, [](dw::World& world) { scenes::buildMainMenuScene(world); });
}
