/*
 * Turns an attack request into damage and reports: attack starts the swing routine, which waits
 * for the moment of impact, scans from the eye along the view and passes a find to reportHit. The
 * m_swinging flag spans the whole routine and refuses further attacks until it ends. aimedAt
 * shares the same scan, so it agrees with what a strike at that moment would hit.
 */
#include "platform/kits/fps/player_attack.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/world.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/walker.h"
#include "platform/kits/fps/weapon.h"
#include "platform/kits/fps/weapon_switcher.h"

namespace dw::fps {

void PlayerAttack::onStart() {
    if (!switcher) switcher = Ref<WeaponSwitcher>(object().getComponentInChildren<WeaponSwitcher>(true));
    if (!m_scanner) m_scanner = std::make_unique<VolumeScanner>();
}

bool PlayerAttack::attack() {
    if (m_swinging || !switcher) return false;
    Weapon* weapon = switcher->activeWeapon();
    if (!weapon) return false;
    m_swinging = true;
    startRoutine(swing(Ref<Weapon>(weapon)));
    return true;
}

Routine PlayerAttack::swing(Ref<Weapon> weapon) {
    // Both times are taken before the first wait, as the weapon may be gone afterwards. A cooldown
    // of 0.8 with a hitDelay of 0.3 leaves a rest of 0.5; a hitDelay longer than the cooldown
    // leaves 0.
    const float hitDelay = weapon->hitDelay;
    const float rest = std::max(0.0f, weapon->cooldown - hitDelay);
    co_await wait::seconds(hitDelay);
    // Switching weapons loses the hit but not the wait: the rest still has to pass.
    if (weapon && switcher && switcher->activeWeapon() == weapon.get()) strike(*weapon);
    co_await wait::seconds(rest);
    m_swinging = false;
}

void PlayerAttack::strike(const Weapon& weapon) {
    const std::optional<ScanHit> hit = scan(weapon);
    if (hit && hit->target) reportHit(*hit->target, hit->point, weapon);
}

std::optional<ScanHit> PlayerAttack::aimedAt() {
    const Weapon* weapon = switcher ? switcher->activeWeapon() : nullptr;
    if (!weapon) return std::nullopt;
    return scan(*weapon);
}

std::optional<ScanHit> PlayerAttack::scan(const Weapon& weapon) {
    // Covers a scan asked for before onStart has run.
    if (!m_scanner) m_scanner = std::make_unique<VolumeScanner>();
    SceneObject& body = object();
    const Walker* walker = body.getComponent<Walker>();
    const float pitch = walker ? walker->pitch() : 0.0f;
    // A positive turn about +x tips +z downwards, so the pitch is negated to make positive look
    // up: 30 degrees gives a direction of about (0, 0.5, 0.87) for an unturned body.
    const glm::quat view = body.rotation() * glm::angleAxis(glm::radians(-pitch), glm::vec3(1, 0, 0));
    const glm::vec3 origin = body.position() + glm::vec3(0.0f, eyeHeight, 0.0f);
    const glm::vec3 direction = view * glm::vec3(0, 0, 1);
    return weapon.attack == AttackKind::Ray ? m_scanner->ray(world(), origin, direction, weapon.reach, &body)
                                            : m_scanner->melee(world(), origin, direction, weapon.reach, &body);
}

void PlayerAttack::reportHit(SceneObject& target, const glm::vec3& point, const Weapon& weapon) {
    // Copies: the listeners may hide, rename or take away what was involved.
    const std::string weaponName = weapon.weaponName();
    const int weaponId = weapon.weaponId;
    Ref<SceneObject> targetRef = target.ref();
    // Searching upwards lets a hit on a child part hurt the whole animal, while the hit report
    // keeps the tag of the part struck.
    if (Creature* creature = target.getComponentInParent<Creature>()) {
        if (!creature->isDead() && (!creatureDamage || creatureDamage(*creature, weapon))) {
            // The reference and name are taken before the damage, because listeners to the death
            // may destroy the animal.
            Ref<Creature> creatureRef(creature);
            const std::string creatureName = creature->object().name();
            if (creature->takeDamage(weapon.damage)) {
                creatureKilled.raise(KillReport{creatureName, weaponName, weaponId, creatureRef});
            }
        }
    }
    // If a listener destroyed the target, the hit report is dropped, though a kill has already
    // been reported.
    if (!targetRef) return;
    hitReported.raise(HitReport{targetRef->tag(), weaponName, weaponId, targetRef, point});
}

} // namespace dw::fps
