/*
 * Each late update matches the key caps to the device in use: touch hides them, otherwise sprite
 * and label are worked out afresh from the current bindings and written where they differ.
 */
#include "frontend/hud/key_hints.h"

#include "frontend/hud/key_labels.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/input_state.h"
#include "platform/ui/text.h"

namespace frontend::hud {

void KeyHints::onLateUpdate() {
    const bool touch = dw::InputState::of(world()).device() == dw::InputDevice::Touch;
    for (const Hint& hint : hints) {
        dw::Image* cap = hint.cap.get();
        if (!cap) continue;
        // True only when the cap is in the wrong state, since it should be active exactly when
        // touch is false.
        if (cap->object().activeSelf() == touch) cap->object().setActive(!touch);
        if (touch) continue;
        const std::string sprite = keyCapSprite(world(), hint.gameKey);
        if (cap->sprite() != sprite) cap->setSprite(sprite);
        if (dw::Text* label = hint.label.get()) {
            const std::string words = keyLabel(world(), hint.gameKey);
            if (label->text() != words) label->setText(words);
            label->setColour(sprite == "Hud/KeyCap" ? dw::Colour{0.18f, 0.13f, 0.08f, 1.0f} : dw::Colour{1.0f, 1.0f, 1.0f, 1.0f});
        }
    }
}

} // namespace frontend::hud
