/*
 * Passes pushed hunger points on to up to three texts and the slot, through showFullness(),
 * whenever the value differs from the last one shown.
 */
#include "world/hunger_text.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "world/readout_text.h"

void HungerText::onCreate() {
    uiTextComponent = object().getComponent<dw::Text>();
    if (dw::Text* text = uiTextComponent.get()) {
        text->setColour(textColor);
    } else {
        dw::log::error("HungerText on '{}' has no Text on its object; only the other readouts will show hunger",
                       object().name());
    }
    oldHungerGui = -512.0f;
}

void HungerText::onHungerChanged(float hungerPoints) {
    hungerGui = hungerPoints;
    HungerUpdate();
}

void HungerText::HungerUpdate() {
    // Both fields hold hunger, not fullness: 30 points pushed are compared as 30 but read as 70.
    if (hungerGui == oldHungerGui) return;
    world::showFullness(hungerGui, {&uiTextComponent, &HungerInv, &HungerInv2}, "Hunger");
    oldHungerGui = hungerGui;
}
