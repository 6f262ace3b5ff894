/*
 * Builds a whole-number slider whose positions are indices into DisplaySettings::kRenderScales and
 * passes each change to a RenderScaleChoice on the same object. The names on the track are made
 * from that table in the same order, so a position and its name agree.
 */
#pragma once

#include <string>
#include <vector>

#include "frontend/display_settings.h"
#include "scenes/common/canvas_maker.h"

namespace scenes {

// The render-scale setting as the menus offer it: a track with the choices, named on it.
template <class Controller>
dw::Slider& renderScaleControl(CanvasMaker<Controller>& make, dw::SceneObject& parent, glm::vec2 centre, glm::vec2 size,
                               dw::Colour track) {
    dw::Image& face = make.image("RenderScale", parent, centre, size);
    face.setColour(track);
    auto& slider = face.object().addComponent<dw::Slider>();
    slider.setRange(0.0f, static_cast<float>(frontend::DisplaySettings::kRenderScales.size() - 1));
    slider.setWholeNumbers(true);
    auto& choice = face.object().addComponent<frontend::RenderScaleChoice>();
    choice.slider = &slider;
    const dw::Ref<frontend::RenderScaleChoice> owner = &choice;
    slider.onValueChanged.subscribe([owner](float) {
        if (frontend::RenderScaleChoice* c = owner.get()) c->changed();
    });
    std::vector<std::string> names;
    for (float scale : frontend::DisplaySettings::kRenderScales) {
        // Adding 0.5 before the cast rounds to the nearest percent: 66.99 becomes 67.49 and is cut
        // to 67, not 66.
        names.push_back(std::to_string(static_cast<int>(scale * 100.0f + 0.5f)) + " %");
    }
    make.showValue(slider, std::move(names));
    return slider;
}

} // namespace scenes
