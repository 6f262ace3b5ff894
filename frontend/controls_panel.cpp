/*
 * Keeps the settings controls and the list of bindings in step with what is stored and in use.
 * Opening the panel fills the controls from the store, and changed() goes the other way, from the
 * controls to the store and the world. Rebinding runs over several frames: rebind() notes the
 * action in m_waiting and starts a capture, onLateUpdate() polls through takeBinding() until the
 * capture ends, and showBindings() rewrites the rows after each step. An empty m_waiting means
 * that no action is waiting.
 */
#include "frontend/controls_panel.h"

#include <cmath>
#include <cstdio>

#include "frontend/control_settings.h"
#include "frontend/key_bindings_file.h"
#include "frontend/key_names.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/input_state.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace frontend {

void ControlsPanel::onEnable() {
    const ControlSettings stored = ControlSettings::load();
    if (dw::Slider* s = sensitivity.get()) {
        s->setRange(ControlSettings::kMinSensitivity, ControlSettings::kMaxSensitivity);
        // Set without notifying, so filling in the controls does not count as a change made by the
        // player.
        s->setValueWithoutNotify(stored.sensitivity);
    }
    if (dw::Slider* s = fieldOfView.get()) {
        s->setRange(ControlSettings::kMinFieldOfView, ControlSettings::kMaxFieldOfView);
        s->setWholeNumbers(true);
        s->setValueWithoutNotify(stored.fieldOfView);
    }
    if (dw::Toggle* t = invertY.get()) t->setIsOnWithoutNotify(stored.invertY);
    if (dw::Toggle* t = subtitles.get()) t->setIsOnWithoutNotify(stored.subtitles);
    m_waiting.clear();
    showBindings();
}

void ControlsPanel::onDisable() {
    // Closed while waiting: the next key is the player's again.
    if (!m_waiting.empty()) {
        dw::InputState::of(world()).captureNext();
        dw::InputState::of(world()).takeCaptured();
        m_waiting.clear();
    }
}

// An unknown or fixed action is ignored and leaves a wait already running as it is. Calling this
// for a second action during a wait moves the wait to that action.
void ControlsPanel::rebind(const std::string& action) {
    const dw::KeyBinding* binding = dw::InputState::of(world()).bindings().find(action);
    if (!binding || binding->fixed) return;
    m_waiting = action;
    dw::InputState::of(world()).captureNext();
    showBindings();
}

void ControlsPanel::restoreDefaults() {
    dw::InputState& input = dw::InputState::of(world());
    dw::KeyBindings defaults = defaultBindings(world().resources());
    if (const auto& folder = settingsFolderInUse()) savePlayerBindings(defaults, defaults, *folder);
    // Moved only now, because saving above still reads the defaults.
    input.setBindings(std::move(defaults));
    m_waiting.clear();
    showBindings();
}

// Does nothing until a capture started by rebind() has finished, so it can be called each frame.
void ControlsPanel::takeBinding() {
    dw::InputState& input = dw::InputState::of(world());
    if (m_waiting.empty() || input.capturing()) return;
    const std::optional<dw::InputState::Captured> got = input.takeCaptured();
    // The wait is over whatever the capture brought, so the name is taken out and m_waiting
    // cleared before the result is examined. A cancelled or refused key then still returns the row
    // to its old label.
    const std::string action = std::move(m_waiting);
    m_waiting.clear();
    if (got && !got->cancelled) {
        // Edited as a copy: if setKey() or setPad() refuses the name, the bindings in use stay
        // untouched.
        dw::KeyBindings changed = input.bindings();
        const bool set = got->pad ? changed.setPad(action, got->name) : changed.setKey(action, got->name);
        if (set) {
            input.setBindings(changed);
            if (const auto& folder = settingsFolderInUse()) {
                savePlayerBindings(changed, defaultBindings(world().resources()), *folder);
            } else {
                dw::log::error("controls: no settings folder; the new binding lasts for this run only");
            }
        }
    }
    showBindings();
}

void ControlsPanel::showBindings() {
    const dw::KeyBindings& bindings = dw::InputState::of(world()).bindings();
    std::string warning;
    for (const Row& row : rows) {
        const dw::KeyBinding* b = bindings.find(row.action);
        // The waiting row shows "press..." in both columns, since either a key or a pad button may
        // answer.
        const bool waiting = row.action == m_waiting;
        const bool keyClash = b && !bindings.keyConflicts(row.action).empty();
        const bool padClash = b && !bindings.padConflicts(row.action).empty();
        const dw::Colour ink{0.18f, 0.13f, 0.08f, 1.0f};
        const dw::Colour red{0.8f, 0.1f, 0.1f, 1.0f};
        if (dw::Text* key = row.key.get()) {
            key->setText(waiting ? "press..." : b && !b->key.empty() ? keyboardLabel(b->key) : "-");
            key->setColour(keyClash ? red : ink);
        }
        if (dw::Text* pad = row.pad.get()) {
            pad->setText(waiting ? "press..." : b && !b->pad.empty() ? padLabel(b->pad) : "-");
            pad->setColour(padClash ? red : ink);
        }
        // The single warning line goes to the first clashing row, and a key clash is named before
        // a pad clash in the same row. Later clashes show only by their red labels.
        if (warning.empty() && b && (keyClash || padClash)) {
            const std::vector<std::string> others = keyClash ? bindings.keyConflicts(row.action) : bindings.padConflicts(row.action);
            const dw::KeyBinding* other = bindings.find(others.front());
            // Falls back to the action's internal name when the other binding cannot be found.
            warning = (keyClash ? keyboardLabel(b->key) : padLabel(b->pad)) + " is both " + b->caption + " and " +
                      (other ? other->caption : others.front());
        }
    }
    if (dw::Text* line = conflicts.get()) line->setText(warning);
}

void ControlsPanel::changed() {
    // Starts from the stored settings so that a control missing from the panel keeps its stored
    // value instead of being reset to the default.
    ControlSettings settings = ControlSettings::load();
    if (const dw::Slider* s = sensitivity.get()) settings.sensitivity = s->value();
    if (const dw::Slider* s = fieldOfView.get()) settings.fieldOfView = s->value();
    if (const dw::Toggle* t = invertY.get()) settings.invertY = t->isOn();
    if (const dw::Toggle* t = subtitles.get()) settings.subtitles = t->isOn();
    settings.store();
    settings.apply(world());
}

// Refreshes the readouts from the sliders each frame, so they also follow values set without
// notifying.
void ControlsPanel::onLateUpdate() {
    takeBinding();
    char value[32];
    if (const dw::Slider* s = sensitivity.get()) {
        std::snprintf(value, sizeof value, "%.1f\u00d7", static_cast<double>(s->value()));
        if (dw::Text* t = sensitivityValue.get()) t->setText(value);
        if (dw::Image* bar = sensitivityBar.get()) bar->setFillAmount(s->normalizedValue());
    }
    if (const dw::Slider* s = fieldOfView.get()) {
        // Rounded rather than cut off, so 64.9 reads as 65 and not 64.
        std::snprintf(value, sizeof value, "%d\u00b0", static_cast<int>(std::lround(s->value())));
        if (dw::Text* t = fieldOfViewValue.get()) t->setText(value);
        if (dw::Image* bar = fieldOfViewBar.get()) bar->setFillAmount(s->normalizedValue());
    }
}

} // namespace frontend
