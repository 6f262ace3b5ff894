#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace scenes::mainmenu_parts {

// Shows a slider's value as a bar over its track, however the value was set (the menu sets its
// sliders quietly when it opens).
class SliderFill : public dw::Component {
public:
    dw::Ref<dw::Slider> slider;
    dw::Ref<dw::Image> bar;

protected:
    void onLateUpdate() override {
        dw::Slider* source = slider.get();
        dw::Image* shown = bar.get();
        if (source && shown) shown->setFillAmount(source->normalizedValue());
    }
};

} // namespace scenes::mainmenu_parts
