// Items coming into the bag: the pickup zone in both modes, add with merge and the free-space
// test, the pickup-mode switch, the daily spin, rewarded videos and the bag upgrade.
#include "pickup_fixture.h"

#include "inventory/panel_builder.h"
#include "inventory/player/player_inventory.h"
#include "platform/audio/sound_source.h"
#include "platform/prefs/preference_store.h"

namespace {

using persistence::SlotKeys;

// The ids under which these items stand in the database. A pickup placed with one of them shows up
// in contents() by name, so id 45 reads "Wood 1" once it is in the bag.
constexpr std::int32_t kWood = 45;
constexpr std::int32_t kStone = 43;
constexpr std::int32_t kApple = 36;
// The colour of the mode icon while "Auto" is on; in the manual mode the icon is white.
constexpr dw::Colour kGreen{0.0f, 1.0f, 0.0f, 1.0f};

using PickupTest = PickupFixture;

// No mode is stored before this test, so it also shows that a missing "PickItemMode" key means
// picking up by button.
TEST_F(PickupTest, ManualModeButtonShowsWhileEntriesComeAndHidesOnAnyExit) {
    buildWithZone();
    dw::SceneObject& wood = pickable("Wood", kWood);
    dw::SceneObject& stone = pickable("Stone", kStone);
    dw::SceneObject& apple = pickable("Apple", kApple);
    // The order of entry matters here: wood comes first and stone second, and the button later
    // serves the list from its oldest end.
    moveTo(wood, kInReach);
    moveTo(stone, kInReach);
    EXPECT_TRUE(pickupButtonShown());
    EXPECT_EQ(zone().targets.size(), 2u);

    // An exit hides the button without asking what remains in the list. The stone stays listed,
    // and it takes another entry, the apple below, to bring the button back.
    moveTo(wood, kFarAway);
    EXPECT_FALSE(pickupButtonShown()) << "any exit hides the button, though the stone is still in reach";
    EXPECT_EQ(zone().targets.size(), 1u);
    moveTo(apple, kInReach);
    EXPECT_TRUE(pickupButtonShown());

    // With the wood gone the list is stone, then apple, so this press takes the stone and leaves
    // the apple for the next one.
    press("Pickup");  // the oldest entry first
    EXPECT_FALSE(stone.activeSelf());
    EXPECT_TRUE(apple.activeSelf());
    EXPECT_EQ(contents(), "Stone 1, -, -, -, -");
    EXPECT_TRUE(pickupButtonShown()) << "one entry remains";
    EXPECT_EQ(oneShots("sounds/Pickup"), 1u);

    // The second press takes the last entry, and now the button goes away because the list is
    // empty, not because something left the zone.
    press("Pickup");
    EXPECT_FALSE(apple.activeSelf());
    EXPECT_EQ(contents(), "Stone 1, Apple 1, -, -, -");
    EXPECT_FALSE(pickupButtonShown());
    EXPECT_TRUE(gc().Apple_Pickup_Animated->activeSelf());
    EXPECT_TRUE(wood.activeSelf()) << "what left the zone stays on the ground";
    EXPECT_TRUE(zone().targets.empty());
}

TEST_F(PickupTest, AutoModeTakesAtOnceAndFallsBackToManualWhenTheBagIsFull) {
    // Set before the build so that the bag comes out with two slots, both of which the fill below
    // occupies.
    bagWidth = 2;
    buildWithZone();
    fill("Stone 1, Apple 1");
    dw::prefs().setString("PickItemMode", "Auto");
    // The flag is static, so it is put to false here; finding it true after the pickup then proves
    // that the pickup raised it.
    GameController::dailyrewardflg = false;
    dw::SceneObject& apple = pickable("Apple", kApple);
    moveTo(apple, kInReach);
    EXPECT_FALSE(apple.activeSelf());
    EXPECT_EQ(contents(), "Stone 1, Apple 2") << "merged into the stack with room";
    EXPECT_TRUE(GameController::dailyrewardflg);
    EXPECT_FALSE(gc().PickUpButton->activeSelf());

    // Neither stack is wood and no slot is empty, so the add has nowhere to go. The refusal also
    // switches the stored mode back to manual, which the rest of the test relies on.
    dw::SceneObject& wood = pickable("Wood", kWood);
    moveTo(wood, kInReach);
    EXPECT_TRUE(wood.activeSelf()) << "a full bag leaves the object on the ground";
    EXPECT_EQ(title(), "ALERT");
    EXPECT_EQ(message(), "InventoryFull....!");
    EXPECT_EQ(dw::prefs().getString("PickItemMode"), "Mannual");
    EXPECT_EQ(gc().AutoImage->colour(), dw::kWhite);
    EXPECT_FALSE(pickupButtonShown());

    // Two pieces of wood now lie in reach, yet the list holds one entry: the first came in under
    // "Auto" and was refused, and was not put on the list for the button.
    dw::SceneObject& secondWood = pickable("Wood2", kWood);
    moveTo(secondWood, kInReach);
    EXPECT_TRUE(pickupButtonShown()) << "later objects wait for the button";
    EXPECT_EQ(zone().targets.size(), 1u);
}

// The wood enters in one mode and leaves in the other. If an exit were handled just in the manual
// mode, the wood would stay listed as the oldest entry, and the last press would take it from far
// away instead of the stone.
TEST_F(PickupTest, AnObjectThatLeftIsForgottenInEitherMode) {
    buildWithZone();
    dw::SceneObject& wood = pickable("Wood", kWood);
    moveTo(wood, kInReach);
    press("Auto");
    moveTo(wood, kFarAway);  // leaves while the mode is "Auto"
    press("Auto");
    dw::SceneObject& stone = pickable("Stone", kStone);
    moveTo(stone, kInReach);
    press("Pickup");
    EXPECT_TRUE(wood.activeSelf()) << "an object out of reach is never picked up";
    EXPECT_FALSE(stone.activeSelf());
    EXPECT_EQ(contents(), "Stone 1, -, -, -, -");
}

TEST_F(PickupTest, PickupButtonWithNothingInReachDoesNothing) {
    buildWithZone();
    // Nothing in reach would show the button, so it is shown by hand to make the press possible
    // with an empty list.
    gc().Pickup_Button->setActive(true);
    press("Pickup");
    EXPECT_EQ(contents(), "-, -, -, -, -");
    EXPECT_EQ(oneShots("sounds/Pickup"), 0u);
}

// The key is missing at first and the first press gives "Auto", so missing counts as manual. The
// second press writes "Mannual" and does not delete the key; that spelling is the stored value and
// must match wherever the mode is read.
TEST_F(PickupTest, PickupModeSwitchTogglesAndColoursItsIcon) {
    build();
    EXPECT_FALSE(dw::prefs().hasKey("PickItemMode"));
    press("Auto");
    EXPECT_EQ(dw::prefs().getString("PickItemMode"), "Auto");
    EXPECT_EQ(gc().AutoImage->colour(), kGreen);
    press("Auto");
    EXPECT_EQ(dw::prefs().getString("PickItemMode"), "Mannual");
    EXPECT_EQ(gc().AutoImage->colour(), dw::kWhite);
    EXPECT_EQ(oneShots("sounds/ButtonClick"), 2u);
}

// The check and the add must agree: where the check reports no room, the add leaves the bag as it
// was, and where it reports room, the whole amount goes in.
TEST_F(PickupTest, FreeSpaceMatchesWhatTheAddWouldDo) {
    bagWidth = 2;
    build();
    struct Case {
        const char* bag;
        std::int32_t id;
        std::int32_t amount;
        bool room;
        bool notice;
        const char* afterAdd;
    };
    // An amount is placed whole or not at all. In the second row 998 + 3 would be 1001, more than
    // the stack may hold, and with the stone in the other slot nothing is added, not even one
    // unit. In the last row the bag is full too, but the unknown id 999 must not raise the notice.
    const Case cases[] = {
        {"Wood 5, Stone 1", kWood, 3, true, false, "Wood 8, Stone 1"},
        {"Wood 998, Stone 1", kWood, 3, false, true, "Wood 998, Stone 1"},  // no stack can take all 3
        {"Wood 5, -", kStone, 1, true, false, "Wood 5, Stone 1"},
        {"Wood 5, Stone 1", 999, 1, false, false, "Wood 5, Stone 1"},      // not an item: not a full bag
    };
    for (const Case& c : cases) {
        clearBag();
        fill(c.bag);
        // Run before the check so that a notice raised by one row, such as the second, is not
        // still showing when the next row expects none.
        gc().ErrorDlg();
        gc().CheckFreeSpace(c.id, c.amount);
        EXPECT_EQ(gc().FreeSpaceFLag, c.room) << c.bag;
        EXPECT_EQ(noticeShown(), c.notice) << c.bag;
        // The add is called whatever the check said, so the rows without room test the refusal of
        // the add itself and not merely a caller that holds back.
        gc().additeminventory(c.id, c.amount);
        EXPECT_EQ(contents(), c.afterAdd) << c.bag;
    }

    // A stack paid away this frame still holds its slot: no room until the frame ends.
    clearBag();
    fill("Wood 5, Stone 1");
    // Pays the single stone away, which empties its stack. The apple finds no room until the step
    // below ends the frame and frees the slot.
    gc().HandleInventoryToCraftThings({"Stone"}, {1});
    gc().CheckFreeSpace(kApple, 1);
    EXPECT_FALSE(gc().FreeSpaceFLag);
    world().step();
    gc().CheckFreeSpace(kApple, 1);
    EXPECT_TRUE(gc().FreeSpaceFLag);
}

// Values 1 to 6 each pay one unit of one item. Value 7 pays nothing but its key is still deleted,
// so a spin cannot be read twice; the last row has no key at all and must also do nothing.
TEST_F(PickupTest, DailySpinPaysItsPrizeOnceAndDeletesTheKey) {
    bagWidth = 1;
    build();
    struct Case {
        std::optional<std::int32_t> spin;
        const char* bag;
    };
    const Case cases[] = {{1, "Apple 1"}, {2, "Meat 1"},  {3, "Coconut 1"}, {4, "Wood 1"},
                          {5, "Stone 1"}, {6, "Metal 1"}, {7, "-"},         {std::nullopt, "-"}};
    for (const Case& c : cases) {
        // The bag has a single slot, so the prize of one row has to go before the next row can be
        // paid.
        clearBag();
        if (c.spin) dw::prefs().setInt("SpinValue", *c.spin);
        // Raised again for each row, since a paid prize lowers it. It stays true in the two rows
        // that pay nothing.
        GameController::dailyrewardflg = true;
        gc().SpinItemsAdd();
        EXPECT_EQ(contents(), c.bag) << c.spin.value_or(0);
        EXPECT_FALSE(dw::prefs().hasKey("SpinValue"));
        EXPECT_EQ(GameController::dailyrewardflg, std::string(c.bag) == "-") << "a paid prize opens no help card";
    }
}

TEST_F(PickupTest, RewardedVideosPayTheirReward) {
    build();
    struct Case {
        const char* action;
        float hunger, thirst, health;
        float hungerAfter, thirstAfter, healthAfter;
        const char* bag;
    };
    // Hunger and thirst are better when low: a video takes 20 off, stopping at 0, so thirst 30
    // becomes 10 and thirst 2 becomes 0. Health gains 10 and stops at 100, so 50 becomes 60 and 95
    // becomes 100. "Rawhide" pays an item and leaves the vitals alone, and an action that is not
    // known, "Stamina", changes nothing.
    const Case cases[] = {
        {"Thirst", 10, 30, 100, 10, 10, 100, "-"},
        {"Thirst", 10, 2, 100, 10, 0, 100, "-"},
        {"Hunger", 25, 0, 100, 5, 0, 100, "-"},
        {"Hunger", 1.5f, 0, 100, 0, 0, 100, "-"},
        {"Health", 0, 0, 95, 0, 0, 100, "-"},
        {"Health", 0, 0, 50, 0, 0, 60, "-"},
        {"Rawhide", 40, 40, 40, 40, 40, 40, "Rawhide 1"},
        {"Stamina", 40, 40, 40, 40, 40, 40, "-"},
    };
    for (const Case& c : cases) {
        clearBag();
        vitals().setHungerPoints(c.hunger);
        vitals().setThirstPoints(c.thirst);
        vitals().setHitPoints(c.health);
        gc().WatchVideoAdded(c.action);
        EXPECT_FLOAT_EQ(vitals().hungerPoints(), c.hungerAfter) << c.action;
        EXPECT_FLOAT_EQ(vitals().thirstPoints(), c.thirstAfter) << c.action;
        EXPECT_FLOAT_EQ(vitals().hitPoints(), c.healthAfter) << c.action;
        // Compares the text before the first comma, which is the first slot; in a bag just cleared
        // that is where a reward lands.
        EXPECT_EQ(contents().substr(0, contents().find(',')), c.bag) << c.action;
    }
}

TEST_F(PickupTest, LargerBagCarriesTheCurrentStacksAcross) {
    bagWidth = 2;
    build();
    fill("Wood 3, -");
    gc().UpdateInventoryUser();  // saved as "Wood 3"
    inventory::PanelSettings settings;
    settings.name = "LargeInventory";
    settings.tag = "MainInventory";
    settings.width = 6;
    settings.height = 1;
    settings.itemButtons = true;
    Inventory& large = inventory::buildPanel(world(), &ui().canvasObject(), settings);
    gc().Inventories.emplace_back(&large.object());
    advance(0.6f);  // the large panel rebuilt itself from the save: a stale copy of the bag
    // Added after the save was written, so the stone exists in the live bag alone. Finding it in
    // the large panel later proves that the stacks came from the live bag and not from the save.
    put(1, "Stone", 2);
    bag().updateItemList();
    PlayerInventory* owner = nullptr;
    {
        dw::World::ConstructionScope scope(world());
        owner = &world().find("Player")->addComponent<PlayerInventory>();
        owner->inventorys = {&bag().object(), &large.object()};
    }
    // Gives the new owner a frame to choose its main inventory from the two panels; it must start
    // on the small bag for the switch below to mean anything.
    world().step();
    ASSERT_EQ(owner->mainInventory.get(), &bag());

    gc().BagPackIncrease();
    EXPECT_EQ(owner->mainInventory.get(), &large) << "the player's inventory owner follows";
    EXPECT_EQ(SlotKeys::getInt("BagPack"), 2);
    EXPECT_EQ(gc().InventoryPannel.get(), &large.object());
    EXPECT_EQ(gc()._inventory.get(), &large);
    // The large panel already held its own Wood 3 from the save. Still reading Wood 3 shows that
    // the old copy was replaced, not added to.
    EXPECT_EQ(contents(large), "Wood 3, Stone 2, -, -, -, -") << "the bag in use is now the large one";
    // Long enough to pass both the delayed opening and the time in which a new panel rebuilds
    // itself from the save.
    advance(1.0f);
    EXPECT_EQ(contents(large), "Wood 3, Stone 2, -, -, -, -") << "no late rebuild adds the save again";
    EXPECT_EQ(contents(), "-, -");
    EXPECT_TRUE(large.object().activeSelf()) << "opened 0.7 s later";
    EXPECT_TRUE(gc().Buttons_ICIPannel->activeSelf());
    const std::string saved = SlotKeys::getString("DataInventory");
    EXPECT_NE(saved.find("\"Wood\""), std::string::npos);
    EXPECT_NE(saved.find("\"Stone\""), std::string::npos);
}

// Without a larger panel in Inventories there is nothing to move to, so the stored level stays at
// 1 and the stacks remain in the bag in use.
TEST_F(PickupTest, NoSecondBagPanelLeavesTheBagAlone) {
    build();
    fill("Wood 3");
    gc().BagPackIncrease();
    EXPECT_EQ(SlotKeys::getInt("BagPack"), 1);
    EXPECT_EQ(gc()._inventory.get(), &bag());
    EXPECT_EQ(contents(), "Wood 3, -, -, -, -");
}

TEST_F(PickupTest, AnimationSoundEnablesTheSourceDeepInTheMissionList) {
    build();
    gc().AnimationSoundPlay();  // no mission list: nothing to enable, and no harm
    dw::SceneObject& missions = world().createObject("Missions");
    dw::SceneObject* third = nullptr;
    // The loop leaves the pointer on the last object made, Mission3, which is child 3 of the list.
    for (int i = 0; i < 4; ++i) third = &world().createObject("Mission" + std::to_string(i), &missions);
    // Made first so that Part1 becomes child 1 of the mission; the speaker with the sound hangs
    // below that second part.
    world().createObject("Part0", third);
    dw::SceneObject& part = world().createObject("Part1", third);
    dw::SceneObject& speaker = world().createObject("Speaker", &part);
    auto& source = speaker.addComponent<dw::SoundSource>();
    source.setEnabled(false);
    gc().Missions = &missions;
    gc().AnimationSoundPlay();
    EXPECT_TRUE(source.enabled());
}

} // namespace
