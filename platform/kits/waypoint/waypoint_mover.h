#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace dw::waypoint {

// Carries its object along a path of world points at a steady speed, in game time (so it waits
// while the time scale is 0), turning it about the vertical axis to face where it is going. The
// object starts from wherever it stands and heads for the first point; at the last point it halts
// and raises arrived, unless the path loops. stop() halts it where it is, for good unless resume()
// is called.
class WaypointMover : public Component {
public:
    std::vector<glm::vec3> points;
    float speed = 5.0f;                 // metres per second
    float turnDegreesPerSecond = 90.0f;  // 0 or less: face each new heading at once
    bool loop = false;
    float startDelay = 0.0f;             // seconds of game time before it sets off

    Event<> arrived;

    void stop() { m_stopped = true; }
    void resume() { m_stopped = false; }
    bool isStopped() const { return m_stopped; }
    // Still under way: neither stopped nor at the end of a path that does not loop.
    bool isMoving() const { return !m_stopped && !m_arrived && !points.empty(); }
    bool hasArrived() const { return m_arrived; }
    // The point it is heading for (points.size() once it has arrived).
    std::size_t nextPoint() const { return m_next; }

protected:
    void onUpdate() override;

private:
    void turnToward(const glm::vec3& heading, float dt);

    float m_waited = 0.0f;
    std::size_t m_next = 0;
    bool m_stopped = false;
    bool m_arrived = false;
};

} // namespace dw::waypoint
