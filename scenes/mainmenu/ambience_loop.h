#pragma once

#include "platform/audio/sound_source.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"

namespace scenes::mainmenu_parts {

// Plays its object's looping sound while the object is shown: the menu shows and hides the
// bird ambience with the music setting.
class AmbienceLoop : public dw::Component {
protected:
    void onEnable() override {
        if (auto* source = object().getComponent<dw::SoundSource>()) source->play();
    }
};

} // namespace scenes::mainmenu_parts
