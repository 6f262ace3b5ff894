// Desktop play on the HUD: the touch controls step aside for a keyboard, mouse or pad; a
// crosshair and the interaction prompt; the panels that free the pointer and close on Escape;
// the keys for the map and the task panel.
#include "ads/ads_controller.h"
#include "ads/ads_settings.h"
#include "frontend/control_settings.h"
#include "frontend/display_settings.h"
#include "frontend/hud/interaction_prompt.h"
#include "frontend/hud/key_hints.h"
#include "frontend/hud/key_shortcuts.h"
#include "frontend/hud/map_view.h"
#include "frontend/hud/panel_stack.h"
#include "frontend/hud/sound_cues.h"
#include "frontend/hud/task_line.h"
#include "frontend/hud/tutorial_hints.h"
#include "inventory/player/player_inventory.h"
#include "inventory/storage/storage_inventory.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/kits/touch/touch_only.h"
#include "platform/services/ad_types.h"
#include "scenes/common/controls_panel_builder.h"
#include "scenes/gameplay/gameplay_hud_maker.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "scenes/layout/island_layout.h"

#include <algorithm>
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

// A line of words on a rounded strip, below a holder that stays shown to keep its component
// running while the strip comes and goes: the task line, the tutorial's words, the subtitles.
dw::Text& wordStrip(HudMaker& make, dw::SceneObject& holder, glm::vec2 size, dw::Colour strip, int fontSize) {
    dw::Image& panel = make.image("Panel", holder, {0.0f, 0.0f}, size, "UI/Button");
    panel.setColour(strip);
    panel.setCatchesHits(false);
    dw::Text& words = make.text("Text", panel.object(), {0.0f, 0.0f}, size - glm::vec2(20.0f, 4.0f));
    words.setAlignment(dw::Alignment::MiddleCenter);
    words.setFontSize(fontSize);
    return words;
}

// An inventory panel closes with the cross at its child 2.
PanelStack::Panel inventoryPanel(dw::SceneObject* panel) { return {panel, childOf(panel, 2)}; }

void buildPrompt(HudMaker& make, dw::SceneObject& controls, GameController& c, frontend::hud::PanelStack& stack) {
    dw::Image& cross = make.image("Crosshair", controls, {0.0f, 0.0f}, {34.0f, 34.0f}, "Hud/Crosshair");
    cross.setCatchesHits(false);

    // The prompt hides its panel while there is nothing to say; the holder stays to keep watch.
    dw::SceneObject& holder = make.rect("InteractionPrompt", controls, {0.0f, -90.0f}, {460.0f, 46.0f});
    dw::Image& panel = make.image("Panel", holder, {0.0f, 0.0f}, {460.0f, 46.0f}, "UI/Button");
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
    auto& prompt = holder.addComponent<frontend::hud::InteractionPrompt>();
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
    // The loot chests' own buttons, at the storage box's place (gameplay_pieces.cpp).
    for (int i = 0;; ++i) {
        dw::SceneObject* button = world.findIncludingHidden("Canvas/ChestButton" + std::to_string(i));
        if (!button) break;
        prompt.offers.push_back({button, "Open chest"});
    }
    stack.playOnly = {&cross.object(), &holder};
}

void buildPanels(dw::World& world, dw::SceneObject& canvas, GameController& c) {
    auto& stack = canvas.addComponent<PanelStack>();
    auto path = [&world](std::string_view at) { return below(world, at); };
    // Topmost first, as the canvas draws them.
    stack.panels = {
        {path("Canvas/ControlsDlg"), path("Canvas/ControlsDlg/Done")},
        {path("Canvas/FailedDlg"), path("Canvas/FailedDlg/TryAgain")},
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
    // On the tutorial's highlight yellow.
    dw::Text& words = wordStrip(make, holder, {620.0f, 46.0f}, {1.0f, 0.84f, 0.1f, 0.92f}, 20);
    words.setColour(kHudInk);
    auto& hints = holder.addComponent<frontend::hud::TutorialHints>();
    hints.panel = words.object().parent();
    hints.text = &words;
    dw::World& world = holder.world();
    struct Words {
        const char* path;
        const char* words;
        const char* padWords;
        const char* doneByKey;
    };
    const Words steps[] = {
        {"Canvas/Canvess/Button-FullMap", "Press {M} to open the map", "", ""},
        {"Canvas/FullMap/Button-CloseMap", "Press {M} to close the map", "", ""},
        {"Canvas/Canvess/Look-TrackPad", "Move the mouse to look around", "Look around with the right stick", ""},
        {"Canvas/Canvess/Joystick-Walk-Region", "Walk with {W} {A} {S} {D}", "Walk with the left stick", ""},
        {"Canvas/Canvess/Button-Jump", "Press {Space} to jump", "", ""},
        {"Canvas/Canvess/Button-Fire", "Press {Mouse0} to strike with the knife", "", ""},
        {"Canvas/Canvess/Button-InevDlg", "Press {I} to open the bag", "", "I"},
        {"Canvas/Canvess/Button-CraftingDlg", "Press {R} to see what you can craft", "", ""},
        {"Canvas/Button-MissionAndTask", "Press {T} to see your task", "", ""},
        {"Canvas/Canvess/AutoButton", "Press {P} to pick things up by walking over them", "", ""},
    };
    for (const Words& step : steps) {
        if (dw::SceneObject* control = below(world, step.path)) {
            hints.steps.push_back({control, step.words, step.padWords, step.doneByKey});
        }
    }
    return holder;
}

// The key of each HUD button in a small cap on its top right corner.
void buildKeyHints(HudMaker& make, dw::SceneObject& canvas) {
    auto& hints = canvas.addComponent<frontend::hud::KeyHints>();
    dw::World& world = canvas.world();
    const std::pair<const char*, const char*> buttons[] = {
        {"Canvas/Canvess/Button-InevDlg", "I"},     {"Canvas/Canvess/Button-CraftingDlg", "R"},
        {"Canvas/Canvess/Button-FullMap", "M"},     {"Canvas/Button-MissionAndTask", "T"},
        {"Canvas/Canvess/PauseButton", "Escape"},   {"Canvas/Canvess/AutoButton", "P"},
        {"Canvas/FullMap/Button-CloseMap", "M"},    {"Canvas/CraftDlg/Close", "Escape"},
        {"Canvas/TaskDlg/CloseTasks", "Escape"},    {"Canvas/PasueDlg/Resume", "Escape"},
        {"Canvas/StoryPannel/Skip", "Escape"},      {"Canvas/StorageButton", "E"},
    };
    for (const auto& [path, key] : buttons) {
        dw::SceneObject* button = below(world, path);
        auto* area = button ? button->getComponent<dw::LayoutRect>() : nullptr;
        if (!area) continue;
        const glm::vec2 corner = area->size() * 0.5f - glm::vec2(4.0f);
        dw::Image& cap = make.image("KeyHint", *button, corner, {30.0f, 30.0f}, "Hud/KeyCap");
        cap.setCatchesHits(false);
        dw::Text& label = make.text("Label", cap.object(), {0.0f, 1.0f}, {30.0f, 28.0f});
        label.setAlignment(dw::Alignment::MiddleCenter);
        label.setFontSize(12);
        hints.hints.push_back({&cap, &label, key});
    }
}

// The current task along the top of the view, with how far it has come.
void buildTaskLine(HudMaker& make, dw::SceneObject& controls) {
    dw::SceneObject& holder = make.rect("TaskLine", controls, {0.0f, 341.0f}, {640.0f, 34.0f});
    dw::Text& words = wordStrip(make, holder, {640.0f, 34.0f}, {0.08f, 0.1f, 0.13f, 0.72f}, 20);
    auto& line = holder.addComponent<frontend::hud::TaskLine>();
    line.panel = words.object().parent();
    line.text = &words;
}

// The player's arrow and the marks the world asks for, on the corner map and on the full map.
void buildMapMarks(HudMaker& make, const dw::IslandLayout& layout, GameController& c) {
    dw::World& world = c.world();
    const std::pair<const char*, float> pictures[] = {{"Canvas/Canvess/MiniMap/Corner", 0.12f}, {"Canvas/FullMap/Picture", 0.055f}};
    for (const auto& [path, share] : pictures) {
        dw::SceneObject* picture = below(world, path);
        auto* area = picture ? picture->getComponent<dw::LayoutRect>() : nullptr;
        if (!area) continue;
        auto& view = picture->addComponent<frontend::hud::MapView>();
        view.origin = {layout.terrain.originX(), layout.terrain.originZ()};
        view.size = layout.terrain.size();
        view.player = c.PlayerObj;
        view.markSize = area->size().x * share * 1.6f;
        dw::Image& arrow = make.image("Player", *picture, {0.0f, 0.0f}, glm::vec2(area->size().x * share), "Hud/Heading0");
        arrow.setCatchesHits(false);
        view.heading = &arrow;
    }
}

// The sounds of play on their own object (the HUD's controls hide at times; the sounds go on), with
// the subtitle line over the hotbar, and the moments they are played for.
void buildSoundCues(HudMaker& make, dw::SceneObject& canvas, const dw::IslandLayout& layout, GameController& c) {
    dw::World& world = c.world();
    dw::SceneObject& holder = make.rect("Subtitles", canvas, {0.0f, -232.0f}, {760.0f, 40.0f});
    dw::Text& words = wordStrip(make, holder, {760.0f, 36.0f}, {0.0f, 0.0f, 0.0f, 0.62f}, 19);
    dw::SceneObject& panel = *words.object().parent();
    panel.setActive(false);

    auto& cues = world.createObject("SoundCues").addComponent<frontend::hud::SoundCues>();
    cues.player = c.PlayerObj;
    cues.subtitlePanel = &panel;
    cues.subtitles = &words;
    cues.seaLevel = layout.seaLevel;
    dw::Ref<dw::SceneObject> notice = c.ItemCraftNotificationdlg;
    dw::Ref<dw::Text> title = c.NotifcationTitleText;
    cues.cueWhen([notice, title] {
        const dw::SceneObject* shown = notice.get();
        const dw::Text* words = title.get();
        return shown && shown->activeInHierarchy() && words && words->text() == "WELL DONE";
    }, "CraftDone");
    // The stations' own panels: child 4 tells of cooked meat, child 5 of leather.
    std::vector<dw::Ref<dw::SceneObject>> ready;
    for (const char* path : {"Canvas/Canvess/CampfireNotification/Message4", "Canvas/Canvess/TanningRackNotification/Message5"}) {
        if (dw::SceneObject* message = world.findIncludingHidden(path)) ready.emplace_back(message);
    }
    cues.cueWhen([ready] {
        return std::any_of(ready.begin(), ready.end(), [](const dw::Ref<dw::SceneObject>& m) { return m && m->activeInHierarchy(); });
    }, "StationDone");
    // A task is done when the mission moves on by one (the last one marks the story's end instead);
    // the shipwreck and a skipped tutorial move it too, but finish no task.
    const std::int32_t mission = persistence::SlotKeys::getInt("Mission");
    if (mission > 0) {
        cues.cueWhen([mission] {
            return persistence::SlotKeys::getInt("Mission") == mission + 1 || persistence::SlotKeys::getInt("LastMission") == 25;
        }, "MissionDone");
    }
}

// The advert banner's side of the screen stays clear: the HUD is drawn a little smaller, away from
// it, so the banner never covers the hotbar or a control. Full-screen layers keep the whole screen.
void keepClearOfBanner(dw::SceneObject& canvas) {
    const AdsController* adverts = AdsController::registered();
    if (!adverts) return;
    const float y = ads::bannerAnchor(adverts->_BannerPostions).y;
    if (y != 0.0f && y != 1.0f) return;  // a banner in the middle has no side to keep clear
    const auto* area = canvas.getComponent<dw::LayoutRect>();
    const float height = area ? area->size().y : 0.0f;
    const float margin = static_cast<float>(dw::AdSize::standardBanner().height) + 6.0f;
    if (height <= margin) return;
    const float scale = (height - margin) / height;
    const glm::vec2 away(0.0f, y == 1.0f ? -margin * 0.5f : margin * 0.5f);
    for (dw::SceneObject* layer : canvas.children()) {
        const std::string& name = layer->name();
        if (name == "LoadingImage" || name == "Fadebackground" || name == "DraggingItem(Clone)" || name == "Tooltip") continue;
        auto* rect = layer->getComponent<dw::LayoutRect>();
        if (!rect || rect->anchorMin() != rect->anchorMax()) continue;
        rect->setAnchoredPosition(rect->anchoredPosition() * scale + away);
        layer->setLocalScale(layer->localScale() * scale);
    }
}

} // namespace

void buildDesktopPlay(dw::World& world, const dw::IslandLayout& layout, GameController& controller) {
    dw::SceneObject* canvas = world.find("Canvas");
    dw::SceneObject* controls = controller.Canvess.get();
    if (!canvas || !controls) {
        dw::log::error("HUD: no canvas for desktop play");
        return;
    }
    HudMaker make(world, controller);
    buildControlsPanel(world, *canvas, kHudLook);
    frontend::ControlSettings::load().apply(world);
    frontend::DisplaySettings::load().apply(world);
    for (std::string_view path : {"Canvas/Canvess/Joystick-Walk-Region", "Canvas/Canvess/Look-TrackPad",
                                  "Canvas/Canvess/Button-Fire", "Canvas/Canvess/Button-Jump",
                                  "Canvas/Canvess/Pickup_Button", "Canvas/Canvess/JumpArrowTutorial"}) {
        if (dw::SceneObject* control = below(world, path)) control->addComponent<dw::touch::TouchOnly>();
    }
    // The hotbar is always there: the close cross its panel came with has nothing to close.
    if (dw::SceneObject* cross = below(world, "Canvas/Hotbar/Close")) cross->setActive(false);
    buildPanels(world, *canvas, controller);
    auto& stack = *canvas->getComponent<PanelStack>();
    buildPrompt(make, *controls, controller, stack);
    buildTaskLine(make, *controls);
    buildKeyHints(make, *canvas);
    buildMapMarks(make, layout, controller);
    buildSoundCues(make, *canvas, layout, controller);
    auto& follow = canvas->addComponent<frontend::hud::HidesWithControls>();
    follow.controls = controller.Canvess;
    for (const char* part : {"Canvas/Hotbar", "Canvas/Button-MissionAndTask", "Canvas/Subtitles"}) {
        if (dw::SceneObject* found = below(world, part)) follow.parts.emplace_back(found);
    }
    keepClearOfBanner(*canvas);
    buildHints(make, *controls).getComponent<frontend::hud::TutorialHints>()->panels = &stack;
}

} // namespace scenes::gameplay_parts
