#pragma once

namespace dw {
class World;
}

namespace frontend {

// The player's control settings, global keys of the preference store: "LookSensitivity" (float,
// 0.2 to 3, default 1), "InvertLook" (int, 1 = pushing forwards looks down), "FieldOfView" (float,
// degrees of the view's height, 50 to 100, default 65) and "Subtitles" (int, 1 = captions for
// the sounds). Read values outside their ranges are brought into them.
struct ControlSettings {
    static constexpr float kMinSensitivity = 0.2f;
    static constexpr float kMaxSensitivity = 3.0f;
    static constexpr float kMinFieldOfView = 50.0f;
    static constexpr float kMaxFieldOfView = 100.0f;

    float sensitivity = 1.0f;
    bool invertY = false;
    float fieldOfView = 65.0f;
    bool subtitles = false;

    static ControlSettings load();
    void store() const;
    // Mouse and stick look from now on, and the field of view of the world's main camera.
    void apply(dw::World& world) const;
};

} // namespace frontend
