/*
 * Passes the player's thirst points on to up to three texts, and only when the value differs from
 * the last one shown.
 */
#include "world/thirst_text.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "world/readout_text.h"

void ThirstText::onCreate() {
    uiTextComponent = object().getComponent<dw::Text>();
    if (dw::Text* text = uiTextComponent.get()) {
        text->setColour(textColor);
    } else {
        dw::log::error("ThirstText on '{}' has no Text on its object; only the other readouts will show thirst",
                       object().name());
    }
    // Lies outside the 0 to 100 range, so the first value pushed is shown, even 0.
    oldThirstGui = -512.0f;
}

void ThirstText::onThirstChanged(float thirstPoints) {
    thirstGui = thirstPoints;
    UpdateThirst();
}

void ThirstText::UpdateThirst() {
    if (thirstGui == oldThirstGui) return;
    world::showFullness(thirstGui, {&uiTextComponent, &ThirstInv, &ThirstInv2}, "Thirst");
    oldThirstGui = thirstGui;
}
