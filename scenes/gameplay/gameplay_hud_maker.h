#pragma once
// Element helpers of the HUD builders.

#include "gameplay/game_controller.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

#include <functional>
#include <string>

namespace scenes::gameplay_parts {

// The HUD's own look: dark, slightly see-through panels with light text over the island, and
// button faces on the shared button art.
inline constexpr dw::Colour kHudPanel{0.1f, 0.12f, 0.16f, 0.82f};
inline constexpr dw::Colour kHudText{0.96f, 0.95f, 0.9f, 1.0f};
inline constexpr dw::Colour kHudInk{0.18f, 0.13f, 0.08f, 1.0f};
inline constexpr dw::Colour kHudButton{0.93f, 0.86f, 0.7f, 0.95f};
inline constexpr const char* kButtonArt = "UI/Button";

// Builds elements below one parent; positions are the element's centre relative to the parent's.
class HudMaker {
public:
    HudMaker(dw::World& world, GameController& controller) : m_world(world), m_controller(&controller) {}

    dw::SceneObject& rect(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size) {
        dw::SceneObject& object = m_world.createObject(name, &parent);
        auto& layout = object.addComponent<dw::LayoutRect>();
        layout.setSize(size);
        layout.setAnchoredPosition(centre);
        return object;
    }
    dw::Image& image(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                     std::string sprite = {}) {
        auto& picture = rect(name, parent, centre, size).addComponent<dw::Image>();
        // Without art an image is a plain shape: shade it like a panel rather than glare white.
        if (sprite.empty()) picture.setColour(kHudPanel);
        picture.setSprite(std::move(sprite));
        return picture;
    }
    dw::Text& text(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                   std::string value = {}) {
        auto& label = rect(name, parent, centre, size).addComponent<dw::Text>();
        label.setText(std::move(value));
        label.setColour(kHudText);
        label.setCatchesHits(false);
        return label;
    }
    // A button that calls action on the controller of this scene.
    dw::Button& button(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                       std::function<void(GameController&)> action) {
        dw::Image& face = image(name, parent, centre, size, kButtonArt);
        face.setColour(kHudButton);
        auto& pressable = face.object().addComponent<dw::Button>();
        dw::Ref<GameController> controller = m_controller;
        pressable.onClick.subscribe([controller, action] {
            if (GameController* target = controller.get()) action(*target);
        });
        return pressable;
    }
    // A caption on a button face, after the button's own children.
    dw::Text& label(dw::Button& button, std::string caption) {
        auto* area = button.object().getComponent<dw::LayoutRect>();
        const glm::vec2 size = area ? area->size() : glm::vec2(100.0f, 40.0f);
        dw::Text& caption_ = text("Label", button.object(), {0.0f, 0.0f}, size, std::move(caption));
        caption_.setAlignment(dw::Alignment::MiddleCenter);
        caption_.setColour(kHudInk);
        return caption_;
    }
    dw::SceneObject& hidden(dw::SceneObject& object) {
        object.setActive(false);
        return object;
    }

private:
    dw::World& m_world;
    dw::Ref<GameController> m_controller;
};

// The notices, the pause, story, rating, task-done, task and help dialogs, and the loading screen.
void buildDialogs(HudMaker& make, dw::SceneObject& canvas, GameController& c);

} // namespace scenes::gameplay_parts
