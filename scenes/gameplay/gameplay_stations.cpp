// The campfire and the tanning rack: their handlers, the buttons they show when the player comes
// near, their progress bars and their own message panels.
#include "gameplay/game_controller.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/gameplay/gameplay_hud_maker.h"
#include "scenes/gameplay/gameplay_parts.h"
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

dw::Image& progressBar(HudMaker& make, dw::SceneObject& parent, const std::string& name, glm::vec2 centre) {
    dw::Image& bar = make.image(name, parent, centre, {200.0f, 16.0f});
    bar.setColour({0.95f, 0.6f, 0.2f, 0.9f});
    bar.setFillMethod(dw::FillMethod::Horizontal);
    bar.setCatchesHits(false);
    return bar;
}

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
        parts.cookfill = &progressBar(make, *controls, "CampfireProgress", {0.0f, -200.0f});
        parts.notificationPanel = &notificationPanel(make, *controls, "CampfireNotification");
        stations::attachCampfire(*campfire, controller, parts);
    }
    if (dw::SceneObject* rack = controller.TanningRack.get()) {
        stations::StationParts parts;
        parts.cookfill = &progressBar(make, *controls, "TanningRackProgress", {0.0f, -225.0f});
        parts.notificationPanel = &notificationPanel(make, *controls, "TanningRackNotification");
        stations::attachTanningRack(*rack, controller, parts);
    }
}

} // namespace scenes::gameplay_parts
