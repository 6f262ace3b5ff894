/*
 * Runs an animal as a state machine stepped once per frame: onUpdate measures the flat distance to
 * the player, lets it decide on fleeing or chasing, then carries out the current state through
 * moveTowards. Resting turns into wandering through a delayed call named "Wander", so whatever
 * ends a rest early must cancel that call. Running and recovering share two timers, which runPace
 * spends and recover refills. Damage comes from outside through takeDamage, and a dead animal
 * skips its updates until revive.
 */
#include "platform/kits/fps/creature.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/world.h"
#include "platform/kits/fps/player_vitals.h"

namespace dw::fps {

namespace {

constexpr float kArrived = 0.1f;      // world units: close enough to a wander target
constexpr float kGiveUpFactor = 1.5f;  // of senseRange
constexpr float kLookAgain = 1.0f;     // seconds between searches for a player not yet shown

// Drops the height, so ranges and headings are measured on the ground plane and a player on a
// ledge overhead counts as near.
glm::vec3 flat(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

} // namespace

void Creature::onCreate() {
    m_hitPoints = maximumHitPoints;
    m_runLeft = runEndurance;
}

void Creature::onStart() {
    if (!player) player = Ref<SceneObject>(world().findWithTag("Player"));
    if (!player) {
        // The player may be shown later in the scene's start (it waits hidden on a fresh slot).
        scheduleRepeating("LookForPlayer", kLookAgain, kLookAgain, [this] {
            player = Ref<SceneObject>(world().findWithTag("Player"));
            if (player) cancelCall("LookForPlayer");
        });
    }
    glm::vec3 p = object().position();
    p.y = groundAt(p.x, p.z);
    object().setPosition(p);
    m_home = p;
    // An animal killed before its start must stay dead, and rest() would set it back to Resting.
    if (!isDead()) rest();
}

bool Creature::takeDamage(float amount) {
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
    if (isDead() || !(amount > 0.0f)) return false;
    m_hitPoints -= amount;
    if (m_hitPoints > 0.0f) {
        m_provoked = true;
        // Each hit restarts the calming: with provokedTime 5, a second hit at 3 s keeps the animal
        // provoked until 8 s.
        cancelCall("Calm");
        scheduleCall("Calm", provokedTime, [this] { m_provoked = false; });
        return false;
    }
    // Dead is set before the event is raised, so a listener that strikes again gets false and no
    // second report. A "Wander" call left pending would put the animal back into Wandering, and
    // the cancelling has to precede the scheduling of "Vanish" or it would remove that too.
    m_state = CreatureState::Dead;
    cancelAllCalls();
    if (vanishDelay >= 0.0f) {
        scheduleCall("Vanish", vanishDelay, [this] { object().setActive(false); });
    }
    // A copy: a listener may rename or destroy the animal.
    const std::string name = object().name();
    died.raise(name);
    return true;
}

void Creature::revive(float x, float z) {
    const glm::vec3 p{x, groundAt(x, z), z};
    object().setPosition(p);
    m_home = p;
    m_hitPoints = maximumHitPoints;
    m_runLeft = runEndurance;
    m_windedLeft = 0.0f;
    m_provoked = false;
    // Drops a pending "Vanish", which would hide the revived animal. rest() has to follow, since
    // its own call would be cancelled here.
    cancelAllCalls();
    object().setActive(true);
    m_state = CreatureState::Resting;
    rest();
}

// An animal that is not winded refills at once, so a single frame of rest restores the whole run;
// a winded one has to wait out the timer first.
void Creature::recover(float dt) {
    if (m_windedLeft <= 0.0f) {
        m_runLeft = runEndurance;
        return;
    }
    m_windedLeft = std::max(0.0f, m_windedLeft - dt);
    if (m_windedLeft <= 0.0f) m_runLeft = runEndurance;
}

// With runEndurance 2, windedTime 3 and frames of 0.5 s, four calls return runSpeed and the fourth
// starts the winded time; the next six return walkSpeed, and the sixth refills the endurance.
float Creature::runPace(float dt) {
    if (runEndurance <= 0.0f) return runSpeed;
    if (m_windedLeft > 0.0f) {
        m_windedLeft -= dt;
        if (m_windedLeft <= 0.0f) {
            m_windedLeft = 0.0f;
            m_runLeft = runEndurance;
        }
        return walkSpeed;
    }
    m_runLeft -= dt;
    if (m_runLeft <= 0.0f) m_windedLeft = windedTime;
    return runSpeed;
}

void Creature::rest() {
    m_state = CreatureState::Resting;
    cancelCall("Wander");
    scheduleCall("Wander", world().random().range(minimumRest, maximumRest), [this] { pickWanderTarget(); });
}

// The distance is drawn evenly rather than by area, so targets gather towards home. They are not
// checked against walkable here; moveTowards deals with that on the way.
void Creature::pickWanderTarget() {
    Random& random = world().random();
    const float angle = random.range(0.0f, glm::two_pi<float>());
    const float distance = random.range(0.0f, wanderRadius);
    m_wanderTarget = m_home + glm::vec3(std::sin(angle), 0.0f, std::cos(angle)) * distance;
    m_state = CreatureState::Wandering;
}

bool Creature::moveTowards(const glm::vec3& flatTarget, float speed, float dt) {
    SceneObject& body = object();
    const glm::vec3 here = body.position();
    const glm::vec3 to = flat(flatTarget - here);
    const float distance = glm::length(to);
    if (distance <= 0.0f) return true;
    // Capped at the remaining distance so that a long frame cannot overshoot the target.
    const float step = std::min(distance, speed * dt);
    // Straight on when the ground allows, else the smallest turn either way that does: an animal
    // at the water's edge runs along the shore instead of into the sea.
    constexpr float kTurns[] = {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 120.0f, -120.0f};
    for (float turn : kTurns) {
        const glm::vec3 dir = glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0)) * (to / distance);
        glm::vec3 p = here + dir * step;
        // Only the end of the step is tested, not the ground between.
        if (walkable && !walkable(p.x, p.z)) continue;
        p.y = groundAt(p.x, p.z);
        body.setPosition(p);
        // Zero rotation faces +z, hence x before z: a heading of (1, 0, 0) gives a quarter turn
        // about y.
        body.setRotation(glm::angleAxis(std::atan2(dir.x, dir.z), glm::vec3(0, 1, 0)));
        return true;
    }
    return false;  // cornered: it stands
}

void Creature::bite() {
    // The empty call scheduled below is the cooldown timer: while its name is pending no bite
    // lands. It starts only after a real bite, so finding no living player costs nothing.
    if (isCallScheduled("BiteCooldown")) return;
    PlayerVitals* vitals = player ? player->getComponent<PlayerVitals>() : nullptr;
    if (!vitals || vitals->isDead()) return;
    vitals->reduceHealth(biteDamage);
    scheduleCall("BiteCooldown", biteCooldown, [] {});
}

void Creature::onUpdate() {
    if (isDead()) return;
    const float dt = world().time().deltaTime;
    if (dt <= 0.0f) return;

    const SceneObject* target = player.get();
    // A hidden player counts as absent, but the reference is kept, so the animal reacts again once
    // the player is shown.
    if (target && !target->activeInHierarchy()) target = nullptr;
    const PlayerVitals* vitals = target ? target->getComponent<PlayerVitals>() : nullptr;
    const bool playerDead = vitals && vitals->isDead();
    const glm::vec3 here = object().position();
    const float distance = target ? glm::length(flat(target->position() - here))
                                  : std::numeric_limits<float>::infinity();
    const bool noticed = target && (distance < senseRange || m_provoked);
    // The gap between the two ranges stops flickering at the edge: with senseRange 12 the player
    // is noticed below 12 and lost beyond 18, and in between the state stays as it was. A provoked
    // animal can have both true, so noticed is tested first below.
    const bool lost = !target || distance > senseRange * kGiveUpFactor;

    if (temper == CreatureTemper::Prey) {
        if (noticed) {
            // Without this a rest timer still running would switch the animal to Wandering in
            // mid-flight.
            if (m_state != CreatureState::Fleeing) cancelCall("Wander");
            m_state = CreatureState::Fleeing;
        } else if (m_state == CreatureState::Fleeing && lost) {
            m_home = here;  // settle where the run ended rather than walk back to the danger
            rest();
        }
    } else {
        if (noticed && !playerDead) {
            if (m_state != CreatureState::Chasing) cancelCall("Wander");
            m_state = CreatureState::Chasing;
        } else if (m_state == CreatureState::Chasing && (lost || playerDead)) {
            rest();
        }
    }

    switch (m_state) {
    case CreatureState::Fleeing: {
        // For prey the target is not null here: losing it has already led to rest() above.
        glm::vec3 away = flat(here - target->position());
        if (glm::length(away) <= 0.0f) away = object().forward();
        const float pace = runPace(dt);
        // The goal lies pace + 1 units ahead so that it never shortens the step in frames of up to
        // a second.
        moveTowards(here + glm::normalize(flat(away)) * (pace + 1.0f), pace, dt);
        break;
    }
    case CreatureState::Chasing: {
        // Close in to just inside biting range and stay there.
        const float stopAt = biteRange * 0.8f;
        // With biteRange 1.8 the animal stops at 1.44, so a player 3 units away gives a goal 1.56
        // ahead. Standing inside that range neither spends endurance nor refills it.
        if (distance > stopAt) {
            const glm::vec3 dir = flat(target->position() - here) / distance;
            moveTowards(here + dir * (distance - stopAt), runPace(dt), dt);
        }
        // Measured again after the move, so an animal that has just come into range bites in the
        // same frame.
        if (glm::length(flat(target->position() - object().position())) <= biteRange) bite();
        break;
    }
    case CreatureState::Wandering:
        recover(dt);
        // Being cornered ends the walk as arriving does; the next rest then leads to a fresh
        // target.
        if (!moveTowards(m_wanderTarget, walkSpeed, dt) ||
            glm::length(flat(m_wanderTarget - object().position())) < kArrived) {
            rest();
        }
        break;
    case CreatureState::Resting:
        recover(dt);
        break;
    case CreatureState::Dead:
        break;
    }
}

} // namespace dw::fps
