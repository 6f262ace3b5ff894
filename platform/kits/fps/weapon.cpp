#include "platform/kits/fps/weapon.h"

#include "platform/engine/world.h"

namespace dw::fps {

const std::string& Weapon::weaponName() const { return object().name(); }

namespace {

struct StandardWeapon {
    const char* name;
    int id;
    bool owned;
    AttackKind attack;
    float damage;
    float reach;
    float hitDelay;
    float cooldown;
};

// Bare hands barely hurt; the knife kills a rabbit in one cut, the bow a deer in two arrows.
constexpr StandardWeapon kStandardSet[] = {
    {"Hands", weapon_id::kHands, true, AttackKind::Melee, 5.0f, 1.5f, 0.25f, 0.6f},
    {"Knife", weapon_id::kKnife, false, AttackKind::Melee, 25.0f, 2.0f, 0.2f, 0.5f},
    {"Bow", weapon_id::kBow, false, AttackKind::Ray, 35.0f, 40.0f, 0.5f, 1.2f},
    {"Axe", weapon_id::kAxe, false, AttackKind::Melee, 20.0f, 2.2f, 0.35f, 0.9f},
    {"PickAxe", weapon_id::kPickAxe, false, AttackKind::Melee, 15.0f, 2.2f, 0.35f, 0.9f},
};

} // namespace

std::vector<Weapon*> addStandardWeapons(SceneObject& holder) {
    World::ConstructionScope scope(holder.world());
    std::vector<Weapon*> made;
    for (const StandardWeapon& w : kStandardSet) {
        SceneObject& obj = holder.world().createObject(w.name, &holder);
        obj.setActive(false);
        Weapon& weapon = obj.addComponent<Weapon>();
        weapon.weaponId = w.id;
        weapon.owned = w.owned;
        weapon.attack = w.attack;
        weapon.damage = w.damage;
        weapon.reach = w.reach;
        weapon.hitDelay = w.hitDelay;
        weapon.cooldown = w.cooldown;
        made.push_back(&weapon);
    }
    return made;
}

} // namespace dw::fps
