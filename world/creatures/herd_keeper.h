#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/random.h"
#include "platform/engine/ref.h"

namespace dw {
class SceneObject;
namespace fps {
class Creature;
}
} // namespace dw

namespace world {

// Keeps the island's herds alive within one visit: an animal whose body has vanished comes back
// returnDelay seconds later at a new spot of its herd's band, at least returnDistance from the
// player and outside the player's view, so a hunt never runs out of game and no one sees an
// animal appear. Game time: nothing returns while the game is paused.
class HerdKeeper : public dw::Component {
public:
    float returnDelay = 20.0f;
    float returnDistance = 35.0f;
    // Draws one candidate spot (x, z) of the herd's band; false when the draw fell on ground the
    // herd does not live on. Set by the scene, which knows the island.
    std::function<bool(std::size_t herd, dw::Random& random, glm::vec2& spot)> drawSpot;
    // The player, looked for by its tag when unset.
    dw::Ref<dw::SceneObject> player;

    void add(dw::fps::Creature& creature, std::size_t herd);
    std::size_t size() const { return m_members.size(); }

    // One round of tending (run once a second); public for the scene's own checks.
    void tend(float elapsed);

protected:
    void onStart() override;

private:
    struct Member {
        dw::Ref<dw::fps::Creature> creature;
        std::size_t herd = 0;
        float goneFor = 0.0f;  // seconds since the body vanished
    };
    bool outOfSight(const glm::vec2& spot) const;

    std::vector<Member> m_members;
};

} // namespace world
