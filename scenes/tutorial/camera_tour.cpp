/*
 * Adds up game time and turns the total into a position. The position depends on that total and
 * the public settings alone, so positionAt can be asked for a time without moving the tour.
 */
#include "scenes/tutorial/camera_tour.h"

#include <glm/common.hpp>

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace scenes {

glm::vec3 CameraTour::positionAt(float elapsed) const {
    if (stops.empty()) {
        return glm::vec3(0.0f);
    }
    float start = leadIn;
    if (elapsed < start) {
        return stops.front().position;
    }
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // The last stop takes in whatever time is left, so the tour rests there.
        if (elapsed < start + stops[i].seconds || i + 1 == stops.size()) {
            const glm::vec3& from = stops[i == 0 ? 0 : i - 1].position;
            // With moveSeconds at 0.6, 0.3 seconds into a hold gives a share of 0.5, halfway; from
            // 0.6 on it stays at 1. A moveSeconds of zero jumps straight to the stop. The first
            // stop moves from itself, so it stands still.
            const float share = moveSeconds > 0.0f ? std::clamp((elapsed - start) / moveSeconds, 0.0f, 1.0f) : 1.0f;
            return glm::mix(from, stops[i].position, glm::smoothstep(0.0f, 1.0f, share));
        }
        start += stops[i].seconds;
    }
    return stops.back().position;
}

void CameraTour::onUpdate() {
    m_elapsed += world().time().deltaTime;
    object().setPosition(positionAt(m_elapsed));
}

} // namespace scenes
