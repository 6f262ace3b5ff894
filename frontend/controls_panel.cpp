#include "frontend/controls_panel.h"

#include <cmath>
#include <cstdio>

#include "frontend/control_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace frontend {

void ControlsPanel::onEnable() {
    const ControlSettings stored = ControlSettings::load();
    if (dw::Slider* s = sensitivity.get()) {
        s->setRange(ControlSettings::kMinSensitivity, ControlSettings::kMaxSensitivity);
        s->setValueWithoutNotify(stored.sensitivity);
    }
    if (dw::Slider* s = fieldOfView.get()) {
        s->setRange(ControlSettings::kMinFieldOfView, ControlSettings::kMaxFieldOfView);
        s->setWholeNumbers(true);
        s->setValueWithoutNotify(stored.fieldOfView);
    }
    if (dw::Toggle* t = invertY.get()) t->setIsOnWithoutNotify(stored.invertY);
    if (dw::Toggle* t = subtitles.get()) t->setIsOnWithoutNotify(stored.subtitles);
}

void ControlsPanel::changed() {
    ControlSettings settings = ControlSettings::load();
    if (const dw::Slider* s = sensitivity.get()) settings.sensitivity = s->value();
    if (const dw::Slider* s = fieldOfView.get()) settings.fieldOfView = s->value();
    if (const dw::Toggle* t = invertY.get()) settings.invertY = t->isOn();
    if (const dw::Toggle* t = subtitles.get()) settings.subtitles = t->isOn();
    settings.store();
    settings.apply(world());
}

void ControlsPanel::onLateUpdate() {
    char value[32];
    if (const dw::Slider* s = sensitivity.get()) {
        std::snprintf(value, sizeof value, "%.1f\u00d7", static_cast<double>(s->value()));
        if (dw::Text* t = sensitivityValue.get()) t->setText(value);
        if (dw::Image* bar = sensitivityBar.get()) bar->setFillAmount(s->normalizedValue());
    }
    if (const dw::Slider* s = fieldOfView.get()) {
        std::snprintf(value, sizeof value, "%d\u00b0", static_cast<int>(std::lround(s->value())));
        if (dw::Text* t = fieldOfViewValue.get()) t->setText(value);
        if (dw::Image* bar = fieldOfViewBar.get()) bar->setFillAmount(s->normalizedValue());
    }
}

} // namespace frontend
