#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/component.h"

namespace dw::fps {

// A sphere that the player's weapons can hit, for scenes without physics colliders. The hit
// reports carry the tag of the object this sits on.
class HitVolume : public Component {
public:
    float radius = 0.5f;
    glm::vec3 centerOffset{0.0f};  // from the object's position, in world axes

    glm::vec3 center() const;
};

} // namespace dw::fps
