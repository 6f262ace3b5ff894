/*
 * Brings dead animals back once their bodies are gone. The repeating call set up in onStart runs
 * tend, which times how long each dead animal's object has been inactive; after returnDelay it
 * draws spots until one suits the herd and outOfSight accepts it.
 */
#include "world/creatures/herd_keeper.h"

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/creature.h"

namespace world {

namespace {
constexpr float kTendEvery = 1.0f;
constexpr int kSpotTries = 100;
// The view of the player reaches this far either side of straight ahead (cos 75 degrees).
constexpr float kViewCos = 0.26f;
} // namespace

void HerdKeeper::add(dw::fps::Creature& creature, std::size_t herd) { m_members.push_back({&creature, herd, 0.0f}); }

void HerdKeeper::onStart() {
    scheduleRepeating("Tend", kTendEvery, kTendEvery, [this] { tend(kTendEvery); });
}

// Compares on the ground plane only, so height plays no part. With no player there is no one to
// see, and every spot passes.
bool HerdKeeper::outOfSight(const glm::vec2& spot) const {
    const dw::SceneObject* watcher = player.get();
    if (!watcher) return true;
    const glm::vec3 at = watcher->position();
    const glm::vec2 to = spot - glm::vec2(at.x, at.z);
    const float distance = glm::length(to);
    if (distance < returnDistance) return false;
    const glm::vec3 ahead = watcher->forward();
    const glm::vec2 look(ahead.x, ahead.z);
    // A view straight up or down has no ground direction, and normalizing it would divide by zero.
    if (glm::length(look) <= 0.0f) return true;
    // A spot 60 degrees off the view gives 0.5 and is refused; one at 90 degrees gives 0 and
    // passes.
    return glm::dot(glm::normalize(look), to / distance) < kViewCos;
}

void HerdKeeper::tend(float elapsed) {
    if (!player) player = dw::Ref<dw::SceneObject>(world().findWithTag("Player"));
    for (Member& member : m_members) {
        dw::fps::Creature* creature = member.creature.get();
        if (!creature || !creature->isDead() || creature->object().activeSelf()) {
            member.goneFor = 0.0f;
            continue;
        }
        member.goneFor += elapsed;
        if (member.goneFor < returnDelay || !drawSpot) continue;
        // When every try fails, goneFor is kept, so the next round draws again.
        for (int attempt = 0; attempt < kSpotTries; ++attempt) {
            glm::vec2 spot;
            if (!drawSpot(member.herd, world().random(), spot) || !outOfSight(spot)) continue;
            creature->revive(spot.x, spot.y);
            member.goneFor = 0.0f;
            break;
        }
    }
}

} // namespace world
