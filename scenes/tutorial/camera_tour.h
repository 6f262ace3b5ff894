#pragma once

#include <glm/vec3.hpp>

#include <vector>

#include "platform/engine/component.h"

namespace scenes {

// Glides its object from stop to stop: it waits leadIn seconds at the first stop, then holds each
// stop for its time, taking the first moveSeconds of each hold to ease over from the stop before.
// The tutorial scene's camera uses it to face each resource while its caption is up.
class CameraTour : public dw::Component {
public:
    struct Stop {
        glm::vec3 position{0.0f};
        float seconds = 0.0f;
    };
    std::vector<Stop> stops;
    float leadIn = 0.0f;
    float moveSeconds = 0.6f;

    // Where the tour is after elapsed seconds of game time.
    glm::vec3 positionAt(float elapsed) const;

protected:
    void onUpdate() override;

private:
    float m_elapsed = 0.0f;
};

} // namespace scenes
