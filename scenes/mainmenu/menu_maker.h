#pragma once
// Element helpers of the main menu builder.

#include "frontend/main_menu/main_menu_controller.h"
#include "platform/ui/slider.h"
#include "scenes/common/canvas_maker.h"

#include <functional>
#include <string>

namespace scenes::mainmenu_parts {

// The menu's look: warm driftwood buttons on dark sea-blue panels.
inline constexpr dw::Colour kMenuBackdrop{0.06f, 0.2f, 0.3f, 1.0f};
inline constexpr dw::Colour kMenuPanel{0.08f, 0.12f, 0.18f, 1.0f};
inline constexpr dw::Colour kMenuText{0.97f, 0.95f, 0.88f, 1.0f};
inline constexpr dw::Colour kMenuInk{0.2f, 0.14f, 0.08f, 1.0f};
inline constexpr dw::Colour kMenuButton{0.93f, 0.84f, 0.66f, 1.0f};
inline constexpr dw::Colour kMenuTrack{0.3f, 0.36f, 0.42f, 1.0f};

using MenuAction = std::function<void(MainMenuControllerComponent&)>;

inline constexpr CanvasLook kMenuLook{kMenuPanel, kMenuText, kMenuButton, kMenuInk};

// The menu's texts are centred and set larger than the HUD's; its buttons carry their caption.
class MenuMaker : public CanvasMaker<MainMenuControllerComponent> {
public:
    MenuMaker(dw::World& world, MainMenuControllerComponent& controller) : CanvasMaker(world, controller, kMenuLook) {}

    // A dialog: a panel that starts hidden.
    dw::SceneObject& dialog(const std::string& name, dw::SceneObject& parent, glm::vec2 size) {
        dw::Image& panel = image(name, parent, {0.0f, 0.0f}, size, kPanelArt);
        panel.setColour(kMenuPanel);
        panel.setSliced(true);
        return hidden(panel.object());
    }
    dw::Text& text(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                   std::string value = {}, int fontSize = 22) {
        dw::Text& written = CanvasMaker::text(name, parent, centre, size, std::move(value));
        written.setFontSize(fontSize);
        written.setAlignment(dw::Alignment::MiddleCenter);
        return written;
    }
    dw::Button& button(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                       const std::string& caption, MenuAction action) {
        dw::Button& pressable = CanvasMaker::button(name, parent, centre, size, std::move(action));
        label(pressable, caption).setFontSize(22);
        return pressable;
    }
    // A slider over a track; action runs whenever its value changes.
    dw::Slider& slider(const std::string& name, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                       bool wholeNumbers, MenuAction action) {
        dw::Image& track = image(name, parent, centre, size);
        track.setColour(kMenuTrack);
        auto& control = track.object().addComponent<dw::Slider>();
        control.setWholeNumbers(wholeNumbers);
        dw::Ref<MainMenuControllerComponent> target = controller();
        control.onValueChanged.subscribe([target, action](float) {
            if (MainMenuControllerComponent* menu = target.get()) action(*menu);
        });
        return control;
    }
};

// The settings, spin, quit and loading dialogs, in that drawing order, on top of what is there.
void buildDialogs(MenuMaker& make, dw::SceneObject& canvas, MainMenuControllerComponent& c);

} // namespace scenes::mainmenu_parts
