#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class Image;
class Slider;
class Text;
class Toggle;
} // namespace dw

namespace frontend {

// The Controls settings panel, in the main menu's settings and in the pause menu: mouse
// sensitivity, invert Y, field of view and subtitles. Opening it shows the stored settings; each
// change is stored and applied at once (ControlSettings).
class ControlsPanel : public dw::Component {
public:
    dw::Ref<dw::Slider> sensitivity;
    dw::Ref<dw::Slider> fieldOfView;
    dw::Ref<dw::Toggle> invertY;
    dw::Ref<dw::Toggle> subtitles;
    // What the sliders read as: "1.0×", "65°", and their bars.
    dw::Ref<dw::Text> sensitivityValue;
    dw::Ref<dw::Text> fieldOfViewValue;
    dw::Ref<dw::Image> sensitivityBar;
    dw::Ref<dw::Image> fieldOfViewBar;

    // Takes the controls' values, stores and applies them.
    void changed();

protected:
    void onEnable() override;
    void onLateUpdate() override;
};

} // namespace frontend
