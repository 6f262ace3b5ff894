/*
 * Shows pushed hit points as a text and bars and writes them to the slot's preferences.
 * onHealthChanged() takes the value and HealthUpdate() does the work, skipping a value equal to
 * the last one handled.
 */
#include "world/health_text.h"

#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/prefs/preference_store.h"
#include "world/readout_text.h"

namespace {
constexpr float kFullHealth = 100.0f;
constexpr float kNeverShown = -512.0f;
} // namespace

void HealthText::onCreate() {
    guiTextComponent = object().getComponent<dw::Text>();
    if (dw::Text* text = guiTextComponent.get()) {
        text->setColour(textColor);
    } else {
        dw::log::error("HealthText on '{}' has no Text on its object; only the bars and the slot will follow health",
                       object().name());
    }
    oldHealthGui = kNeverShown;
}

void HealthText::onHealthChanged(float hitPoints) {
    healthGui = hitPoints;
    HealthUpdate();
}

void HealthText::HealthUpdate() {
    if (healthGui == oldHealthGui) return;
    if (healthGui > kFullHealth) {
        // The limited value is also the one remembered: a push of 120 is shown and stored as 100,
        // and a push of 100 after it is skipped.
        healthGui = kFullHealth;
    } else if (healthGui < 0.0f && !showNegativeHP) {
        if (dw::Text* text = guiTextComponent.get()) text->setText("0");
        setBars(0.0f);
        // A slot reloaded after death starts with full health.
        dw::prefs().setFloat(persistence::slotKey("Health"), kFullHealth);
        // The negative value itself is remembered, so the same one pushed again does not write the
        // slot a second time.
        oldHealthGui = healthGui;
        return;
    }
    if (dw::Text* text = guiTextComponent.get()) text->setText(world::percentText(healthGui));
    dw::prefs().setFloat(persistence::slotKey("Health"), healthGui);
    // The bars take a share of full health: 45 points fill them to 0.45.
    setBars(healthGui / kFullHealth);
    oldHealthGui = healthGui;
}

void HealthText::setBars(float fill) {
    if (dw::Image* bar = HealthBar.get()) bar->setFillAmount(fill);
    if (dw::Image* bar = HealthBar2.get()) bar->setFillAmount(fill);
}
