// The missions that ask for things carried in the bag look at it whenever it changes, whatever
// changed it, one stack at a time.
#include "gameplay/crafting/controller_fixture.h"

#include "persistence/slot_keys.h"

using MissionGoalsTest = ControllerFixture;

TEST_F(MissionGoalsTest, EachStackIsTestedOnItsOwnWhenTheBagChanges) {
    struct Case {
        int mission;
        const char* bag;
        int missionAfter;
        bool lastMission;
    };
    const Case cases[] = {
        {7, "Apple 8, Apple 8, Apple 8", 7, false},
        {7, "Apple 20", 8, false},
        {7, "Apple 19, Leather 5", 7, false},
        {18, "Leather 5", 19, false},
        {18, "Leather 4, Apple 40", 18, false},
        {25, "Screw 5", 25, true},
        {25, "Screw 4", 25, false},
        {3, "Coconut 4", 4, false},
        {2, "Apple 10, Coconut 4", 4, false},  // both tasks at one change
        {2, "Apple 9", 2, false},
        {12, "Apple 50", 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mission) + ": " + c.bag);
        TearDown();
        SetUp();
        build(c.mission);
        fill(c.bag);
        world().step();
        EXPECT_EQ(persistence::SlotKeys::getInt("Mission"), c.missionAfter);
        EXPECT_EQ(persistence::SlotKeys::getInt("LastMission"), c.lastMission ? 25 : 0);
        EXPECT_EQ(gc().TaskDoneDlg->activeSelf(), c.lastMission || (c.missionAfter != c.mission && c.mission >= 7));
        if (c.lastMission) {
            EXPECT_TRUE(gc().TaskDoneDlg->child(0)->child(0)->activeSelf());
        }
    }
}

TEST_F(MissionGoalsTest, TheApplesTaskTakesTheApplesAndFeedsThePlayer) {
    build(2);
    fill("Apple 6, Apple 12, Wood 1");
    world().step();
    EXPECT_EQ(persistence::SlotKeys::getInt("Mission"), 3);
    EXPECT_FLOAT_EQ(persistence::SlotKeys::getFloat("Hunger"), 100.0f);
    EXPECT_TRUE(gc().isCallScheduled("loadscene"));
    advance(1.0f);
    EXPECT_EQ(contents(), "-, Apple 8, Wood 1, -, -");
    const std::string saved = persistence::SlotKeys::getString("DataInventory");
    EXPECT_NE(saved.find("\"itemValue\":8"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("\"itemValue\":6"), std::string::npos) << saved;
}

// Leather made in the crafting grid, a unit from a station, a count changed in place: the goal
// hears of it at the end of that frame, with no add of the bag's own in between.
TEST_F(MissionGoalsTest, AChangeMadeOutsideTheAddsCountsAtOnce) {
    build(18);
    fill("Leather 4");
    world().step();
    ASSERT_EQ(persistence::SlotKeys::getInt("Mission"), 18);
    bag().ItemsInInventory[0]->itemValue = 5;
    world().step();
    EXPECT_EQ(persistence::SlotKeys::getInt("Mission"), 19);
}

TEST_F(MissionGoalsTest, APassedGoalIsMetAgainAtTheNextChange) {
    build(25);
    fill("Screw 5");
    world().step();
    ASSERT_TRUE(gc().TaskDoneDlg->activeSelf());
    gc().TaskDoneDlg->setActive(false);
    // The counter kept its 5: one screw more is still a goal met.
    bag().ItemsInInventory[0]->itemValue = 1;
    world().step();
    EXPECT_TRUE(gc().TaskDoneDlg->activeSelf());
}
