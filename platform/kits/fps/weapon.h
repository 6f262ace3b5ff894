#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace dw {
class SceneObject;
}

namespace dw::fps {

// The numbers the game's weapon set (assets/Weapons.json) gives its weapons. The switcher selects
// by number; the game recognises the weapon in hand only by its object name.
namespace weapon_id {
inline constexpr int kHands = 0;
inline constexpr int kKnife = 1;
inline constexpr int kBow = 8;
inline constexpr int kAxe = 15;
inline constexpr int kPickAxe = 16;
} // namespace weapon_id

enum class AttackKind {
    Melee,  // hits the nearest target within reach in front of the player
    Ray,    // hits the first target along the view, up to reach
};

// One weapon of the player's set, on its own scene object below the weapon switcher. The object
// is shown while the weapon is in hand; its name is the weapon's name ("Axe", "Knife", ...).
class Weapon : public Component {
public:
    int weaponId = weapon_id::kHands;
    // True while the switcher may select this weapon (the tool is owned).
    bool owned = false;
    AttackKind attack = AttackKind::Melee;
    float damage = 10.0f;
    float reach = 2.0f;      // world units: melee reach or ray range
    float hitDelay = 0.3f;   // seconds from the start of a swing to its hit
    float cooldown = 0.8f;   // seconds from the start of a swing until the next may start

    const std::string& weaponName() const;
};

// One weapon as a weapon set's data file gives it; the fields mean what Weapon's do.
struct WeaponSpec {
    std::string name;
    int id = weapon_id::kHands;
    bool owned = false;
    AttackKind attack = AttackKind::Melee;
    float damage = 0.0f;
    float reach = 0.0f;
    float hitDelay = 0.0f;
    float cooldown = 0.0f;
};

// A data asset: {"weapons": [{"name", "id", "owned", "attack": "melee"|"ray", "damage", "reach",
// "hitDelay", "cooldown"}, ...]} and an optional "about" text. Every figure is checked; whyNot
// names the entry at fault ("weapons[2] (\"Bow\").reach: ...").
struct WeaponSet {
    std::vector<WeaponSpec> weapons;
};
bool loadAsset(const nlohmann::json& in, WeaponSet& out, std::string& whyNot);

// The set's weapons as hidden children of holder, in the set's order; returns them in that order.
std::vector<Weapon*> addWeapons(SceneObject& holder, const WeaponSet& set);
// The game's own set, the data asset "Weapons": "Hands" (0, always owned), "Knife" (1), "Bow" (8,
// a ray weapon), "Axe" (15), "PickAxe" (16). None when the asset is missing or broken; the
// error names the file and the entry.
std::vector<Weapon*> addStandardWeapons(SceneObject& holder);

} // namespace dw::fps
