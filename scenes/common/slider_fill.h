#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace scenes {

// Shows a slider's value as a bar over its track, however the value was set (menus set their
// sliders quietly when they open). A switch can also name its state in words across the bar,
// drawn in the ink that reads on the part of the bar below them.
class SliderFill : public dw::Component {
public:
    dw::Ref<dw::Slider> slider;
    dw::Ref<dw::Image> bar;
    dw::Ref<dw::Text> words;
    std::vector<std::string> states;  // one per whole value from the minimum up
    dw::Colour inkOnBar{};
    dw::Colour inkOnTrack{};

protected:
    void onLateUpdate() override {
        dw::Slider* source = slider.get();
        if (!source) return;
        const float share = source->normalizedValue();
        if (dw::Image* shown = bar.get()) shown->setFillAmount(share);
        dw::Text* said = words.get();
        if (!said || states.empty()) return;
        const auto state = static_cast<std::size_t>(std::lround(std::fmax(source->value() - source->minValue(), 0.0f)));
        said->setText(states[std::min(state, states.size() - 1)]);
        said->setColour(share >= 0.5f ? inkOnBar : inkOnTrack);
    }
};

} // namespace scenes
