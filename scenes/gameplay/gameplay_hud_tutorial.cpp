// The touch controls, the map and the tutorial's highlights: the walk joystick, the look pad,
// the jump button, the map button, the bag and pickup-mode buttons, the guide arrows and the skip
// button, and a TutorialHandler on every control the two tutorial chains pass through.
#include "gameplay/tutorial/tutorial_handler.h"
#include "gameplay/tutorial/tutorial_map_hook.h"
#include "platform/engine/log.h"
#include "platform/kits/minimap/minimap.h"
#include "platform/kits/touch/touch_button.h"
#include "platform/kits/touch/touch_joystick.h"
#include "platform/kits/touch/touch_pad.h"
#include "scenes/gameplay/gameplay_hud_maker.h"

#include <string_view>
#include <vector>

namespace scenes::gameplay_parts {
namespace {

constexpr dw::Colour kTouchArea{1.0f, 1.0f, 1.0f, 0.06f};  // a touch region: only just visible
constexpr dw::Colour kMapSea{0.1f, 0.29f, 0.49f, 0.96f};  // the deep sea of the map picture

// A highlight arrow just above a control, pointing down at it, hidden until the tutorial points
// at the control.
dw::SceneObject& arrow(HudMaker& make, dw::SceneObject& control, float above, const char* name = "Arrow") {
    dw::Image& picture = make.image(name, control, {0.0f, above}, {40.0f, 40.0f}, "Hud/GuideArrowDown");
    picture.setCatchesHits(false);
    return make.hidden(picture.object());
}

// A guide arrow on the canvas pointing at a control from beside it: "Down", "Up", "Left", "Right".
dw::SceneObject& guide(HudMaker& make, dw::SceneObject& parent, const char* name, glm::vec2 at, const char* way) {
    dw::Image& picture = make.image(name, parent, at, {48.0f, 48.0f}, std::string("Hud/GuideArrow") + way);
    picture.setCatchesHits(false);
    return make.hidden(picture.object());
}

// A button with its highlight arrow as child 0, then its caption.
dw::Button& tutorialButton(HudMaker& make, const char* name, dw::SceneObject& parent, glm::vec2 centre,
                           glm::vec2 size, const char* caption, std::function<void(GameController&)> action) {
    dw::Button& button = make.button(name, parent, centre, size, std::move(action));
    arrow(make, button.object(), size.y * 0.5f + 24.0f);
    make.label(button, caption);
    return button;
}

// A control that already has its own children gets its arrow in front of them.
void arrowFirst(HudMaker& make, dw::SceneObject& control, float above) {
    arrow(make, control, above).setAsFirstSibling();
}

TutorialHandler& handlerOn(dw::SceneObject& control) {
    auto& handler = control.addComponent<TutorialHandler>();
    // Asleep until the controller wakes the stage being taught.
    handler.setEnabled(false);
    return handler;
}

// A stage-two dialog button tells its handler about each click.
void clicksReach(dw::SceneObject& control, TutorialHandler& handler) {
    if (auto* button = control.getComponent<dw::Button>()) {
        dw::Ref<TutorialHandler> step = &handler;
        button->onClick.subscribe([step] {
            if (TutorialHandler* target = step.get()) target->InvItemsHandle();
        });
    }
}

dw::SceneObject* named(dw::SceneObject& parent, std::string_view name) {
    dw::SceneObject* found = parent.findChild(name);
    if (!found) dw::log::error("HUD: no \"{}\" below \"{}\" for the tutorial", name, parent.name());
    return found;
}

// The corner map and its full-screen map, both pictures of the island (desktop play puts the
// marks on them); the full map carries the button that closes it.
dw::minimap::Minimap& buildMap(HudMaker& make, dw::SceneObject& canvas, dw::SceneObject& controls) {
    dw::SceneObject& holder = make.rect("MiniMap", controls, {440.0f, 275.0f}, {150.0f, 150.0f});
    auto& map = holder.addComponent<dw::minimap::Minimap>();
    dw::Image& corner = make.image("Corner", holder, {0.0f, 0.0f}, {150.0f, 150.0f}, "Map/Island");
    corner.setCatchesHits(false);
    map.cornerMap = &corner.object();

    dw::SceneObject& full = make.hidden(make.rect("FullMap", canvas, {0.0f, 0.0f}, {1000.0f, 620.0f}));
    full.addComponent<dw::Image>().setColour(kMapSea);
    map.fullMap = &full;
    make.image("Picture", full, {-90.0f, 0.0f}, {600.0f, 600.0f}, "Map/Island").setCatchesHits(false);
    dw::Text& legend = make.text("Legend", full, {350.0f, 0.0f}, {260.0f, 200.0f},
                                 "The arrow is you, pointing the way you face.\n\nYellow marks show where your task leads.");
    legend.setWraps(true);
    legend.setFontSize(20);
    dw::Ref<dw::minimap::Minimap> toggle = &map;
    dw::Button& close = tutorialButton(make, "Button-CloseMap", full, {440.0f, 250.0f}, {90.0f, 60.0f}, "Back",
                                       [toggle](GameController&) {
                                           if (auto* m = toggle.get()) m->toggleFullMap();
                                       });
    map.mapButton = &close.object();
    return map;
}

} // namespace

void buildTutorialControls(HudMaker& make, dw::SceneObject& canvas, GameController& c) {
    dw::SceneObject& controls = *c.Canvess;

    // Stage one: the map, the look pad, the walk joystick.
    dw::minimap::Minimap& map = buildMap(make, canvas, controls);
    dw::Ref<dw::minimap::Minimap> toggle = &map;
    dw::Button& fullMap = tutorialButton(make, "Button-FullMap", controls, {330.0f, 300.0f}, {70.0f, 60.0f}, "Map",
                                         [toggle](GameController&) {
                                             if (auto* m = toggle.get()) m->toggleFullMap();
                                         });
    dw::SceneObject& closeMap = *map.mapButton;

    // The two regions sit behind every other control, which take the touches over them.
    dw::SceneObject& look = make.rect("Look-TrackPad", controls, {200.0f, 0.0f}, {520.0f, 420.0f});
    look.addComponent<dw::Image>().setColour(kTouchArea);
    look.addComponent<dw::touch::TouchPad>();
    arrow(make, look, 0.0f);
    look.setAsFirstSibling();
    dw::SceneObject& walk = make.rect("Joystick-Walk-Region", controls, {-380.0f, -130.0f}, {240.0f, 200.0f});
    walk.addComponent<dw::Image>().setColour(kTouchArea);
    walk.addComponent<dw::touch::TouchJoystick>();
    arrow(make, walk, 124.0f);
    make.image("Knob", walk, {0.0f, 0.0f}, {120.0f, 120.0f}, "UI/JoystickBase").setCatchesHits(false);
    walk.setAsFirstSibling();

    // Stage two: jump, fire, then the bag, crafting, task and pickup-mode dialogs.
    dw::Button& jump = tutorialButton(make, "Button-Jump", controls, {420.0f, -290.0f}, {80.0f, 80.0f}, "Jump",
                                      [](GameController&) {});
    jump.object().addComponent<dw::touch::TouchButton>().key = "Space";
    dw::SceneObject& fire = *c.Button_Fire;
    fire.addComponent<dw::touch::TouchButton>().key = "Mouse0";
    // Children 0 to 4 are the weapon icons; the tutorial's marker comes after them.
    arrow(make, fire, 80.0f, "Marker");
    dw::SceneObject& bag = tutorialButton(make, "Button-InevDlg", controls, {-600.0f, -100.0f}, {60.0f, 60.0f}, "Bag",
                                          [](GameController& g) { g.ActiveInventoryDlg(); }).object();
    dw::SceneObject* crafting = named(controls, "Button-CraftingDlg");
    dw::SceneObject* tasks = named(canvas, "Button-MissionAndTask");
    if (crafting) arrowFirst(make, *crafting, 54.0f);
    if (tasks) arrowFirst(make, *tasks, -54.0f);
    dw::SceneObject& automatic = tutorialButton(make, "AutoButton", controls, {-190.0f, 300.0f}, {70.0f, 50.0f}, "Auto",
                                                [](GameController& g) { g.AutoPickItemHandler(); }).object();

    const std::vector<dw::SceneObject*> chain[] = {
        {&fullMap.object(), &closeMap, &look, &walk},
        {&jump.object(), &fire, &bag, crafting, tasks, &automatic},
    };
    std::vector<dw::Ref<TutorialHandler>> mapSteps;
    for (const std::vector<dw::SceneObject*>& stage : chain) {
        TutorialHandler* previous = nullptr;
        for (dw::SceneObject* control : stage) {
            // A control the HUD lacks leaves a gap; the chain skips it rather than stopping.
            if (!control) continue;
            TutorialHandler& handler = handlerOn(*control);
            handler.map = &map;
            if (previous) previous->NextButton = control;
            previous = &handler;
            c.tutorialButtons.emplace_back(control);
        }
    }
    for (dw::SceneObject* control : {&bag, crafting, tasks, &automatic}) {
        if (control) clicksReach(*control, *control->getComponent<TutorialHandler>());
    }
    mapSteps.emplace_back(fullMap.object().getComponent<TutorialHandler>());
    mapSteps.emplace_back(closeMap.getComponent<TutorialHandler>());
    map.object().addComponent<TutorialMapHook>().mapSteps = std::move(mapSteps);

    c.MiniMapArrowTutorial = &guide(make, controls, "MiniMapArrowTutorial", {270.0f, 300.0f}, "Right");
    c.JumpArrowTutorial = &guide(make, controls, "JumpArrowTutorial", {420.0f, -210.0f}, "Down");
    // Over the bag's first slots and beside its consume button; after the bag, so drawn on it.
    c.InvArrowTutorial = &guide(make, canvas, "InvArrowTutorial", {-470.0f, 280.0f}, "Down");
    c.ConArrowTutorial = &guide(make, canvas, "ConArrowTutorial", {-520.0f, -145.0f}, "Up");

    dw::Button& skip = make.button("SkipTutorialButton", controls, {0.0f, 300.0f}, {220.0f, 50.0f},
                                   [](GameController& g) { g.skiptutorial(); });
    make.label(skip, "Skip tutorial");
    c.SkipTutorialButton = &make.hidden(skip.object());
}

} // namespace scenes::gameplay_parts
