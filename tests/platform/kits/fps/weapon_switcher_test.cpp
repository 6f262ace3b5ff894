/*
 * Checks the standard weapons and how the switcher goes from one weapon in hand to the next. Most
 * tests step the world once so that the hands are drawn, subscribe to weaponSelected, start a
 * switch and run past switchTime. During a switch no weapon is active, and the event comes when
 * the new one is drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat_fixture.h"

namespace dw::fps::test {
namespace {

class WeaponSwitcherTest : public CombatTest {};

TEST_F(WeaponSwitcherTest, StandardSetHasTheNamesAndNumbers) {
    std::vector<std::pair<std::string, int>> got;
    for (Weapon* w : switcher->weapons()) got.emplace_back(w->weaponName(), w->weaponId);
    const std::vector<std::pair<std::string, int>> want = {
        {"Hands", 0}, {"Knife", 1}, {"Bow", 8}, {"Axe", 15}, {"PickAxe", 16}};
    EXPECT_EQ(got, want);

    // Other tests draw the axe without marking it owned, so the fixture's set is no longer in its
    // starting state. A separate world shows ownership as it is created.
    World w;
    SceneObject& holder = w.createObject("Weapons");
    std::vector<bool> owned;
    for (Weapon* weapon : addStandardWeapons(holder)) owned.push_back(weapon->owned);
    EXPECT_EQ(owned, (std::vector<bool>{true, false, false, false, false})) << "only the hands come owned";
}

TEST_F(WeaponSwitcherTest, HandsAreInHandWhenPlayStarts) {
    std::vector<int> selected;
    // Subscribed before the first step, because the hands are selected during it.
    switcher->weaponSelected.subscribe([&](int id) { selected.push_back(id); });
    world.step();
    EXPECT_EQ(switcher->activeWeaponId(), weapon_id::kHands);
    EXPECT_EQ(selected, std::vector<int>{weapon_id::kHands});
    EXPECT_EQ(world.find("Axe"), nullptr) << "the other weapons are put away";
}

TEST_F(WeaponSwitcherTest, SelectRoutinePutsAwayWaitsAndDraws) {
    world.step();
    std::vector<int> selected;
    switcher->weaponSelected.subscribe([&](int id) { selected.push_back(id); });
    switcher->select(weapon_id::kAxe);
    EXPECT_TRUE(switcher->isSwitching());
    EXPECT_EQ(switcher->activeWeapon(), nullptr);
    EXPECT_EQ(world.find("Hands"), nullptr);
    // The two runs bracket the switch: 0.05 s before its end nothing is drawn, 0.05 s after it the
    // axe is.
    run(switcher->switchTime - 0.05f);
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(world.find("Axe"), nullptr);
    run(0.1f);
    EXPECT_EQ(selected, std::vector<int>{weapon_id::kAxe});
    ASSERT_NE(world.find("Axe"), nullptr);
    EXPECT_EQ(switcher->activeWeapon()->weaponName(), "Axe");

    // Asking for the weapon in hand reports it again at once.
    switcher->select(weapon_id::kAxe);
    EXPECT_EQ(selected, (std::vector<int>{weapon_id::kAxe, weapon_id::kAxe}));
}

TEST_F(WeaponSwitcherTest, RoutineRunsOnAnotherComponentToo) {
    world.step();
    int got = -1;
    switcher->weaponSelected.subscribe([&](int id) { got = id; });
    // selectWeapon only returns the routine. The component that starts it runs it, here the vitals
    // instead of the switcher.
    vitals->startRoutine(switcher->selectWeapon(weapon_id::kBow));
    run(0.4f);
    EXPECT_EQ(got, weapon_id::kBow);
    EXPECT_EQ(switcher->activeWeaponId(), weapon_id::kBow);
}

TEST_F(WeaponSwitcherTest, NotOwnedOrUnknownChangesNothing) {
    world.step();
    // With the knife in hand, a wrong fallback to the hands would show as well.
    draw(weapon_id::kKnife);
    switcher->weapon(weapon_id::kBow)->owned = false;
    int raised = 0;
    switcher->weaponSelected.subscribe([&](int) { ++raised; });
    switcher->select(weapon_id::kBow);
    switcher->select(42);
    run(0.5f);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(switcher->activeWeaponId(), weapon_id::kKnife);
}

TEST_F(WeaponSwitcherTest, NewerSelectionOverridesOneUnderWay) {
    world.step();
    std::vector<int> selected;
    switcher->weaponSelected.subscribe([&](int id) { selected.push_back(id); });
    switcher->select(weapon_id::kAxe);
    run(0.1f);
    switcher->select(weapon_id::kPickAxe);
    // Long enough for both waits to end, so an axe selection that had not been dropped would
    // appear in the list.
    run(1.0f);
    EXPECT_EQ(selected, std::vector<int>{weapon_id::kPickAxe});
    EXPECT_EQ(switcher->activeWeaponId(), weapon_id::kPickAxe);
    EXPECT_EQ(world.find("Axe"), nullptr);
}

TEST_F(WeaponSwitcherTest, WeaponThatStopsBeingOwnedDuringTheSwitchIsNotDrawn) {
    world.step();
    switcher->select(weapon_id::kAxe);
    // Ownership held when the switch began, so it must be checked again when the wait ends.
    switcher->weapon(weapon_id::kAxe)->owned = false;  // the axe broke meanwhile
    run(0.5f);
    EXPECT_EQ(switcher->activeWeapon(), nullptr);
    EXPECT_FALSE(switcher->isSwitching());
    // Being left with nothing in hand must not block the next selection.
    draw(weapon_id::kHands);
}

} // namespace
} // namespace dw::fps::test
