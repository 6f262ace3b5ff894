#include "platform/kits/waypoint/waypoint_mover.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace dw::waypoint {
namespace {
constexpr float kArrivalDistance = 1e-4f;
constexpr float kFullTurn = 360.0f;

float yawOf(const glm::quat& rotation) {
    const glm::vec3 ahead = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(ahead.x, ahead.z));
}
} // namespace

void WaypointMover::onUpdate() {
    if (!isMoving()) return;
    const float dt = world().time().deltaTime;
    if (dt <= 0.0f || speed <= 0.0f) return;
    if (m_waited < startDelay) {
        // The frame that ends the wait is spent waiting too: the object sets off on the next one.
        m_waited += dt;
        return;
    }

    SceneObject& self = object();
    glm::vec3 position = self.position();
    float budget = speed * dt;
    if (loop) {
        // Whole laps end where they began: only the remainder moves the object.
        float lap = 0.0f;
        for (std::size_t i = 0; i < points.size(); ++i) lap += glm::distance(points[i], points[(i + 1) % points.size()]);
        if (lap <= kArrivalDistance) {
            self.setPosition(points.front());
            return;
        }
        budget = std::fmod(budget, lap);
    }
    glm::vec3 heading(0.0f);
    // A short frame may pass several close points; the distance left over carries on to the next.
    while (budget > 0.0f && m_next < points.size()) {
        const glm::vec3 toNext = points[m_next] - position;
        const float distance = glm::length(toNext);
        if (distance > kArrivalDistance) heading = toNext / distance;
        if (distance > budget) {
            position += heading * budget;
            budget = 0.0f;
            break;
        }
        position = points[m_next];
        budget -= distance;
        ++m_next;
        if (m_next == points.size() && loop) m_next = 0;
    }
    self.setPosition(position);
    if (glm::length(glm::vec2(heading.x, heading.z)) > kArrivalDistance) turnToward(heading, dt);
    if (m_next >= points.size()) {
        m_arrived = true;
        arrived.raise();
    }
}

void WaypointMover::turnToward(const glm::vec3& heading, float dt) {
    SceneObject& self = object();
    const float wanted = glm::degrees(std::atan2(heading.x, heading.z));
    float yaw = wanted;
    if (turnDegreesPerSecond > 0.0f) {
        const float current = yawOf(self.rotation());
        // The shorter way round, whichever side the new heading lies.
        float change = std::fmod(wanted - current + kFullTurn * 1.5f, kFullTurn) - kFullTurn * 0.5f;
        const float most = turnDegreesPerSecond * dt;
        change = std::clamp(change, -most, most);
        yaw = current + change;
    }
    self.setRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
}

} // namespace dw::waypoint
