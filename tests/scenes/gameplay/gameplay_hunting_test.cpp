// Hunting as the island offers it: enough animals for every hunting mission within one visit,
// and animals a player can catch or shoot.
#include "scenes/gameplay/gameplay_scene_fixture.h"

#include "platform/kits/fps/creature.h"
#include "platform/kits/fps/walker.h"
#include "platform/kits/fps/weapon.h"
#include "world/creatures/herd_keeper.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace gameplay_test {
namespace {

using persistence::SlotKeys;

// Helpers for hunting without a chase: finding the animals that can still be hunted, and reaching
// the keeper that brings the dead ones back.
class GamePlayHuntingTest : public GamePlaySceneTest {
protected:
    // The name has to match exactly, capitals included. Dead animals and hidden ones are both left
    // out, and the list is empty when the whole herd is down.
    std::vector<dw::fps::Creature*> living(const std::string& name) {
        std::vector<dw::fps::Creature*> found;
        for (auto* creature : world.findComponents<dw::fps::Creature>()) {
            if (creature->object().name() == name && !creature->isDead() && creature->object().activeInHierarchy()) {
                found.push_back(creature);
            }
        }
        return found;
    }
    world::HerdKeeper& keeper() { return *world.findComponent<world::HerdKeeper>(true); }
};

// One hunting mission: its number, the object name of its animal and the exact number of kills
// that must finish it.
struct Hunt {
    int mission;
    const char* animal;
    int kills;
};

// Each mission is started afresh and gets at most three rounds. Mission 19 wants ten stags, so a
// herd of three would end at nine and fail: the herd's size and its return are tested together.
TEST_F(GamePlayHuntingTest, EveryHuntingMissionIsFinishedInOneVisitAsTheHerdsReturn) {
    const Hunt hunts[] = {{13, "Rabbit", 2}, {15, "Rabbit", 5}, {16, "CROCODILE", 4},
                          {17, "Stag", 5},   {19, "Stag", 10},  {24, "Wolf", 6}};
    for (const Hunt& hunt : hunts) {
        SCOPED_TRACE(hunt.animal + std::string(" at mission ") + std::to_string(hunt.mission));
        start(hunt.mission);
        // The player does not move during a mission here, so this one position serves for the
        // distance checks of all its rounds.
        const glm::vec3 at = gc().PlayerObj->position();
        int kills = 0;
        // Rounds of a player who kills every animal of the kind in sight; the bodies vanish and
        // the keeper brings the herd back, away from the player.
        for (int round = 0; round < 3 && SlotKeys::getInt("Mission") == hunt.mission; ++round) {
            const std::vector<dw::fps::Creature*> herd = living(hunt.animal);
            ASSERT_FALSE(herd.empty()) << "round " << round;
            std::vector<dw::fps::Creature*> killed;
            for (dw::fps::Creature* animal : herd) {
                // Stops at the kill that moves the mission on. Without this the rest of the herd
                // would be counted too, and kills would exceed the expected number.
                if (SlotKeys::getInt("Mission") != hunt.mission) break;
                ASSERT_TRUE(animal->takeDamage(1000.0f));
                // The damage is dealt directly and not by a player's blow, so the controller is
                // told of the kill by hand.
                gc().animalKilled(hunt.animal);
                ++kills;
                animal->object().setActive(false);  // its body has vanished
                killed.push_back(animal);
            }
            // The keeper's clock is moved on by calling it directly. The whole delay passes in one
            // call, and the world itself is not stepped.
            keeper().tend(keeper().returnDelay);
            for (int second = 0; second < 10; ++second) keeper().tend(1.0f);  // a spot may take a few tries
            for (dw::fps::Creature* animal : killed) {
                EXPECT_FALSE(animal->isDead());
                // Distance is measured over the ground only, as the animal may come back on higher
                // or lower land. The small allowance covers rounding.
                const glm::vec3 d = animal->object().position() - at;
                EXPECT_GE(glm::length(glm::vec2(d.x, d.z)), keeper().returnDistance - 0.01f);
            }
        }
        // The mission number has to go up by exactly one, which also catches a hunt that ran out
        // of rounds.
        EXPECT_EQ(SlotKeys::getInt("Mission"), hunt.mission + 1) << kills << " kills";
        EXPECT_EQ(kills, hunt.kills);
    }
}

// Compares the tuning values of the animals with those of the player and the bow. No chase is run,
// so a change to any of these numbers shows up here at once.
TEST_F(GamePlayHuntingTest, APlayerCanCatchThePreyAndShootItBeforeItNotices) {
    start(17);
    const auto* walker = gc().PlayerObj->getComponent<dw::fps::Walker>();
    ASSERT_NE(walker, nullptr);
    // Zero also means that no bow was found, which the assertion below turns into a failure.
    float bowReach = 0.0f;
    for (const auto& weapon : gc().weaponBehaviors) {
        if (weapon && weapon->weaponName() == "Bow") bowReach = weapon->reach;
    }
    ASSERT_GT(bowReach, 0.0f);
    int prey = 0;
    for (auto* creature : world.findComponents<dw::fps::Creature>()) {
        SCOPED_TRACE(creature->object().name());
        if (creature->temper != dw::fps::CreatureTemper::Prey) {
            EXPECT_LT(creature->runSpeed, walker->sprintSpeed) << "a sprinting player gets away";
            continue;
        }
        ++prey;
        EXPECT_LT(creature->runSpeed, walker->sprintSpeed);
        EXPECT_GT(creature->runEndurance, 0.0f) << "it tires";
        // An animal that senses less far than the bow reaches can be shot from outside its notice.
        EXPECT_LT(creature->senseRange, bowReach);
    }
    // Without this the loop would pass in a scene that holds no prey at all.
    EXPECT_GT(prey, 0);
}

} // namespace
} // namespace gameplay_test
