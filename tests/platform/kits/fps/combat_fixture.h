#pragma once

#include "kit_fixture.h"
#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/creature_profile.h"
#include "platform/kits/fps/hit_volume.h"
#include "platform/kits/fps/player_attack.h"
#include "platform/kits/fps/weapon.h"
#include "platform/kits/fps/weapon_switcher.h"

namespace dw::fps::test {

// A player at the origin facing +z with vitals, the standard weapon set (all owned) and the
// attack component.
class CombatTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        World::ConstructionScope scope(world);
        player = &world.createObject("Player");
        player->setTag("Player");
        vitals = &player->addComponent<PlayerVitals>();
        attack = &player->addComponent<PlayerAttack>();
        SceneObject& holder = world.createObject("Weapons", player);
        switcher = &holder.addComponent<WeaponSwitcher>();
        for (Weapon* w : addStandardWeapons(holder)) w->owned = true;
    }

    // Selects a weapon and waits until it is in hand.
    void draw(int weaponId) {
        switcher->select(weaponId);
        run(switcher->switchTime + 0.05f);
        ASSERT_EQ(switcher->activeWeaponId(), weaponId);
    }

    // An object with a hit sphere at position.
    SceneObject& target(const char* name, const char* tag, glm::vec3 position, float radius = 0.5f) {
        SceneObject& obj = world.createObject(name);
        obj.setTag(tag);
        obj.setPosition(position);
        obj.addComponent<HitVolume>().radius = radius;
        return obj;
    }

    // An animal of the named kind at position, with its hit sphere.
    Creature& animal(const char* name, glm::vec3 position) {
        World::ConstructionScope scope(world);
        SceneObject& obj = target(name, "Animal", position, 0.6f);
        Creature& c = obj.addComponent<Creature>();
        applyProfile(c, *creatureProfile(name));
        return c;
    }

    SceneObject* player = nullptr;
    PlayerVitals* vitals = nullptr;
    PlayerAttack* attack = nullptr;
    WeaponSwitcher* switcher = nullptr;
};

} // namespace dw::fps::test
