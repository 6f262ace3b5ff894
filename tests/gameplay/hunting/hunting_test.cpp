// Hunting: kills counted towards the story, the meat and rawhide they give, the tool gate and
// the wear of the knife and the bow.
#include "hunting_fixture.h"

namespace gameplay_test {
namespace {

using persistence::SlotKeys;

// Checks what a kill brings: progress of the mission's hunting task, meat and rawhide in the bag,
// and wear on the tool. A test starts a mission with its tools stored as owned, draws one from the
// toolbar and kills animals made on the spot, each falling to one hit unless given more hit
// points. Progress is read from the AllCounter and Mission slot keys; reaching the task's number
// sets the counter back to 0 and moves the mission on by one. The tool has to be drawn first,
// because a hit is delivered with the weapon in hand.
TEST_F(HuntingTest, MissionThirteenCountsTwoRabbitsThenOnlyMeatComes) {
    // The key is stored in start's callback, so the toolbar already shows the knife when draw
    // looks for its button.
    start(13, [] { own({"KnifeHave"}); });
    draw("Knife");
    kill("Rabbit");
    EXPECT_EQ(allCounter(), 1);
    EXPECT_EQ(mission(), 13);
    EXPECT_EQ(carried("Meat"), 1);
    EXPECT_TRUE(shown(gc().Meat_Animated));

    kill("Rabbit");
    // The second rabbit completes the task, so the counter reads 0 instead of 2 and the mission
    // moves on in the same kill.
    EXPECT_EQ(allCounter(), 0);
    EXPECT_EQ(mission(), 14);
    EXPECT_EQ(analytics().count("1Level13"), 1);
    EXPECT_TRUE(shown(gc().TaskDoneDlg));

    // Mission 14 hunts no rabbits, but every rabbit is still a meal.
    kill("Rabbit");
    EXPECT_EQ(allCounter(), 0);
    EXPECT_EQ(mission(), 14);
    EXPECT_EQ(carried("Meat"), 3);
    EXPECT_EQ(carried("Rawhide"), 0);
}

// A stag gives its reward but no progress here, and the fourth crocodile ends the task.
TEST_F(HuntingTest, MissionSixteenCountsCrocodilesAndNotDeer) {
    // Kills do not wear the axe, so one tool lasts the whole wave.
    start(16, [] { own({"AxeHave"}); });
    draw("Axe");
    kill("Stag");
    EXPECT_EQ(allCounter(), 0);
    EXPECT_EQ(carried("Meat"), 2);
    EXPECT_EQ(carried("Rawhide"), 1);
    for (int crocodile = 1; crocodile <= 3; ++crocodile) {
        kill("CROCODILE");
        EXPECT_EQ(allCounter(), crocodile);
    }
    EXPECT_EQ(mission(), 16);
    kill("CROCODILE");
    EXPECT_EQ(allCounter(), 0);
    EXPECT_EQ(mission(), 17);
    // Five animals at 2 Meat and 1 Rawhide each: the stag and four crocodiles.
    EXPECT_EQ(carried("Meat"), 10);
    EXPECT_EQ(carried("Rawhide"), 5);
}

// The last kill a counted task needs, and kills that belong to no task of the mission.
TEST_F(HuntingTest, ASwingOfTheKnifeKillsARabbitOfTheIsland) {
    start(13, [] { own({"KnifeHave"}); });
    draw("Knife");
    // Uses the island's own rabbit and a real swing, where the other tests make an animal and
    // report the hit themselves.
    dw::SceneObject* rabbit = world.find("Env/Animals/Rabbit");
    ASSERT_NE(rabbit, nullptr);
    auto* creature = rabbit->getComponent<dw::fps::Creature>();
    creature->walkSpeed = creature->runSpeed = 0.0f;  // it would flee the approaching hunter
    // Places the hunter one unit from the rabbit along z; the identity rotation set next turns him
    // towards it.
    gc().PlayerObj->setPosition(rabbit->position() - glm::vec3(0.0f, 0.0f, 1.0f));
    gc().PlayerObj->setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    world.step();
    ASSERT_TRUE(gc().PlayerObj->getComponent<dw::fps::PlayerAttack>()->attack());
    // The hit lands during the swing and not at the call, so the result is read half a second
    // later.
    run(0.5f);
    EXPECT_TRUE(creature->isDead());
    EXPECT_EQ(allCounter(), 1);
    EXPECT_EQ(carried("Meat"), 1);
    EXPECT_EQ(SlotKeys::getInt("KnifeCount"), 1);
}

// Covers each pairing with a single kill by starting the counter just below its goal, and checks
// that a wrong animal changes neither counter nor mission.
TEST_F(HuntingTest, EachHuntingTaskCountsOnlyItsAnimal) {
    struct Case {
        int mission;
        const char* animal;
        int quantity;  // 0: the kill counts nothing at this mission
    };
    const Case cases[] = {
        {15, "Rabbit", 5}, {17, "Stag", 5}, {19, "Stag", 10}, {24, "Wolf", 6},
        {14, "Stag", 0},   {17, "Wolf", 0}, {24, "Stag", 0}, {16, "Bear", 0}, {19, "Rabbit", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mission) + " " + c.animal);
        // With a quantity of 5 the counter starts at 4, so one kill completes the task. For
        // animals that do not count it starts at 2, a value that would show both an increase and a
        // reset.
        const int before = c.quantity > 0 ? c.quantity - 1 : 2;
        start(c.mission, [&] {
            // Storing the knife as owned in each case brings it back if the kills of earlier cases
            // broke it.
            own({"KnifeHave"});
            SlotKeys::setInt("AllCounter", before);
        });
        draw("Knife");
        // The bag is kept from visit to visit.
        const int meat = carried("Meat");
        // Kept as a starting amount, so the reward is measured as a difference and not as a total
        // over the cases.
        const int rawhide = carried("Rawhide");
        kill(c.animal);
        if (c.quantity > 0) {
            EXPECT_EQ(allCounter(), 0);
            EXPECT_EQ(mission(), c.mission + 1);
        } else {
            EXPECT_EQ(allCounter(), before);
            EXPECT_EQ(mission(), c.mission);
        }
        // Every counting rule still leaves the reward.
        EXPECT_EQ(carried("Meat") - meat, std::string(c.animal) == "Rabbit" ? 1 : 2);
        EXPECT_EQ(carried("Rawhide") - rawhide, std::string(c.animal) == "Rabbit" ? 0 : 1);
    }
}

// Follows one rabbit through hits with empty hands, with the crafting panel open and with the
// knife; only the first knife hit may have an effect.
TEST_F(HuntingTest, BareHandsHurtNoAnimalAndADeadOneIsNotKilledTwice) {
    start(13, [] { own({"KnifeHave"}); });
    dw::fps::Creature& rabbit = animal("Rabbit");
    putAway();
    hit(rabbit);
    EXPECT_FALSE(rabbit.isDead());
    EXPECT_FLOAT_EQ(rabbit.hitPoints(), 1.0f);
    EXPECT_EQ(carried("Meat"), 0);
    EXPECT_EQ(allCounter(), 0);

    // The crafting panel names its recipes after the tools; they are not in anyone's hand.
    gc().CraftPanelActive();
    ASSERT_TRUE(shown(gc().CraftDlg));
    hit(rabbit);
    EXPECT_FALSE(rabbit.isDead());
    gc().CraftPanelDisable();

    draw("Knife");
    hit(rabbit);
    EXPECT_TRUE(rabbit.isDead());
    // Hitting the body again must give no second reward, progress or wear, as the three counts of
    // 1 below show.
    hit(rabbit);
    EXPECT_EQ(carried("Meat"), 1);
    EXPECT_EQ(allCounter(), 1);
    EXPECT_EQ(SlotKeys::getInt("KnifeCount"), 1);
}

TEST_F(HuntingTest, AnAnimalNeedsAsManyHitsAsItsHitPointsTakeAndDiesOnlyOnce) {
    start(17, [] { own({"KnifeHave"}); });
    draw("Knife");
    const float knife = gc().obj->activeWeapon()->damage;
    // Two and a half times the knife's damage: two hits leave half a hit's worth, the third kills.
    // Reading the damage from the weapon keeps the test valid if that value changes.
    dw::fps::Creature& stag = animal("Stag", knife * 2.5f);
    hit(stag);
    hit(stag);
    EXPECT_FALSE(stag.isDead());
    EXPECT_EQ(allCounter(), 0);
    EXPECT_EQ(carried("Meat"), 0);
    hit(stag);
    EXPECT_TRUE(stag.isDead());
    EXPECT_EQ(allCounter(), 1);
    // Wear follows kills, not hits: three hits on one animal cost a single use.
    EXPECT_EQ(SlotKeys::getInt("KnifeCount"), 1);
}

// The gauge loses 0.35 with each kill, from 1 to 0.65 to 0.3, and the third kill breaks the knife.
TEST_F(HuntingTest, KnifeKillsWearTheKnifeUntilItBreaks) {
    start(15, [] { own({"KnifeHave"}); });
    draw("Knife");
    kill("Rabbit");
    EXPECT_EQ(GameController::knifecountattack, 1);
    EXPECT_EQ(SlotKeys::getInt("KnifeCount"), 1);
    EXPECT_NEAR(gc().Knife_Fill->fillAmount(), 0.65f, 1e-5f);
    kill("Rabbit");
    EXPECT_NEAR(gc().Knife_Fill->fillAmount(), 0.3f, 1e-5f);
    EXPECT_EQ(SlotKeys::getString("KnifeHave"), "Yes");

    kill("Rabbit");
    // Breaking stores "No" and sets both the stored and the static count back to 0, so a new knife
    // starts unworn.
    EXPECT_EQ(SlotKeys::getString("KnifeHave"), "No");
    EXPECT_EQ(SlotKeys::getInt("KnifeCount"), 0);
    EXPECT_EQ(GameController::knifecountattack, 0);
    EXPECT_FALSE(gc().knifflag);
    // Gives the switch to bare hands time to finish.
    run(0.5f);
    EXPECT_EQ(gc().obj->activeWeaponId(), dw::fps::weapon_id::kHands);
    // The kill that broke the knife counts as well; mission 15 asks for five rabbits, so the
    // counter stands at 3.
    EXPECT_EQ(allCounter(), 3);
}

TEST_F(HuntingTest, BowKillsWearTheBowAndOtherToolsDoNotWear) {
    start(19, [] {
        own({"BowHave", "AxeHave"});
        SlotKeys::setInt("BowCount", 2);
    });
    // The static count is set to the stored one, so that wear goes on from 2 whatever an earlier
    // test left in it.
    GameController::bowcountattack = SlotKeys::getInt("BowCount");
    draw("Bow");
    kill("Stag");
    EXPECT_EQ(SlotKeys::getInt("BowCount"), 3);
    // Two uses leave the gauge at one half, and a kill with the bow takes 0.3 off it.
    EXPECT_NEAR(gc().Bow_Fill->fillAmount(), 0.5f - 0.3f, 1e-5f);
    // The fourth use breaks the bow, and its count returns to 0.
    kill("Stag");
    EXPECT_EQ(SlotKeys::getString("BowHave"), "No");
    EXPECT_EQ(SlotKeys::getInt("BowCount"), 0);

    // The axe hurts animals but is worn by trees only.
    draw("Axe");
    kill("Stag");
    // All three stags count towards the task, whichever tool killed them.
    EXPECT_EQ(allCounter(), 3);
    EXPECT_EQ(SlotKeys::getInt("AxeCount"), 0);
    EXPECT_EQ(SlotKeys::getInt("BowCount"), 0);
    EXPECT_EQ(SlotKeys::getString("AxeHave"), "Yes");
}

TEST_F(HuntingTest, AFullBagLosesTheMeatButTheKillStillCounts) {
    start(13, [] { own({"KnifeHave"}); });
    draw("Knife");
    constexpr std::int32_t kWood = 45;
    constexpr std::int32_t kFullStack = 999;
    // One full stack for each slot, so the bag has neither an empty slot nor a stack that could
    // take more; the next line confirms it.
    for (std::size_t i = 0; i < gc()._inventory->slots().size(); ++i) gc().additeminventory(kWood, kFullStack);
    for (dw::SceneObject* slot : gc()._inventory->slots()) ASSERT_NE(Inventory::itemIn(*slot), nullptr);
    kill("Rabbit");
    EXPECT_EQ(carried("Meat"), 0);
    EXPECT_EQ(allCounter(), 1);
    // The player is told about the lost meat, while progress and wear go on as for any other kill.
    EXPECT_EQ(gc().NotifcationText->text(), "InventoryFull....!");
    EXPECT_EQ(SlotKeys::getInt("KnifeCount"), 1);
}

} // namespace
} // namespace gameplay_test
