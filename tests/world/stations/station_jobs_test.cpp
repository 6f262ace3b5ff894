// Starting, running, saving, resuming and finishing the jobs of the campfire and the tanning rack.
#include "station_fixture.h"

#include <utility>

namespace {
// Item ids of the real database the bag is built on. The expected bag strings use the names it
// gives them: Wood, Meat, Rawhide and Leather.
constexpr std::int32_t kWood = 45, kMeat = 46, kRawhide = 41, kLeather = 39;

// The stored bag (what a reload would restore).
std::string savedBag() { return persistence::SlotKeys::getString("DataInventory"); }
// The quotes belong to the search, so Meat does not match inside "CookedMeat".
bool saved(const std::string& itemName) { return savedBag().find("\"" + itemName + "\"") != std::string::npos; }
} // namespace

// A campfire job costs 10 wood and 1 meat, a rack job 1 raw hide. With 12 wood and 2 meat the
// start leaves "Wood 2, Meat 1", while a refused start leaves the bag as it was. An emptied slot
// stays in place as "-", because the bag does not close up.
TEST_F(StationTest, JobStartsOnlyWithTheInputsAndTakesThemAtOnce) {
    struct Case {
        const char* what;
        bool rack;
        std::vector<std::pair<std::int32_t, std::int32_t>> bag;
        bool starts;
        const char* bagAfter;
    };
    const Case cases[] = {
        {"9 wood and 3 meat", false, {{kWood, 9}, {kMeat, 3}}, false, "Wood 9, Meat 3, -, -, -"},
        {"10 wood, no meat", false, {{kWood, 10}}, false, "Wood 10, -, -, -, -"},
        {"10 wood and 1 meat", false, {{kWood, 10}, {kMeat, 1}}, true, "-, -, -, -, -"},
        {"12 wood and 2 meat", false, {{kWood, 12}, {kMeat, 2}}, true, "Wood 2, Meat 1, -, -, -"},
        {"no raw hide", true, {{kWood, 3}}, false, "Wood 3, -, -, -, -"},
        {"2 raw hides", true, {{kRawhide, 2}}, true, "Rawhide 1, -, -, -, -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole test, so each case needs its own reset. Otherwise the
        // timer key, the bag and the class-wide flags of the previous case would decide this one.
        startOver();
        Scene& s = loadAndSettle();
        for (const auto& [id, amount] : c.bag) give(id, amount);
        press(c.rack);
        world().step();

        dw::SceneObject& station = c.rack ? *s.rack : *s.campfire;
        dw::SceneObject& button = c.rack ? *s.rackButton : *s.fireButton;
        EXPECT_EQ(bagContents(), c.bagAfter);
        // The timer key exists from the moment a job starts, and a refused press must not create
        // it, since a later scene start would take it for a job to resume.
        EXPECT_EQ(hasKey(c.rack ? "LeatherTimer" : "MeatTimer"), c.starts);
        EXPECT_EQ(button.activeSelf(), !c.starts) << "the button goes while the job runs";
        // The class-wide flag reads true while the station is free and false while it is busy.
        EXPECT_EQ(c.rack ? TanningRackHandler::flag : FireCampHandler::flag, !c.starts);
        // Message 0 is the refusal for missing inputs. A job that starts leaves the panel hidden,
        // which shownMessages gives as an empty string.
        EXPECT_EQ(shownMessages(c.rack ? *s.rackMessages : *s.fireMessages), c.starts ? "" : "0");
        if (!c.rack) {
            EXPECT_EQ(station.child(1)->activeSelf(), c.starts) << "the fire burns while cooking";
        }

        seconds(2.1f);
        EXPECT_EQ(shownMessages(c.rack ? *s.rackMessages : *s.fireMessages), "") << "messages last 2 seconds";
        EXPECT_EQ(bagContents(), c.bagAfter) << "nothing more is taken";
    }
}

// Follows one unit through the whole job: the bar fills, the station holds the finished unit for a
// second, then the bag receives it and a message reports it.
TEST_F(StationTest, BarFillsOneThousandthPerFrameAndThenHandsOutOneUnit) {
    struct Case {
        bool rack;
        std::vector<std::pair<std::int32_t, std::int32_t>> bag;
        const char* key;
        const char* product;
        const char* message;
    };
    const Case cases[] = {
        {false, {{kWood, 10}, {kMeat, 1}}, "MeatTimer", "CookedMeat 1, -, -, -, -", "4"},
        {true, {{kRawhide, 1}}, "LeatherTimer", "Leather 1, -, -, -, -", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        startOver();
        Scene& s = loadAndSettle();
        for (const auto& [id, amount] : c.bag) give(id, amount);
        press(c.rack);
        // The two handlers are different types, so one branch is cast to the shared base to give
        // the conditional a common type.
        StationHandler& handler = c.rack ? static_cast<StationHandler&>(*s.tanning) : *s.fire;
        dw::Image& bar = c.rack ? *s.rackBar : *s.fireBar;

        // 250 steps of 0.001 make 0.25. The tolerance is a tenth of a step, so one frame too many
        // or too few fails.
        frames(250);
        EXPECT_NEAR(handler.progress(), 0.25f, 1e-4f);
        EXPECT_FLOAT_EQ(bar.fillAmount(), handler.progress());
        EXPECT_FLOAT_EQ(stored(c.key), handler.progress()) << "stored after every frame";

        // The loop watches the stored value, because the bar is already back at 0 when the store
        // reads 1. The cap of 2000 turns a stalled job into a failed count instead of an endless
        // loop.
        int more = 0;
        while (stored(c.key) < 1.0f && more < 2000) {
            world().step();
            ++more;
        }
        EXPECT_NEAR(250 + more, 1000, 2) << "about a thousand frames in all";
        EXPECT_FLOAT_EQ(bar.fillAmount(), 0.0f);
        if (!c.rack) {
            EXPECT_FALSE(s.campfire->child(1)->activeSelf()) << "the fire goes out";
        }
        EXPECT_EQ(bagContents(), "-, -, -, -, -") << "the product comes a second later";
        // Until then the unit is the station's: busy, and kept under its key should the scene end.
        EXPECT_TRUE(hasKey(c.key));
        EXPECT_FALSE(c.rack ? TanningRackHandler::flag : FireCampHandler::flag);

        // Just over the second that the station holds the unit. The key goes and the flags return
        // only with the hand-over.
        seconds(1.05f);
        EXPECT_FALSE(hasKey(c.key));
        EXPECT_TRUE(c.rack ? TanningRackHandler::flag && TanningRackHandler::Buttonflag
                           : FireCampHandler::flag && FireCampHandler::Buttonflag);
        EXPECT_EQ(bagContents(), c.product);
        EXPECT_EQ(shownMessages(c.rack ? *s.rackMessages : *s.fireMessages), c.message);
        // With the timer key gone, the saved bag is the only record of the unit, so it has to
        // contain the product already or a reload would lose it.
        EXPECT_TRUE(saved(c.rack ? "Leather" : "CookedMeat")) << savedBag();
        seconds(2.05f);
        EXPECT_EQ(shownMessages(c.rack ? *s.rackMessages : *s.fireMessages), "");
    }
}

// The inputs leave the saved bag with the frame that took them: a reload right after cannot
// give them back while the job goes on.
TEST_F(StationTest, TheSavedBagLosesTheInputsWithTheFrameThatTookThem) {
    for (const bool rack : {false, true}) {
        const char* input = rack ? "Rawhide" : "Meat";
        SCOPED_TRACE(input);
        startOver();
        loadAndSettle();
        if (rack) {
            give(kRawhide, 1);
        } else {
            give(kWood, 10);
            give(kMeat, 1);
        }
        world().step();
        // Proves that the input had reached the saved bag, without which its absence further down
        // would mean nothing.
        ASSERT_TRUE(saved(input));
        press(rack);
        world().step();
        EXPECT_FALSE(saved(input)) << savedBag();
    }
}

// 500 frames bring the job to 0.5 before the scene is rebuilt on the same store. The resumed job
// has to go on from there, neither starting over nor charging the inputs again.
TEST_F(StationTest, InterruptedJobResumesAtTheNextSceneStartWithItsInputsGone) {
    loadAndSettle();
    give(kWood, 10);
    give(kMeat, 1);
    press();
    frames(500);
    ASSERT_NEAR(stored("MeatTimer"), 0.5f, 1e-3f);

    // load() is used without settling, so the resumed state can be checked from the first frames
    // on.
    Scene& s = load();  // the scene is left and entered again
    world().step();     // the campfire shows in the first frame and starts in the next
    EXPECT_NEAR(s.fire->progress(), 0.5f, 3e-3f);
    EXPECT_FLOAT_EQ(s.fireBar->fillAmount(), s.fire->progress());
    EXPECT_TRUE(s.campfire->child(0)->activeSelf()) << "the progress display shows";
    EXPECT_TRUE(s.campfire->child(1)->activeSelf()) << "the fire burns while the job runs";
    EXPECT_FALSE(FireCampHandler::flag);
    standAt(1.0f);
    EXPECT_FALSE(s.fireButton->activeSelf()) << "no second job while this one runs";
    // The bag is rebuilt from its saved form half a second after it wakes, so an earlier check
    // would find it empty whatever had been saved.
    seconds(1.0f);
    EXPECT_EQ(bagContents(), "-, -, -, -, -") << "the inputs stay consumed";

    // The 62 frames since the start bring the bar from 0.5 to about 0.562, which leaves about 438
    // for this loop.
    int more = 0;
    while (stored("MeatTimer") < 1.0f && more < 2000) {
        world().step();
        ++more;
    }
    const int sinceReload = 1 + 1 + 60 + more;  // the start, standing near, the second waited
    EXPECT_NEAR(sinceReload, 500, 3) << "the rest of the thousand frames";
    seconds(1.05f);
    EXPECT_EQ(bagContents(), "CookedMeat 1, -, -, -, -");
}

// The job in slot 1 leaves the class-wide flag at false, and that value survives the scene change.
// Slot 2 has no timer key of its own, so its scene start has to free the station again.
TEST_F(StationTest, JobCutShortInAnotherSlotDoesNotLockTheStation) {
    loadAndSettle();
    give(kWood, 10);
    give(kMeat, 1);
    press();
    frames(100);

    // startOver() is not used here, as it would reset the very flag under test. Keys belong to a
    // slot, so slot 2 needs its own built campfire and tutorial entry.
    MainMenuController::slotvalue = 2;  // back to the menu, into slot 2
    persistence::SlotKeys::setString("Campfire", "Done");
    persistence::SlotKeys::setString("Tutorial2", "Yes");
    loadAndSettle();
    give(kWood, 10);
    give(kMeat, 1);
    press();
    world().step();
    EXPECT_TRUE(hasKey("MeatTimer")) << "slot 2 cooks";
    EXPECT_EQ(bagContents(), "-, -, -, -, -");
}

TEST_F(StationTest, PressWhileAJobRunsDoesNothing) {
    Scene& s = loadAndSettle();
    // Enough for two jobs, so a second start could not fail for lack of inputs.
    give(kWood, 20);
    give(kMeat, 2);
    press();
    frames(10);
    const float before = s.fire->progress();
    // Called directly because the button is hidden during a job and the pointer cannot reach it. A
    // second job would take the other 10 wood and move the bar by 0.002 in the next frame.
    s.fire->CookedItem();
    world().step();
    EXPECT_EQ(bagContents(), "Wood 10, Meat 1, -, -, -");
    EXPECT_EQ(shownMessages(*s.fireMessages), "");
    EXPECT_NEAR(s.fire->progress(), before + 0.001f, 1e-5f) << "one job, one step per frame";
}

// Leather raises AllCounter only while Mission is 20. From 8 it goes to 9, and from 9 the tenth
// unit sets it back to 0 and moves the mission to 21. Missions 19 and 21 leave it alone, even at
// 9.
TEST_F(StationTest, LeatherCountsTowardsTheTaskOnlyAtMissionTwenty) {
    struct Case {
        bool rack;
        std::int32_t mission;
        std::int32_t counter;
        std::int32_t counterAfter;
        std::int32_t missionAfter;
    };
    const Case cases[] = {
        {true, 20, 0, 1, 20},
        {true, 20, 8, 9, 20},
        {true, 20, 9, 0, 21},   // the tenth leather completes the task
        {true, 19, 5, 5, 19},
        {true, 21, 9, 9, 21},
        {false, 20, 9, 9, 20},  // cooked meat is no leather
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mission) + (c.rack ? " rack " : " campfire ") + std::to_string(c.counter));
        startOver();
        // Set after startOver(), which opens an empty store, and before the scene is built.
        persistence::SlotKeys::setInt("Mission", c.mission);
        persistence::SlotKeys::setInt("AllCounter", c.counter);
        Scene& s = loadAndSettle();
        if (c.rack) {
            give(kRawhide, 1);
        } else {
            give(kWood, 10);
            give(kMeat, 1);
        }
        press(c.rack);
        // A thousand frames for the job, then the second until the hand-over and a small margin.
        seconds(1000 * dw::World::kHeadlessFrameTime + 1.1f);
        EXPECT_EQ(persistence::SlotKeys::getInt("AllCounter"), c.counterAfter);
        EXPECT_EQ(persistence::SlotKeys::getInt("Mission"), c.missionAfter);
        EXPECT_EQ(s.controller->TaskDoneDlg->activeSelf(), c.missionAfter != c.mission);
        EXPECT_EQ(bagContents(), c.rack ? "Leather 1, -, -, -, -" : "CookedMeat 1, -, -, -, -");
    }
}

TEST_F(StationTest, FullBagAtTheEndKeepsTheProductOut) {
    struct Case {
        const char* what;
        std::int32_t width;
        std::vector<std::pair<std::int32_t, std::int32_t>> bag;
        const char* bagAfter;
        bool full;
    };
    // In the single slot, one of the two hides is used and the other still blocks it, so the
    // leather has nowhere to go. In the second case both slots are taken too, but the leather
    // joins its stack and 3 becomes 4.
    const Case cases[] = {
        {"no room", 1, {{kRawhide, 2}}, "Rawhide 1", true},
        {"every slot taken, but leather merges", 2, {{kRawhide, 2}, {kLeather, 3}}, "Rawhide 1, Leather 4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOver();
        Scene& s = loadAndSettle(c.width, 1);
        for (const auto& [id, amount] : c.bag) give(id, amount);
        press(true);
        seconds(1000 * dw::World::kHeadlessFrameTime + 1.1f);
        EXPECT_EQ(bagContents(), c.bagAfter);
        EXPECT_EQ(s.controller->ItemCraftNotificationdlg->activeSelf(), c.full);
        if (c.full) {
            EXPECT_EQ(s.controller->NotifcationTitleText->text(), "ALERT");
            EXPECT_EQ(s.controller->NotifcationText->text(), "InventoryFull....!");
        }
        EXPECT_EQ(shownMessages(*s.rackMessages), c.full ? "" : "5") << "no word of leather that was not given";
    }
}

// The second between the full bar and the unit in the bag: a scene left then hands the unit out
// at the next start instead of losing it.
TEST_F(StationTest, AUnitNotYetHandedOverComesOutAtTheNextSceneStart) {
    loadAndSettle();
    give(kRawhide, 1);
    press(true);
    while (stored("LeatherTimer") < 1.0f) world().step();
    // Stops halfway through the second, when the unit is neither in the bag nor in the saved bag
    // and only the timer key at 1 records it.
    seconds(0.5f);
    ASSERT_EQ(bagContents(), "-, -, -, -, -");
    load();  // the scene is left and entered again
    // Long enough for the bag to be rebuilt and for the hand-over that follows.
    seconds(2.5f);
    EXPECT_EQ(bagContents(), "Leather 1, -, -, -, -");
    EXPECT_FALSE(hasKey("LeatherTimer"));
}

// A full bag when the unit comes out: the station keeps it, busy, tries again until there is
// room, and only a unit the player received counts towards the tenth leather of mission 20.
TEST_F(StationTest, AUnitThatFindsTheBagFullWaitsInTheStationAndCountsOnlyOnceReceived) {
    persistence::SlotKeys::setInt("Mission", 20);
    // At 9 a single count completes the task, so counting the unit too early would show at once in
    // both the counter and the mission.
    persistence::SlotKeys::setInt("AllCounter", 9);
    loadAndSettle(2, 1);
    give(kRawhide, 1);
    give(kWood, 5);
    press(true);
    world().step();
    ASSERT_EQ(bagContents(), "-, Wood 5");
    // The hide's slot came free when the job started. The meat takes it, so the bag has room
    // during the job but none at its end.
    give(kMeat, 1);  // the bag is full again while the hide tans
    frames(1000);
    seconds(1.05f);
    EXPECT_EQ(bagContents(), "Meat 1, Wood 5") << "nothing pushed out";
    EXPECT_EQ(persistence::SlotKeys::getInt("AllCounter"), 9) << "not received, not counted";
    EXPECT_FALSE(TanningRackHandler::flag) << "the station holds the unit";
    EXPECT_FLOAT_EQ(stored("LeatherTimer"), 1.0f) << "a reload would hand it out";

    // The scene is left and entered again with the unit still waiting, then a slot is freed.
    Scene& again = load(2, 1);
    // Several seconds' worth of tries against a full bag may neither push an item out nor count
    // the leather.
    seconds(2.5f);
    EXPECT_EQ(bagContents(), "Meat 1, Wood 5");
    EXPECT_EQ(persistence::SlotKeys::getInt("AllCounter"), 9);
    // Removes the meat itself, which frees slot 0. The wait after it covers the station's next
    // try.
    world().destroyImmediate(*again.bag->slots()[0]->child(0));
    seconds(1.05f);
    EXPECT_EQ(bagContents(), "Leather 1, Wood 5");
    EXPECT_FALSE(hasKey("LeatherTimer"));
    EXPECT_TRUE(TanningRackHandler::flag);
    EXPECT_EQ(persistence::SlotKeys::getInt("Mission"), 21) << "the tenth leather, received";
    EXPECT_EQ(persistence::SlotKeys::getInt("AllCounter"), 0);
}
