#pragma once

#include <limits>
#include <memory>

#include "platform/engine/component.h"
#include "platform/kits/fps/character_motor.h"
#include "platform/kits/fps/move_input.h"
#include "platform/kits/fps/vitals_listener.h"

namespace dw::fps {

// Walks, sprints, jumps and swims the player's body from its controls, turns it with the look
// movement and keeps the stamina that sprinting and hard work cost.
//
// Stamina is the bar's fill, 0..1. Sprinting drains sprintCost per second and only happens while
// stamina is above 0 and the player is on the ground and moving; any other time it recovers
// staminaRecovery per second. A player who sprints the bar empty is winded and cannot sprint
// again until it is back at sprintRestart. With the defaults a full bar lasts about 6.7 s of
// sprinting, refills in 10 s, and sprinting resumes 2.5 s after running out.
//
// Swimming: when the body is more than swimDepth below waterLevel it floats up to that depth,
// moves at swimSpeed and neither falls, jumps nor sprints. Without water (the default level is
// the lowest float) the player never swims.
class Walker : public Component {
public:
    float walkSpeed = 4.0f;
    float sprintSpeed = 7.0f;
    float swimSpeed = 2.5f;
    float jumpSpeed = 5.0f;
    float gravity = 9.81f;
    float waterLevel = std::numeric_limits<float>::lowest();
    float swimDepth = 1.2f;
    float floatSpeed = 1.0f;
    float sprintCost = 0.15f;
    float staminaRecovery = 0.1f;
    float sprintRestart = 0.25f;
    float turnDegreesPerLook = 0.2f;
    float minimumPitch = -80.0f;
    float maximumPitch = 80.0f;

    // The controls and the motor; the walker owns both. Without a motor the body moves over
    // flat ground at height 0; without controls it stands still (and still falls and floats).
    template <class T, class... Args>
    T& useInput(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& input = *owned;
        m_input = std::move(owned);
        return input;
    }
    template <class T, class... Args>
    T& useMotor(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& motor = *owned;
        m_motor = std::move(owned);
        return motor;
    }

    float stamina() const { return m_stamina; }
    bool hasStamina() const { return m_stamina > 0.0f; }
    // Lowers stamina by amount while it is above 0, never below 0, and updates the bar.
    void reduceStamina(float amount);

    bool isGrounded() const { return m_grounded; }
    bool isSwimming() const { return m_swimming; }
    bool isSprinting() const { return m_sprinting; }
    // Up and down tilt of the view in degrees (positive looks up); the camera rig reads it.
    float pitch() const { return m_pitch; }

    // The stamina bar. A bar that joins is told the current fill at once.
    template <class T>
    void addListener(T& bar) {
        m_listeners.add(bar);
        bar.onStaminaChanged(m_stamina);
    }

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void setStamina(float value);

    std::unique_ptr<InputSource> m_input;
    std::unique_ptr<CharacterMotor> m_motor;
    float m_stamina = 1.0f;
    float m_verticalSpeed = 0.0f;
    float m_pitch = 0.0f;
    bool m_grounded = false;
    bool m_swimming = false;
    bool m_sprinting = false;
    bool m_winded = false;
    VitalsListeners m_listeners;
};

} // namespace dw::fps
