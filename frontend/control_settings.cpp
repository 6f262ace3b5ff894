/*
 * Carries the look, view and caption settings between the preference store and a running world.
 * load() brings what it reads into range, store() writes the members as they stand, and apply()
 * hands them to the input state and the tagged cameras. Subtitles are loaded and stored here, but
 * apply() leaves them alone.
 */
#include "frontend/control_settings.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/prefs/preference_store.h"
#include "platform/render/camera_component.h"
#include "platform/ui/input_state.h"

namespace frontend {
namespace {

// NaN fails both comparisons in std::clamp and would come through it unchanged, so values that are
// not finite take the fallback. A stored sensitivity of 5 becomes 3.
float within(float value, float low, float high, float fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

} // namespace

ControlSettings ControlSettings::load() {
    const dw::PreferenceStore& store = dw::prefs();
    ControlSettings s;
    // The member still holds its default while the arguments are evaluated, so it serves as both
    // the missing-key value and the fallback.
    s.sensitivity = within(store.getFloat("LookSensitivity", s.sensitivity), kMinSensitivity, kMaxSensitivity, s.sensitivity);
    s.invertY = store.getInt("InvertLook", 0) == 1;
    s.fieldOfView = within(store.getFloat("FieldOfView", s.fieldOfView), kMinFieldOfView, kMaxFieldOfView, s.fieldOfView);
    s.subtitles = store.getInt("Subtitles", 0) == 1;
    return s;
}

void ControlSettings::store() const {
    dw::PreferenceStore& store = dw::prefs();
    store.setFloat("LookSensitivity", sensitivity);
    store.setInt("InvertLook", invertY ? 1 : 0);
    store.setFloat("FieldOfView", fieldOfView);
    store.setInt("Subtitles", subtitles ? 1 : 0);
}

void ControlSettings::apply(dw::World& world) const {
    dw::InputState::of(world).setLookSettings({sensitivity, invertY});
    // Found hidden or not yet started too: a scene applies the settings while it is built.
    for (dw::CameraComponent* camera : world.findComponents<dw::CameraComponent>(true)) {
        if (camera->object().compareTag("MainCamera")) camera->fieldOfView = fieldOfView;
    }
}

} // namespace frontend
