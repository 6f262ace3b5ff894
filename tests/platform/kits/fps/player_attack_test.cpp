/*
 * Follows an attack from the swing to its reports: what is in reach, when the hit lands, and how
 * damage, kills and hits are announced. The fixture subscribes to both reports before a test
 * starts, so hits and kills fill up as frames run. Tests draw a weapon first, because an attack
 * needs one in hand, and then step the world past the hit delay.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat_fixture.h"

namespace dw::fps::test {
namespace {

class PlayerAttackTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        attack->hitReported.subscribe([this](const HitReport& r) { hits.push_back(r); });
        attack->creatureKilled.subscribe([this](const KillReport& r) { kills.push_back(r); });
        world.step();
    }
    // One swing, waited out to the end of its cooldown.
    void swing() {
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(attack->attack());
        run(1.3f);
    }
    std::vector<HitReport> hits;
    std::vector<KillReport> kills;
};

struct HitCase {
    int weaponId;
    const char* tag;
    glm::vec3 at;
    bool lands;
};

TEST_F(PlayerAttackTest, HitReportCarriesColliderTagAndWeaponName) {
    // Each row is tried with its target as the only one in the world. The two bow rows differ only
    // in x, 0 against 3, which separates range from aim.
    const HitCase cases[] = {
        {weapon_id::kAxe, "Wood", {0.0f, 1.6f, 1.5f}, true},
        {weapon_id::kPickAxe, "Stone", {0.5f, 1.0f, 1.2f}, true},
        {weapon_id::kAxe, "Coconut", {0.0f, 1.6f, 3.5f}, false},     // out of reach
        {weapon_id::kAxe, "Wood", {0.0f, 1.6f, -1.5f}, false},       // behind the player
        {weapon_id::kBow, "Wood", {0.0f, 1.6f, 30.0f}, true},        // the bow shoots far
        {weapon_id::kBow, "Wood", {3.0f, 1.6f, 30.0f}, false},       // ... but only along the view
        {weapon_id::kHands, "Wood", {0.0f, 1.6f, 1.2f}, true},
    };
    for (const HitCase& c : cases) {
        SceneObject& thing = target("Tree", c.tag, c.at);
        draw(c.weaponId);
        // Drawing runs frames too, so the list is emptied right before the swing that counts.
        hits.clear();
        swing();
        const std::string what = std::string(c.tag) + " with weapon " + std::to_string(c.weaponId);
        if (c.lands) {
            ASSERT_EQ(hits.size(), 1u) << what;
            EXPECT_EQ(hits[0].colliderTag, c.tag) << what;
            EXPECT_EQ(hits[0].weaponName, switcher->activeWeapon()->weaponName()) << what;
            EXPECT_EQ(hits[0].weaponId, c.weaponId) << what;
            EXPECT_EQ(hits[0].target.get(), &thing) << what;
        } else {
            EXPECT_TRUE(hits.empty()) << what;
        }
        // Otherwise this target would still be there in the next row and could take its hit.
        world.destroyImmediate(thing);
    }
}

TEST_F(PlayerAttackTest, NearestTargetIsHit) {
    // The farther target is created first, so picking the first one found would fail.
    target("Far", "Stone", {0.0f, 1.6f, 2.0f});
    SceneObject& near = target("Near", "Wood", {0.0f, 1.6f, 1.0f});
    draw(weapon_id::kAxe);
    swing();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].target.get(), &near);
}

TEST_F(PlayerAttackTest, SwingHitsAfterItsDelayAndCoolsDown) {
    target("Tree", "Wood", {0.0f, 1.6f, 1.5f});
    draw(weapon_id::kAxe);
    const Weapon& axe = *switcher->activeWeapon();
    ASSERT_TRUE(attack->attack());
    EXPECT_FALSE(attack->attack()) << "one swing at a time";
    // Checks 0.05 s before the hit is due and, after the next 0.1 s, 0.05 s past it.
    run(axe.hitDelay - 0.05f);
    EXPECT_TRUE(hits.empty());
    run(0.1f);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_FALSE(attack->attack()) << "still cooling down";
    // The runs add up to the cooldown plus 0.05 s, so the cooldown counts from the start of the
    // swing, not from the hit.
    run(axe.cooldown - axe.hitDelay);
    EXPECT_TRUE(attack->attack());
}

TEST_F(PlayerAttackTest, PuttingTheWeaponAwayMidSwingHitsNothing) {
    target("Tree", "Wood", {0.0f, 1.6f, 1.5f});
    draw(weapon_id::kAxe);
    ASSERT_TRUE(attack->attack());
    // No frame has run since the attack began, so the hit is still pending and the switch has to
    // cancel it.
    switcher->select(weapon_id::kHands);
    run(1.5f);
    EXPECT_TRUE(hits.empty());
}

TEST_F(PlayerAttackTest, NothingInHandNoAttack) {
    // No frames run after the selection, unlike in draw(), so the knife is not in hand yet.
    switcher->select(weapon_id::kKnife);
    EXPECT_FALSE(attack->attack());
}

TEST_F(PlayerAttackTest, HitDamagesTheCreatureThenReportsTheKillOnceAndTheHit) {
    Creature& rabbit = animal("Rabbit", {0.0f, 0.0f, 1.5f});
    rabbit.senseRange = 0.0f;  // keep it still for the test
    rabbit.wanderRadius = 0.0f;
    world.step();
    // At height 1.4 its sphere of radius 0.6 spans 0.8 to 2.0, which covers the 1.6 where the
    // other targets sit.
    rabbit.object().setPosition({0.0f, 1.4f, 1.5f});
    std::vector<std::string> order;
    int deaths = 0;
    rabbit.died.subscribe([&](const std::string& name) {
        ++deaths;
        EXPECT_EQ(name, "Rabbit");
        order.push_back("died");
    });
    attack->creatureKilled.subscribe([&](const KillReport&) { order.push_back("kill"); });
    attack->hitReported.subscribe([&](const HitReport&) { order.push_back("hit"); });

    draw(weapon_id::kKnife);
    swing();  // 25 of 20 hit points
    EXPECT_TRUE(rabbit.isDead());
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].creatureName, "Rabbit");
    EXPECT_EQ(kills[0].weaponName, "Knife");
    EXPECT_EQ(kills[0].weaponId, weapon_id::kKnife);
    EXPECT_EQ(kills[0].creature.get(), &rabbit);
    // The creature announces its death first, then the kill is reported and the hit last, so a hit
    // listener already sees the creature dead.
    EXPECT_EQ(order, (std::vector<std::string>{"died", "kill", "hit"}));

    // The body has not vanished yet, so it can still be struck.
    swing();
    EXPECT_EQ(deaths, 1) << "a dead animal is not killed again";
    EXPECT_EQ(kills.size(), 1u);
    EXPECT_EQ(hits.size(), 2u) << "the hit itself is still reported";
}

TEST_F(PlayerAttackTest, DamageFilterMakesHitsHarmless) {
    Creature& stag = animal("Stag", {0.0f, 0.0f, 1.5f});
    stag.senseRange = 0.0f;
    stag.wanderRadius = 0.0f;
    world.step();
    stag.object().setPosition({0.0f, 1.4f, 1.5f});
    // Returning false spares the creature the damage, but the hit is reported all the same. Only
    // the hands are filtered out, so the axe later takes its 20.
    attack->creatureDamage = [](const Creature&, const Weapon& w) { return w.weaponName() != "Hands"; };
    draw(weapon_id::kHands);
    swing();
    EXPECT_FLOAT_EQ(stag.hitPoints(), stag.maximumHitPoints);
    EXPECT_EQ(hits.size(), 1u);
    draw(weapon_id::kAxe);
    swing();
    EXPECT_FLOAT_EQ(stag.hitPoints(), stag.maximumHitPoints - 20.0f);
}

TEST_F(PlayerAttackTest, ReportHitFromOutsideUsesTheSameRules) {
    SceneObject& rock = target("Rock", "Stone", {10.0f, 0.0f, 10.0f});
    // Neither reach nor the weapon in hand matters here: the rock is about 14 away and this test
    // never draws the pickaxe. The report arrives during the call, without a world step.
    attack->reportHit(rock, rock.position(), *switcher->weapon(weapon_id::kPickAxe));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].colliderTag, "Stone");
    EXPECT_EQ(hits[0].weaponName, "PickAxe");
}

} // namespace
} // namespace dw::fps::test
