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
        picture.setSprite(std::move(sprite));
        return picture;
    }
    dw::Text& text(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                   std::string value = {}) {
        auto& label = rect(name, parent, centre, size).addComponent<dw::Text>();
        label.setText(std::move(value));
        label.setCatchesHits(false);
        return label;
    }
    // A button that calls action on the controller of this scene.
    dw::Button& button(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                       std::function<void(GameController&)> action) {
        dw::Image& face = image(name, parent, centre, size, name);
        auto& pressable = face.object().addComponent<dw::Button>();
        dw::Ref<GameController> controller = m_controller;
        pressable.onClick.subscribe([controller, action] {
            if (GameController* target = controller.get()) action(*target);
        });
        return pressable;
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
