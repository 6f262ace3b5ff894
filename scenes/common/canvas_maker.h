#pragma once
// Element helpers every scene builder shares: named rectangles, pictures, texts and buttons below
// one parent, in one scene's colours. Positions are the element's centre relative to the parent's.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scenes/common/slider_fill.h"

namespace scenes {

// One scene's colours: plain shapes, texts, button faces and the captions on them.
struct CanvasLook {
    dw::Colour panel;
    dw::Colour text;
    dw::Colour buttonFace;
    dw::Colour buttonInk;
};

inline constexpr const char* kButtonArt = "UI/Button";
inline constexpr const char* kPanelArt = "UI/Panel";

// Buttons call their action on the scene's controller for as long as it lives.
template <class Controller>
class CanvasMaker {
public:
    using Action = std::function<void(Controller&)>;

    CanvasMaker(dw::World& world, Controller& controller, const CanvasLook& look)
        : m_world(world), m_controller(&controller), m_look(look) {}

    const CanvasLook& look() const { return m_look; }
    dw::World& world() { return m_world; }

    dw::SceneObject& rect(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size) {
        dw::SceneObject& object = m_world.createObject(name, &parent);
        auto& layout = object.addComponent<dw::LayoutRect>();
        layout.setSize(size);
        layout.setAnchoredPosition(centre);
        return object;
    }
    dw::Image& image(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                     std::string sprite = {}) {
        dw::SceneObject& object = rect(name, parent, centre, size);
        auto& picture = object.addComponent<dw::Image>();
        // Without art an image is a plain shape: shade it like a panel rather than glare white.
        if (sprite.empty()) picture.setColour(m_look.panel);
        picture.setSprite(std::move(sprite));
        return picture;
    }
    dw::Text& text(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                   std::string value = {}) {
        dw::SceneObject& object = rect(name, parent, centre, size);
        auto& label = object.addComponent<dw::Text>();
        label.setText(std::move(value));
        label.setColour(m_look.text);
        label.setCatchesHits(false);
        return label;
    }
    dw::Button& button(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                       Action action) {
        dw::Image& face = image(name, parent, centre, size, kButtonArt);
        face.setColour(m_look.buttonFace);
        auto& pressable = face.object().addComponent<dw::Button>();
        dw::Ref<Controller> controller = m_controller;
        pressable.onClick.subscribe([controller, action] {
            if (Controller* target = controller.get()) action(*target);
        });
        return pressable;
    }
    // A caption across a button's face, after the button's own children.
    dw::Text& label(dw::Button& button, std::string caption) {
        auto* area = button.object().getComponent<dw::LayoutRect>();
        const glm::vec2 size = area ? area->size() : glm::vec2(100.0f, 40.0f);
        dw::Text& written = text("Label", button.object(), {0.0f, 0.0f}, size, std::move(caption));
        written.setAlignment(dw::Alignment::MiddleCenter);
        written.setColour(m_look.buttonInk);
        return written;
    }
    // The bar that shows a slider's value across its track. Given the names of its whole-number
    // states, it says which one it is in; given two, it becomes a switch that flips on a press.
    dw::Image& showValue(dw::Slider& slider, std::vector<std::string> states = {}) {
        auto* area = slider.object().getComponent<dw::LayoutRect>();
        const glm::vec2 size = area ? area->size() : glm::vec2(100.0f, 26.0f);
        dw::Image& bar = image("Fill", slider.object(), {0.0f, 0.0f}, size);
        bar.setColour(m_look.buttonFace);
        bar.setFillMethod(dw::FillMethod::Horizontal);
        bar.setFillAmount(slider.normalizedValue());
        bar.setCatchesHits(false);
        auto& fill = slider.object().addComponent<SliderFill>();
        fill.slider = &slider;
        fill.bar = &bar;
        if (!states.empty()) {
            slider.setSwitch(states.size() == 2);
            dw::Text& said = text("State", slider.object(), {0.0f, 0.0f}, size);
            said.setAlignment(dw::Alignment::MiddleCenter);
            said.setFontSize(15);
            fill.words = &said;
            fill.states = std::move(states);
            fill.inkOnBar = m_look.buttonInk;
            fill.inkOnTrack = m_look.text;
        }
        return bar;
    }
    dw::SceneObject& hidden(dw::SceneObject& object) {
        object.setActive(false);
        return object;
    }

protected:
    const dw::Ref<Controller>& controller() const { return m_controller; }

private:
    dw::World& m_world;
    dw::Ref<Controller> m_controller;
    CanvasLook m_look;
};

} // namespace scenes
