/*
 * Checks how creatures sense, flee, chase, bite, wander, die and come back, by stepping a world
 * and reading their state and position. Animals are built from named profiles, and a few tests
 * override single values to make the timing predictable. The player stands at the origin unless a
 * test moves it, so distances and facing follow directly from an animal's z coordinate. Changes
 * are given world steps to take effect before they are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "combat_fixture.h"

namespace dw::fps::test {
namespace {

class CreatureTest : public CombatTest {
protected:
    // Height is left out, because speeds and ranges here are compared along the ground.
    static float flatDistance(const SceneObject& a, const SceneObject& b) {
        glm::vec3 d = a.position() - b.position();
        d.y = 0.0f;
        return glm::length(d);
    }
};

TEST_F(CreatureTest, ProfilesKnowTheIslandAnimals) {
    for (const char* name : {"Rabbit", "Stag"}) {
        ASSERT_NE(creatureProfile(name), nullptr) << name;
        EXPECT_EQ(creatureProfile(name)->temper, CreatureTemper::Prey) << name;
    }
    for (const char* name : {"CROCODILE", "Wolf", "Bear"}) {
        ASSERT_NE(creatureProfile(name), nullptr) << name;
        EXPECT_EQ(creatureProfile(name)->temper, CreatureTemper::Predator) << name;
    }
    EXPECT_EQ(creatureProfile("Crocodile"), nullptr) << "names match exactly";
}

TEST_F(CreatureTest, DiesOnceAndReportsOnce) {
    Creature& wolf = animal("Wolf", {30.0f, 0.0f, 30.0f});
    world.step();
    EXPECT_FLOAT_EQ(wolf.hitPoints(), 60.0f);
    std::vector<std::string> reports;
    wolf.died.subscribe([&](const std::string& name) { reports.push_back(name); });

    // Of 60 hit points, 59 go and 1 is left. Zero and negative damage must change nothing: if -10
    // healed, the next point of damage would not kill.
    EXPECT_FALSE(wolf.takeDamage(59.0f));
    EXPECT_FALSE(wolf.takeDamage(0.0f));
    EXPECT_FALSE(wolf.takeDamage(-10.0f));
    EXPECT_TRUE(wolf.takeDamage(1.0f)) << "exactly 0 hit points is death";
    // Further damage to a dead animal returns false, so a caller can take true as the one moment
    // of death.
    EXPECT_FALSE(wolf.takeDamage(50.0f));
    EXPECT_EQ(reports, std::vector<std::string>{"Wolf"});
    EXPECT_EQ(wolf.state(), CreatureState::Dead);

    const glm::vec3 at = wolf.object().position();
    run(9.0f);
    EXPECT_EQ(wolf.object().position(), at) << "a dead animal lies still";
    EXPECT_TRUE(wolf.object().activeSelf());
    // This makes 10.5 s since the death, while the body was still there at 9 s, so the delay has
    // to end between the two.
    run(1.5f);
    EXPECT_FALSE(wolf.object().activeSelf()) << "the body vanishes after vanishDelay";
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(CreatureTest, PreyFleesFromThePlayerAndSettlesOnceSafe) {
    Creature& stag = animal("Stag", {0.0f, 0.0f, 6.0f});  // inside its 14 sense range
    world.step();
    EXPECT_EQ(stag.state(), CreatureState::Fleeing);
    const float start = flatDistance(stag.object(), *player);
    run(1.0f);
    // The player stands still and the stag runs directly away, so in one second the gap grows by
    // runSpeed.
    EXPECT_NEAR(flatDistance(stag.object(), *player) - start, stag.runSpeed, 0.2f);
    EXPECT_GT(stag.object().forward().z, 0.99f) << "faces away from the player";
    run(3.0f);
    EXPECT_NE(stag.state(), CreatureState::Fleeing) << "safe beyond 1.5 x sense range";
    // With a sense range of 14 the limit is 21, so the stag has to gain 15 on its starting gap of
    // 6 within the four seconds.
    EXPECT_GT(flatDistance(stag.object(), *player), 1.5f * stag.senseRange);
}

TEST_F(CreatureTest, TiredPreyWalksUntilItHasItsBreathBack) {
    Creature& stag = animal("Stag", {0.0f, 0.0f, 6.0f});
    // The gap starts at 6 and grows by 8 - 7 = 1 each second, so it is about 8 when the 2 s of
    // endurance run out. After that the stag walks for 3 s and the chaser closes in.
    stag.runSpeed = 8.0f;  // faster than any player
    stag.runEndurance = 2.0f;
    stag.windedTime = 3.0f;
    world.step();
    ASSERT_EQ(stag.state(), CreatureState::Fleeing);
    // A chaser at 7 m/s straight behind it: the run opens the gap, the walk gives it back.
    float closest = flatDistance(stag.object(), *player);
    for (int frame = 0; frame < 8 * 60; ++frame) {
        const glm::vec3 to = stag.object().position() - player->position();
        // One frame of the chase: 7/60 of a unit towards the stag along the ground, with the
        // height left out of the direction so that the player stays level.
        player->setPosition(player->position() + glm::normalize(glm::vec3(to.x, 0.0f, to.z)) * (7.0f / 60.0f));
        world.step();
        closest = std::min(closest, flatDistance(stag.object(), *player));
        // Frame 150 is 2.5 s in, after the 2 s run and before the 3 s of walking end at about 5 s.
        if (frame == 150) {
            EXPECT_TRUE(stag.isWinded());
        }
    }
    EXPECT_LT(closest, 2.0f) << "within a knife's reach";
}

TEST_F(CreatureTest, ARevivedAnimalComesBackWholeAtItsNewHome) {
    Creature& wolf = animal("Wolf", {30.0f, 0.0f, 30.0f});
    world.step();
    std::vector<std::string> reports;
    wolf.died.subscribe([&](const std::string& name) { reports.push_back(name); });
    ASSERT_TRUE(wolf.takeDamage(100.0f));
    // Long enough for the body to vanish, so the revival also has to make the object active again.
    run(11.0f);
    ASSERT_FALSE(wolf.object().activeSelf());
    // The arguments are the x and z of the new home, not a position relative to the old one.
    wolf.revive(-40.0f, 50.0f);
    world.step();
    EXPECT_TRUE(wolf.object().activeSelf());
    EXPECT_FALSE(wolf.isDead());
    EXPECT_FLOAT_EQ(wolf.hitPoints(), wolf.maximumHitPoints);
    EXPECT_FLOAT_EQ(wolf.home().x, -40.0f);
    // The subscription made before the first death is still in place after the revival, so the
    // same list receives both reports.
    EXPECT_TRUE(wolf.takeDamage(100.0f));
    EXPECT_EQ(reports.size(), 2u) << "each life reports its own death";
}

TEST_F(CreatureTest, FleeingPreyRunsAlongTheShoreInsteadOfIntoTheSea) {
    // Land is x < 10; the player chases a stag from the west, straight towards the water.
    Creature& stag = animal("Stag", {7.0f, 0.0f, 0.0f});
    // Only x decides, so the shore is a straight line along z and the stag can follow it either
    // way.
    stag.walkable = [](float x, float) { return x < 10.0f; };
    // The player is 6 behind the stag, and a flight straight away from it would reach the water
    // after 3 units.
    player->setPosition({1.0f, 0.0f, 0.0f});
    world.step();
    ASSERT_EQ(stag.state(), CreatureState::Fleeing);
    run(3.0f);
    EXPECT_LT(stag.object().position().x, 10.0f) << "it stayed on land";
    // Either direction along the shore is fine, hence the absolute value.
    EXPECT_GT(std::abs(stag.object().position().z), 5.0f) << "and ran along the edge";
}

TEST_F(CreatureTest, HitPreyFleesEvenFromAfar) {
    Creature& rabbit = animal("Rabbit", {0.0f, 0.0f, 20.0f});
    world.step();
    EXPECT_NE(rabbit.state(), CreatureState::Fleeing);
    // The player is too far away to be noticed, as the check before shows, so the damage alone has
    // to set off the flight.
    rabbit.takeDamage(5.0f);
    world.step();
    EXPECT_EQ(rabbit.state(), CreatureState::Fleeing);
}

TEST_F(CreatureTest, PredatorChasesAndBitesWithACooldown) {
    Creature& bear = animal("Bear", {0.0f, 0.0f, 10.0f});
    world.step();
    EXPECT_EQ(bear.state(), CreatureState::Chasing);
    run(1.0f);
    EXPECT_NEAR(flatDistance(bear.object(), *player), 10.0f - bear.runSpeed, 0.2f);
    EXPECT_LT(bear.object().forward().z, -0.99f) << "faces the player";
    EXPECT_FLOAT_EQ(vitals->hitPoints(), 100.0f) << "no bite from afar";

    // At 5 m/s it covers the rest within a second and bites at once on arrival.
    int frames = 0;
    // Stops at the first bite, and after 60 frames at the latest so that a bear that never bites
    // fails the test instead of hanging it. The exact comparison works because health stays at 100
    // until then.
    while (vitals->hitPoints() == 100.0f && frames < 60) {
        world.step();
        ++frames;
    }
    EXPECT_LE(flatDistance(bear.object(), *player), bear.biteRange);
    EXPECT_FLOAT_EQ(vitals->hitPoints(), 80.0f);
    // Stops 0.05 s short of the cooldown; the next 0.1 s passes it by 0.05 s and brings the second
    // bite, 80 to 60.
    run(bear.biteCooldown - 0.05f);
    EXPECT_FLOAT_EQ(vitals->hitPoints(), 80.0f) << "cooling down";
    run(0.1f);
    EXPECT_FLOAT_EQ(vitals->hitPoints(), 60.0f);
    // Two more cooldowns hold two more bites of 20, so 60 becomes 20.
    run(2.0f * bear.biteCooldown);
    EXPECT_FLOAT_EQ(vitals->hitPoints(), 20.0f);
}

TEST_F(CreatureTest, PredatorLeavesADeadPlayerAndGivesUpFarAway) {
    Creature& croc = animal("CROCODILE", {0.0f, 0.0f, 1.0f});
    world.step();
    // More than the full 100, so the player is dead while the crocodile is still 1 away; distance
    // cannot be why it stops.
    vitals->reduceHealth(200.0f);
    world.step();
    EXPECT_NE(croc.state(), CreatureState::Chasing);
    // The level is read here instead of assumed, so the check covers only damage done after the
    // death.
    const float hit = vitals->hitPoints();
    run(3.0f);
    EXPECT_FLOAT_EQ(vitals->hitPoints(), hit);

    Creature& wolf = animal("Wolf", {0.0f, 0.0f, 40.0f});
    world.step();
    EXPECT_NE(wolf.state(), CreatureState::Chasing) << "beyond its sense range";
}

TEST_F(CreatureTest, FindsAPlayerShownAfterTheStart) {
    player->setActive(false);
    Creature& wolf = animal("Wolf", {0.0f, 0.0f, 5.0f});
    world.step();
    EXPECT_EQ(wolf.player.get(), nullptr);
    player->setActive(true);
    // The first look found no active player. A later one has to succeed within 1.1 s, which leaves
    // room for a search that does not run every frame.
    run(1.1f);
    EXPECT_EQ(wolf.player.get(), player);
    EXPECT_EQ(wolf.state(), CreatureState::Chasing);
}

TEST_F(CreatureTest, WandersNearHomeOnTheGround) {
    Creature& rabbit = animal("Rabbit", {50.0f, 0.0f, 50.0f});
    // The slope depends on both x and z, so the height is right only if it is taken anew after
    // each move. At the home of (50, 50) it is 5 + 2.5 = 7.5.
    rabbit.ground = [](float x, float z) { return 0.1f * x + 0.05f * z; };
    bool wandered = false;
    for (int i = 0; i < 60 * 30; ++i) {
        world.step();
        const glm::vec3 p = rabbit.object().position();
        // ASSERT ends the test at the first bad frame; EXPECT could repeat the failure for each of
        // the 1800 frames.
        ASSERT_NEAR(p.y, 0.1f * p.x + 0.05f * p.z, 1e-3f);
        ASSERT_LE(glm::length(glm::vec3(p.x - 50.0f, 0.0f, p.z - 50.0f)), rabbit.wanderRadius + 0.01f);
        // Remembers whether wandering was seen in any frame, since the animal may be resting when
        // the loop ends.
        wandered = wandered || rabbit.state() == CreatureState::Wandering;
    }
    EXPECT_TRUE(wandered);
}

// Where three animals are after a minute of play from one seed.
std::vector<glm::vec3> wanderRun(std::uint64_t seed) {
    // Each call builds its own world, so nothing from the fixture or an earlier run, such as
    // used-up random numbers, can affect the result.
    World w(seed);
    std::vector<SceneObject*> animals;
    {
        World::ConstructionScope scope(w);
        for (const char* name : {"Rabbit", "Stag", "Wolf"}) {
            SceneObject& obj = w.createObject(name);
            // The list's size before the push spaces the animals at x = 0, 30 and 60.
            obj.setPosition({static_cast<float>(animals.size()) * 30.0f, 0.0f, 0.0f});
            applyProfile(obj.addComponent<Creature>(), *creatureProfile(name));
            animals.push_back(&obj);
        }
    }
    for (int i = 0; i < 60 * 60; ++i) w.step();
    std::vector<glm::vec3> at;
    for (SceneObject* a : animals) at.push_back(a->position());
    return at;
}

TEST_F(CreatureTest, RunsRepeatForASeed) {
    // The positions are compared without tolerance: the same seed has to give the same result to
    // the last bit.
    EXPECT_EQ(wanderRun(7), wanderRun(7));
    // Shows that the seed really reaches the movement; animals that never moved would pass the
    // first check alone.
    EXPECT_NE(wanderRun(7), wanderRun(8));
}

} // namespace
} // namespace dw::fps::test
