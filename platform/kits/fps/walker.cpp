#include "platform/kits/fps/walker.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/world.h"

namespace dw::fps {

namespace {
constexpr float kSurfaceTolerance = 0.05f;  // world units above the float line
} // namespace

void Walker::reduceStamina(float amount) {
    if (m_stamina <= 0.0f || !(amount > 0.0f)) return;
    setStamina(m_stamina - amount);
}

void Walker::setStamina(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    if (clamped == m_stamina) return;
    m_stamina = clamped;
    m_listeners.pushStamina(m_stamina);
}

void Walker::onStart() {
    if (!m_motor) m_motor = std::make_unique<TerrainMotor>();
    m_listeners.pushStamina(m_stamina);
}

void Walker::onUpdate() {
    const float dt = world().time().deltaTime;
    if (dt <= 0.0f) return;
    SceneObject& body = object();
    const MoveInput in = m_input ? m_input->read() : MoveInput{};

    // Turning: the body takes the yaw, the view keeps the pitch for the camera. The axes are
    // left-handed, so a positive turn about +y swings +z (ahead) towards +x (right).
    if (in.look.x != 0.0f) {
        const float yaw = glm::radians(in.look.x * turnDegreesPerLook);
        body.setRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * body.rotation());
    }
    m_pitch = std::clamp(m_pitch + in.look.y * turnDegreesPerLook, minimumPitch, maximumPitch);

    glm::vec3 forward = body.forward();
    forward.y = 0.0f;
    forward = glm::length(forward) > 0.0f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    const glm::vec3 right(forward.z, 0.0f, -forward.x);
    glm::vec3 wish = forward * in.vertical + right * in.horizontal;
    const float wishLength = glm::length(wish);
    if (wishLength > 1.0f) wish /= wishLength;
    const bool moving = wishLength > 0.0f;

    const float floatLine = waterLevel - swimDepth;
    // A body resting on the float line still swims; it walks once the ground lifts it clear.
    m_swimming = body.position().y < floatLine + kSurfaceTolerance;
    if (m_stamina >= sprintRestart) m_winded = false;
    m_sprinting = !m_swimming && !m_winded && m_grounded && moving && in.sprint && hasStamina();

    float speed = walkSpeed;
    glm::vec3 step(0.0f);
    if (m_swimming) {
        speed = swimSpeed;
        m_verticalSpeed = 0.0f;
        step.y = std::min(floatLine - body.position().y, floatSpeed * dt);
    } else {
        if (m_sprinting) speed = sprintSpeed;
        if (m_grounded && in.jump) m_verticalSpeed = jumpSpeed;
        m_verticalSpeed -= gravity * dt;
        step.y = m_verticalSpeed * dt;
    }
    step += wish * speed * dt;

    m_grounded = m_motor->move(body, step);
    if (m_grounded && m_verticalSpeed < 0.0f) m_verticalSpeed = 0.0f;

    if (m_sprinting) {
        setStamina(m_stamina - sprintCost * dt);
        if (m_stamina <= 0.0f) m_winded = true;
    } else {
        setStamina(m_stamina + staminaRecovery * dt);
    }
}

} // namespace dw::fps
