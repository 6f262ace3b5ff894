// The campfire and the tanning rack: their handlers, the buttons they show when the player comes
// near, their progress bars and their own message panels.
#include "gameplay/game_controller.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"
#include "scenes/gameplay/gameplay_hud_maker.h"
#include "scenes/gameplay/gameplay_parts.h"
#include "world/canvas3d_handler.h"
#include "world/stations/station_setup.h"

#include <array>
#include <string>

namespace scenes::gameplay_parts {
namespace {

constexpr dw::Colour kPanelShade{0.08f, 0.1f, 0.14f, 0.85f};
constexpr dw::Colour kLightText{0.95f, 0.95f, 0.9f, 1.0f};

// The messages in the order the handlers show them by child position.
constexpr std::array<const char*, 6> kMessages{
    "You need more items for this.", "Working...", "Come closer to use it.",
    "Your bag is full.", "Cooked meat is in your bag.", "Leather is in your bag.",
};

dw::SceneObject& notificationPanel(HudMaker& make, dw::SceneObject& parent, const std::string& name) {
    dw::Image& panel = make.image(name, parent, {0.0f, 120.0f}, {460.0f, 80.0f});
    panel.setColour(kPanelShade);
    panel.setCatchesHits(false);
    for (std::size_t i = 0; i < kMessages.size(); ++i) {
        dw::Text& message = make.text("Message" + std::to_string(i), panel.object(), {0.0f, 0.0f}, {440.0f, 60.0f},
                                      kMessages[i]);
        message.setColour(kLightText);
        message.object().setActive(false);
    }
    panel.object().setActive(false);
    return panel.object();
}

constexpr float kBarAbove = 2.6f;  // metres above the station where its progress bar floats

// The station's child 0, "Progress": a bar that floats over the station on the screen while the
// handler shows it (a job runs, or the player is near). Returns the bar's fill, the job's progress.
dw::Image& progressOverStation(dw::World& world, dw::SceneObject& station) {
    dw::SceneObject& progress = world.createObject("Progress", &station);
    progress.setActive(false);
    dw::SceneObject& canvas = world.createObject("ProgressCanvas", &progress);
    canvas.addComponent<dw::Canvas>().setSortOrder(-1);  // under the HUD
    canvas.addComponent<dw::LayoutRect>();
    dw::SceneObject& bar = world.createObject("Bar", &canvas);
    bar.addComponent<dw::LayoutRect>().setSize({160.0f, 18.0f});
    dw::Image& back = bar.addComponent<dw::Image>();
    back.setColour(kPanelShade);
    back.setCatchesHits(false);
    bar.addComponent<Canvas3d_Handler>().showHeight = kBarAbove;
    dw::SceneObject& fillObject = world.createObject("Fill", &bar);
    fillObject.addComponent<dw::LayoutRect>().setSize({152.0f, 12.0f});
    dw::Image& fill = fillObject.addComponent<dw::Image>();
    fill.setColour({0.95f, 0.6f, 0.2f, 0.95f});
    fill.setFillMethod(dw::FillMethod::Horizontal);
    fill.setCatchesHits(false);
    return fill;
}

// The campfire's child 1, "Fire": flames that burn while it cooks.
void fireOf(dw::World& world, dw::SceneObject& campfire) { glowingChild(world, campfire, "Fire", "Fire").setActive(false); }

} // namespace

void buildStations(dw::World& world, GameController& controller) {
    dw::SceneObject* controls = controller.Canvess.get();
    if (!controls) {
        return;
    }
    HudMaker make(world, controller);
    // Kept shown: the stations show and hide their own buttons below it.
    dw::SceneObject& buttons = make.rect("StationButtons", *controls, {400.0f, -40.0f}, {120.0f, 120.0f});
    buttons.setTag("PickupButton");
    make.hidden(make.rect("Placeholder", buttons, {0.0f, 0.0f}, {10.0f, 10.0f}));
    const std::pair<const char*, const char*> faces[] = {{"CookButton", "Items/Meat"}, {"TanButton", "Items/Leather"}};
    for (const auto& [name, sprite] : faces) {
        dw::Image& face = make.image(name, buttons, {0.0f, 0.0f}, {90.0f, 90.0f}, sprite);
        face.object().addComponent<dw::Button>();
        face.object().setActive(false);
    }

    if (dw::SceneObject* campfire = controller.Campfire.get()) {
        stations::StationParts parts;
        parts.cookfill = &progressOverStation(world, *campfire);
        fireOf(world, *campfire);
        parts.notificationPanel = &notificationPanel(make, *controls, "CampfireNotification");
        stations::attachCampfire(*campfire, controller, parts);
    }
    if (dw::SceneObject* rack = controller.TanningRack.get()) {
        stations::StationParts parts;
        parts.cookfill = &progressOverStation(world, *rack);
        parts.notificationPanel = &notificationPanel(make, *controls, "TanningRackNotification");
        stations::attachTanningRack(*rack, controller, parts);
    }
}

} // namespace scenes::gameplay_parts
