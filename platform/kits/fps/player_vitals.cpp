/*
 * Holds the player's three vitals and tells the readouts when a rounded value changes. The
 * setters, healing, damage and the frame update change the stored floats first and finish in
 * pushAll. The paths that can bring hit points down to 0 get there through settle, which carries
 * out death once.
 */
#include "platform/kits/fps/player_vitals.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace dw::fps {

namespace {

// NaN never equals itself, so the first push always goes out.
bool samePush(float pushed, float value) { return pushed == value; }

} // namespace

void PlayerVitals::setHitPoints(float value) {
    if (std::isnan(value)) {
        log::warn("player hit points: ignored a NaN value, kept {}", m_hitPoints);
        return;
    }
    m_hitPoints = value;
    settle();
}

void PlayerVitals::setHungerPoints(float value) {
    if (std::isnan(value)) return;
    m_hunger = std::clamp(value, 0.0f, maximumHunger);
    pushAll(false);
}

void PlayerVitals::setThirstPoints(float value) {
    if (std::isnan(value)) return;
    m_thirst = std::clamp(value, 0.0f, maximumThirst);
    pushAll(false);
}

void PlayerVitals::heal(float amount) {
    // Written as a negated comparison so that NaN is turned away too; amount <= 0 would let it
    // through.
    if (m_dead || !(amount > 0.0f)) return;
    // A stored value above the maximum is not lowered by healing.
    m_hitPoints = std::max(m_hitPoints, std::min(m_hitPoints + amount, maximumHitPoints));
    pushAll(false);
}

void PlayerVitals::reduceHealth(float amount) {
    if (m_dead || !(amount > 0.0f)) return;
    m_hitPoints -= amount;
    settle();
}

void PlayerVitals::changeHunger(float amount) {
    if (m_dead || std::isnan(amount)) return;
    m_hunger = std::clamp(m_hunger + amount, 0.0f, maximumHunger);
    pushAll(false);
}

void PlayerVitals::changeThirst(float amount) {
    if (m_dead || std::isnan(amount)) return;
    m_thirst = std::clamp(m_thirst + amount, 0.0f, maximumThirst);
    pushAll(false);
}

void PlayerVitals::onStart() {
    // The setters this hook calls reach pushAll while m_playing is still false, so no readout
    // hears a half-restored state.
    if (restoreFromSlot) restoreFromSlot(*this);
    m_playing = true;
    pushAll(true);
}

void PlayerVitals::onUpdate() {
    if (m_dead) return;
    const float dt = world().time().deltaTime;
    if (dt <= 0.0f) return;
    m_hunger = std::min(m_hunger + hungerRate * dt, maximumHunger);
    m_thirst = std::min(m_thirst + thirstRate * dt, maximumThirst);
    // One charge per frame even when both needs are at their maximum; the damage does not double.
    if (m_hunger >= maximumHunger || m_thirst >= maximumThirst) {
        m_hitPoints -= starvationDamage * dt;
    }
    settle();
}

void PlayerVitals::settle() {
    // m_dead is set before anything is told, so a readout or handler that deals damage in reply
    // cannot start a second death.
    const bool justDied = !m_dead && m_hitPoints <= 0.0f;
    if (justDied) m_dead = true;
    // The readouts see the fatal value first; the full vitals stored afterwards are what the
    // next start reads, whatever a readout stored on that push.
    pushAll(false);
    if (!justDied) return;
    if (storeFullInSlot) storeFullInSlot();
    died.raise();
}

void PlayerVitals::pushAll(bool force) {
    if (!m_playing) return;
    // Whole numbers are compared, not the raw floats: a drop from 100 to 99.6 pushes nothing, a
    // drop to 99.4 pushes 99.
    const float health = std::round(m_hitPoints);
    const float hunger = std::round(m_hunger);
    const float thirst = std::round(m_thirst);
    if (force || !samePush(m_pushedHealth, health)) {
        // Recorded before the call, so an unforced push started from inside a readout does not
        // send this value again.
        m_pushedHealth = health;
        m_listeners.pushHealth(health);
    }
    if (force || !samePush(m_pushedHunger, hunger)) {
        m_pushedHunger = hunger;
        m_listeners.pushHunger(hunger);
    }
    if (force || !samePush(m_pushedThirst, thirst)) {
        m_pushedThirst = thirst;
        m_listeners.pushThirst(thirst);
    }
}

} // namespace dw::fps
