// Desktop play on the HUD: the touch controls step aside for a keyboard, mouse or pad; a
// crosshair and the interaction prompt; the panels that free the pointer and close on Escape;
// the keys for the map and the task panel.
#include "frontend/hud/interaction_prompt.h"
#include "frontend/hud/key_shortcuts.h"
#include "frontend/hud/panel_stack.h"
#include "frontend/hud/tutorial_hints.h"
#include "inventory/player/player_inventory.h"
#include "inventory/storage/storage_inventory.h"
#include "platform/engine/log.h"
#include "platform/kits/touch/touch_only.h"
#include "scenes/gameplay/gameplay_hud_maker.h"
#include "scenes/gameplay/gameplay_parts.h"

#include <string_view>

namespace scenes::gameplay_parts {
namespace {

using frontend::hud::PanelStack;

dw::SceneObject* below(dw::World& world, std::string_view path) {
    dw::SceneObject* found = world.findIncludingHidden(path);
    if (!found) dw::log::error("HUD: no \"{}\" for desktop play", path);
    return found;
}

dw::SceneObject* childOf(dw::SceneObject* parent, std::size_t index) {
    return parent && parent->childCount() > index ? parent->child(index) : nullptr;
}

// An inventory panel closes with the cross at its child 2.
PanelStack::Panel inventoryPanel(dw::SceneObject* panel) { return {panel, childOf(panel, 2)}; }

void buildPrompt(HudMaker& make, dw::SceneObject& controls, GameController& c, frontend::hud::PanelStack& stack) {
    dw::Image& cross = make.image("Crosshair", controls, {0.0f, 0.0f}, {34.0f, 34.0f}, "Hud/Crosshair");
    cross.setCatchesHits(false);

    dw::Image& panel = make.image("InteractionPrompt", controls, {0.0f, -90.0f}, {460.0f, 46.0f}, "UI/Button");
    panel.setColour({0.08f, 0.1f, 0.13f, 0.78f});
    panel.setCatchesHits(false);
    dw::Image& cap = make.image("Key", panel.object(), {-200.0f, 0.0f}, {40.0f, 40.0f}, "Hud/KeyCap");
    cap.setCatchesHits(false);
    dw::Text& key = make.text("Label", cap.object(), {0.0f, 2.0f}, {40.0f, 36.0f});
    key.setAlignment(dw::Alignment::MiddleCenter);
    key.setColour(kHudInk);
    key.setFontSize(16);
    dw::Text& words = make.text("Text", panel.object(), {24.0f, 0.0f}, {400.0f, 40.0f});
    words.setAlignment(dw::Alignment::MiddleLeft);
    words.setFontSize(20);

    dw::World& world = c.world();
    auto& prompt = panel.object().addComponent<frontend::hud::InteractionPrompt>();
    prompt.player = c.PlayerObj;
    prompt.pickupButton = c.Pickup_Button;
    if (dw::SceneObject* icon = below(world, "Canvas/Canvess/Pickup_Button/Icon")) prompt.pickupIcon = icon->getComponent<dw::Image>();
    prompt.panel = &panel.object();
    prompt.keyCap = &cap.object();
    prompt.keyText = &key;
    prompt.words = &words;
    const std::pair<const char*, const char*> offers[] = {
        {"Canvas/StorageButton", "Open storage box"},
        {"Canvas/Canvess/StationButtons/CookButton", "Cook meat on the campfire"},
        {"Canvas/Canvess/StationButtons/TanButton", "Tan rawhide on the rack"},
    };
    for (const auto& [path, caption] : offers) {
        if (dw::SceneObject* button = below(world, path)) prompt.offers.push_back({button, caption});
    }
    stack.playOnly = {&cross.object(), &panel.object()};
}

void buildPanels(dw::World& world, dw::SceneObject& canvas, GameController& c) {
    auto& stack = canvas.addComponent<PanelStack>();
    auto path = [&world](std::string_view at) { return below(world, at); };
    // Topmost first, as the canvas draws them.
    stack.panels = {
        {path("Canvas/SavePanel"), path("Canvas/SavePanel/CloseSave")},
        {path("Canvas/TaskDoneDlg"), nullptr},
        {path("Canvas/RateUsDialoug"), nullptr},
        {path("Canvas/PasueDlg"), path("Canvas/PasueDlg/Resume")},
        {path("Canvas/HelpDialoug"), path("Canvas/HelpDialoug/CloseHelp")},
        {path("Canvas/StoryPannel"), path("Canvas/StoryPannel/Skip")},
        {path("Canvas/TaskDlg"), path("Canvas/TaskDlg/CloseTasks")},
        {path("Canvas/FullMap"), path("Canvas/FullMap/Button-CloseMap")},
        {path("Canvas/CraftDlg"), path("Canvas/CraftDlg/Close")},
    };
    if (dw::SceneObject* box = c.StorageBox.get()) {
        if (auto* storage = box->getComponent<StorageInventory>()) stack.panels.push_back(inventoryPanel(storage->inventory.get()));
    }
    if (dw::SceneObject* player = c.PlayerObj.get()) {
        if (auto* owner = player->getComponent<PlayerInventory>()) {
            stack.panels.push_back(inventoryPanel(owner->craftSystem.get()));
            stack.panels.push_back(inventoryPanel(owner->characterSystem.get()));
        }
    }
    for (const dw::Ref<dw::SceneObject>& bag : c.Inventories) stack.panels.push_back(inventoryPanel(bag.get()));
    dw::Ref<GameController> controller = &c;
    stack.pause = [controller] {
        if (GameController* g = controller.get()) g->GernericFun("Pause");
    };

    auto& keys = canvas.addComponent<frontend::hud::KeyShortcuts>();
    keys.shortcuts = {
        {"M", {path("Canvas/Canvess/Button-FullMap"), path("Canvas/FullMap/Button-CloseMap")}},
        {"T", {path("Canvas/Button-MissionAndTask"), path("Canvas/TaskDlg/CloseTasks")}},
        {"R", {path("Canvas/Canvess/Button-CraftingDlg"), path("Canvas/CraftDlg/Close")}},
        {"P", {path("Canvas/Canvess/AutoButton")}},
    };
}

// The tutorial's steps in chain order, named for a keyboard or a pad.
dw::SceneObject& buildHints(HudMaker& make, dw::SceneObject& controls) {
    dw::SceneObject& holder = make.rect("TutorialHints", controls, {0.0f, 235.0f}, {620.0f, 46.0f});
    dw::Image& panel = make.image("Panel", holder, {0.0f, 0.0f}, {620.0f, 46.0f}, "UI/Button");
    panel.setColour({1.0f, 0.84f, 0.1f, 0.92f});  // the tutorial's highlight yellow
    panel.setCatchesHits(false);
    dw::Text& words = make.text("Text", panel.object(), {0.0f, 0.0f}, {600.0f, 40.0f});
    words.setAlignment(dw::Alignment::MiddleCenter);
    words.setColour(kHudInk);
    words.setFontSize(20);
    auto& hints = holder.addComponent<frontend::hud::TutorialHints>();
    hints.panel = &panel.object();
    hints.text = &words;
    dw::World& world = holder.world();
    struct Words {
        const char* path;
        const char* key;
        const char* doing;
        const char* keyboard;
        const char* pad;
        bool keyDoesIt;
    };
    const Words steps[] = {
        {"Canvas/Canvess/Button-FullMap", "M", "to open the map", "", "", false},
        {"Canvas/FullMap/Button-CloseMap", "M", "to close the map", "", "", false},
        {"Canvas/Canvess/Look-TrackPad", "", "", "Move the mouse to look around", "Look around with the right stick", false},
        {"Canvas/Canvess/Joystick-Walk-Region", "", "", "Walk with W A S D", "Walk with the left stick", false},
        {"Canvas/Canvess/Button-Jump", "Space", "to jump", "", "", false},
        {"Canvas/Canvess/Button-Fire", "Mouse0", "to strike with the knife", "", "", false},
        {"Canvas/Canvess/Button-InevDlg", "I", "to open the bag", "", "", true},
        {"Canvas/Canvess/Button-CraftingDlg", "R", "to see what you can craft", "", "", false},
        {"Canvas/Button-MissionAndTask", "T", "to see your task", "", "", false},
        {"Canvas/Canvess/AutoButton", "P", "to pick things up by walking over them", "", "", false},
    };
    for (const Words& step : steps) {
        if (dw::SceneObject* control = below(world, step.path)) {
            hints.steps.push_back({control, step.key, step.doing, step.keyboard, step.pad, step.keyDoesIt});
        }
    }
    return holder;
}

} // namespace

void buildDesktopPlay(dw::World& world, GameController& controller) {
    dw::SceneObject* canvas = world.find("Canvas");
    dw::SceneObject* controls = controller.Canvess.get();
    if (!canvas || !controls) {
        dw::log::error("HUD: no canvas for desktop play");
        return;
    }
    HudMaker make(world, controller);
    for (std::string_view path : {"Canvas/Canvess/Joystick-Walk-Region", "Canvas/Canvess/Look-TrackPad",
                                  "Canvas/Canvess/Button-Fire", "Canvas/Canvess/Button-Jump",
                                  "Canvas/Canvess/Pickup_Button", "Canvas/Canvess/JumpArrowTutorial"}) {
        if (dw::SceneObject* control = below(world, path)) control->addComponent<dw::touch::TouchOnly>();
    }
    buildPanels(world, *canvas, controller);
    auto& stack = *canvas->getComponent<PanelStack>();
    buildPrompt(make, *controls, controller, stack);
    buildHints(make, *controls).getComponent<frontend::hud::TutorialHints>()->panels = &stack;
}

} // namespace scenes::gameplay_parts
