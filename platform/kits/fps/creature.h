#pragma once

#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/kits/fps/character_motor.h"

namespace dw {
class SceneObject;
}

namespace dw::fps {

enum class CreatureTemper {
    Prey,      // wanders and flees from the player
    Predator,  // wanders, chases the player and bites
};

enum class CreatureState { Resting, Wandering, Fleeing, Chasing, Dead };

// An animal of the island. It moves kinematically over the ground height, turning to face where
// it goes; its random choices come from the world's random numbers, so a seed repeats a run.
//
// Both tempers rest, then walk to a random point within wanderRadius of home. Prey inside
// senseRange of the player runs straight away from it; a predator runs at it and, within
// biteRange, bites once every biteCooldown seconds for biteDamage hit points. Either gives up
// once the player is beyond 1.5 x senseRange, and a hit makes it flee or chase for provokedTime
// seconds wherever the player is. Predators leave a dead player alone.
//
// A creature with a runEndurance above 0 tires: after that many seconds of running (fleeing or
// chasing) it is winded and can only walk until windedTime seconds have passed; then it may run
// again for the full endurance. 0 runs for ever.
//
// Death comes once, from the damage that takes hit points to 0 or below: `died` is raised with the
// object's name (one report per animal; hits on a dead animal do nothing), the animal stops, and
// its body is hidden vanishDelay seconds later (never when vanishDelay is below 0).
class Creature : public Component {
public:
    CreatureTemper temper = CreatureTemper::Prey;
    float maximumHitPoints = 50.0f;
    float walkSpeed = 1.5f;
    float runSpeed = 5.0f;
    float senseRange = 12.0f;
    float biteRange = 1.8f;
    float biteDamage = 10.0f;
    float biteCooldown = 1.5f;
    float wanderRadius = 10.0f;
    float minimumRest = 1.0f;
    float maximumRest = 4.0f;
    float provokedTime = 5.0f;
    float vanishDelay = 10.0f;
    float runEndurance = 0.0f;
    float windedTime = 3.0f;

    // Ground height under the animal; flat at 0 when unset.
    HeightQuery ground;
    // Where the animal may set foot (land, not the sea); everywhere when unset. A step it may not
    // take is turned aside along the edge, or not taken.
    std::function<bool(float x, float z)> walkable;
    // The player it flees from or chases: unless set, the shown object tagged "Player", looked for
    // when play starts and then once a second until one is found.
    Ref<SceneObject> player;

    float hitPoints() const { return m_hitPoints; }
    bool isDead() const { return m_state == CreatureState::Dead; }
    CreatureState state() const { return m_state; }
    const glm::vec3& home() const { return m_home; }

    bool isWinded() const { return m_windedLeft > 0.0f; }

    // Lowers hit points by amount (a positive amount; others and a dead animal: nothing) and
    // returns true exactly when this damage killed it.
    bool takeDamage(float amount);

    // Brings the animal back at a new home on the ground at (x, z): full hit points, rested,
    // shown, and once more able to die and report it.
    void revive(float x, float z);

    Event<const std::string&> died;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    void rest();
    void pickWanderTarget();
    // True when it moved (or was there); false when no way towards the target could be walked.
    bool moveTowards(const glm::vec3& flatTarget, float speed, float dt);
    void bite();
    // The speed of a run this frame: runSpeed while endurance lasts, walkSpeed while winded.
    float runPace(float dt);
    // Walking or resting: the winded time runs out and a rested animal has its full endurance.
    void recover(float dt);
    float groundAt(float x, float z) const { return ground ? ground(x, z) : 0.0f; }

    float m_hitPoints = 50.0f;
    CreatureState m_state = CreatureState::Resting;
    glm::vec3 m_home{0.0f};
    glm::vec3 m_wanderTarget{0.0f};
    bool m_provoked = false;
    float m_runLeft = 0.0f;     // seconds of running before the animal is winded
    float m_windedLeft = 0.0f;  // seconds until it may run again
};

} // namespace dw::fps
