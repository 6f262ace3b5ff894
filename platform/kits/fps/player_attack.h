#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/kits/fps/hit_scanner.h"

namespace dw::fps {

class Creature;
class Weapon;
class WeaponSwitcher;

// One landed hit: the tag of the collider's object and the name of the weapon in hand.
struct HitReport {
    std::string colliderTag;
    std::string weaponName;
    int weaponId = 0;
    Ref<SceneObject> target;
    glm::vec3 point{0.0f};
};

// An animal killed by one of the player's hits.
struct KillReport {
    std::string creatureName;
    std::string weaponName;
    int weaponId = 0;
    Ref<Creature> creature;
};

// Swings and shoots the weapon the switcher has in hand. A swing hits hitDelay seconds after it
// starts and the next may start cooldown seconds after it started; a swing whose weapon is put
// away before the hit lands hits nothing.
//
// Each hit is handled in this order: damage to the creature it struck (unless the game's
// creatureDamage filter refuses it; hits on a dead animal do nothing), the kill report when that
// damage killed it, then the hit report, which the game's harvesting listens to.
class PlayerAttack : public Component {
public:
    // Found below this object (hidden ones included) when play starts, unless set.
    Ref<WeaponSwitcher> switcher;
    // Height of the swing and the shot above the player's position.
    float eyeHeight = 1.6f;

    // The game's rule for hurting animals: return false to make the hit harmless. Unset, every
    // hit hurts.
    std::function<bool(const Creature&, const Weapon&)> creatureDamage;

    // The scanner is owned here; without one the HitVolume spheres of the world are scanned.
    template <class T, class... Args>
    T& useScanner(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& scanner = *owned;
        m_scanner = std::move(owned);
        return scanner;
    }

    // Starts a swing or a shot with the weapon in hand. False when none is in hand or the last
    // swing is still cooling down.
    bool attack();
    bool isSwinging() const { return m_swinging; }
    // What a swing or a shot of the weapon in hand would strike now: what the HUD names under the
    // crosshair. Nothing without a weapon in hand or a target in its reach.
    std::optional<ScanHit> aimedAt();

    // Handles one hit by weapon on target; physics contacts or projectiles may call it directly.
    void reportHit(SceneObject& target, const glm::vec3& point, const Weapon& weapon);

    Event<const HitReport&> hitReported;
    Event<const KillReport&> creatureKilled;

protected:
    void onStart() override;

private:
    Routine swing(Ref<Weapon> weapon);
    void strike(const Weapon& weapon);
    std::optional<ScanHit> scan(const Weapon& weapon);

    std::unique_ptr<HitScanner> m_scanner;
    bool m_swinging = false;
};

} // namespace dw::fps
