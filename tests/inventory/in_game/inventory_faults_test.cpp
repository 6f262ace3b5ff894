// Items neither lost nor doubled where a stack moves between two places that are saved apart, or
// across a restart: each case a fault once seen in the game, played here through the pointer and
// the keys in the GamePlay scene, with restarts on the same data folder.
#include "in_game_fixture.h"

#include "inventory/actions/consume_item.h"
#include "inventory/player/player_inventory.h"
#include "inventory/storage/storage_inventory.h"
#include "platform/engine/log.h"
#include "world/stations/tanning_rack_handler.h"

using persistence::SlotKeys;

namespace in_game {
namespace {

// Past the tutorial (no start-up apple), with the storage box built.
void pastTheTutorialWithABox() {
    SlotKeys::setString("Tutorial1", "Yes");
    SlotKeys::setString("Tutorial2", "Yes");
    SlotKeys::setString("Storagebox", "Done");
}

class InventoryFaults : public InGameTest {
protected:
    void start(const std::function<void()>& more = {}) {
        launch(kPastTheTutorial, [more] {
            pastTheTutorialWithABox();
            if (more) more();
        });
        skipTheStory();
        run(0.6f);  // past the bag's rebuild
        gc().ActiveInventoryDlg();
        run(0.1f);
    }
    void openTheBox() {
        walkTo(gc().StorageBox->position() + glm::vec3(1.0f, 0.0f, 0.0f));
        dw::SceneObject* button = canvasChild("StorageButton");
        ASSERT_TRUE(button && button->activeInHierarchy()) << "no storage button by the box";
        click(*button);
        run(1.0f);
        ASSERT_TRUE(storagePanel().object().activeInHierarchy());
    }
    enum class Leave { ToTheHotbar, Split, Drop };
    // The first stack of the open box leaves it: 2 of it split off, or all of it.
    void leaveTheBox(Leave how) {
        switch (how) {
        case Leave::ToTheHotbar:
            drag(item(storagePanel(), 0), slot(hotbar(), 0));
            break;
        case Leave::Split:
            click(*item(storagePanel(), 0));
            for (int i = 0; i < 2; ++i) click(*canvasChild("SplitItem_Button/Plus"));
            click(*canvasChild("SplitItem_Button"));
            break;
        case Leave::Drop:
            click(*item(storagePanel(), 0));
            click(*canvasChild("DropItem_Button"));
            break;
        }
    }
};

// With the large backpack the storage box still saves what goes into it.
TEST_F(InventoryFaults, TheLargeBagsStackPutInTheBoxIsThereAfterARestart) {
    start([] {
        SlotKeys::setInt("BagPack", 2);
        SlotKeys::setString("DataInventory", savedList({saved(kWood, 7), saved(kStone, 2)}));
    });
    ASSERT_EQ(&bag().object(), canvasChild("Panel - Inventory Large"));
    openTheBox();
    drag(item(bag(), 0), slot(storagePanel(), 0));
    EXPECT_EQ(units(storagePanel(), "Wood"), 7);
    restart();
    run(0.6f);
    auto* box = gc().StorageBox->getComponent<StorageInventory>();
    ASSERT_EQ(box->storageItems.size(), 1u);
    EXPECT_EQ(box->storageItems[0]->itemValue, 7);
    EXPECT_EQ(units(bag(), "Wood"), 0);
    EXPECT_EQ(units(bag(), "Stone"), 2);
}

// The hidden small bag neither takes the large bag's hotbar mirrors nor writes its old stacks.
TEST_F(InventoryFaults, TheLargeBagsHotbarMirrorStaysInTheLargeBag) {
    start([] {
        SlotKeys::setInt("BagPack", 2);
        SlotKeys::setString("DataInventory", savedList({saved(kWood, 7), saved(kStone, 2)}));
    });
    drag(item(bag(), 0), slot(hotbar(), 0));
    EXPECT_EQ(units(hotbar(), "Wood"), 7);
    EXPECT_EQ(units(bag(), "Wood"), 7) << "the mirror is in the bag in use";
    EXPECT_EQ(units(smallBag(), "Wood") + units(smallBag(), "Stone"), 0);
    restart();
    run(0.6f);
    EXPECT_EQ(units(bag(), "Wood"), 7);
    EXPECT_EQ(units(bag(), "Stone"), 2);
}

TEST_F(InventoryFaults, TheLargeBagClosesByItsButtonAndMovesByItsTitleBar) {
    start([] { SlotKeys::setInt("BagPack", 2); });
    dw::SceneObject& large = bag().object();
    ASSERT_TRUE(large.activeInHierarchy());
    dw::SceneObject& title = *large.child(0);
    const glm::vec2 was = at(large);
    dragTo(at(title), at(title) + glm::vec2(-40.0f, -30.0f));
    EXPECT_NEAR(at(large).x, was.x - 40.0f, 1.0f);
    click(*large.child(2));
    EXPECT_FALSE(large.activeInHierarchy());
}

// A hotbar stack thrown into the world takes its bag mirror with it: picked up again, it is
// there once.
TEST_F(InventoryFaults, AHotbarStackThrownIntoTheWorldComesBackOnce) {
    start([] { SlotKeys::setString("DataInventory", savedList({saved(kWood, 7)})); });
    drag(item(bag(), 0), slot(hotbar(), 0));
    ASSERT_EQ(units(hotbar(), "Wood"), 7);
    dragTo(at(*item(hotbar(), 0)), overTheWorld());
    run(0.1f);
    EXPECT_EQ(units(hotbar(), "Wood"), 0);
    EXPECT_EQ(units(bag(), "Wood"), 0) << "the mirror went with the stack";
    EXPECT_EQ(onTheGround("Wood"), 7);
    SlotKeys::setString("Tutorial1", "Yes");
    for (PickUpItem* pickup : world().findComponents<PickUpItem>(true)) {
        if (pickup->item && pickup->item->itemName == "Wood") walkTo(pickup->object().position());
    }
    if (dw::SceneObject* button = gc().Pickup_Button.get(); button && button->activeInHierarchy()) click(*button);
    run(0.2f);
    EXPECT_EQ(units(bag(), "Wood"), 7);
    EXPECT_EQ(onTheGround("Wood"), 0);
    restart();
    run(0.6f);
    EXPECT_EQ(units(bag(), "Wood"), 7);
}

// Moved to the hotbar, split or dropped, a stack of the box is no longer the box's.
TEST_F(InventoryFaults, AStackLeavingTheBoxIsNoLongerSavedInIt) {
    struct Case {
        const char* how;
        Leave leave;
        std::int32_t woodInBox, woodInBag, woodOnGround;
    };
    const Case cases[] = {
        {"dragged to the hotbar", Leave::ToTheHotbar, 0, 6, 0},
        {"split", Leave::Split, 4, 2, 0},
        {"dropped by the button", Leave::Drop, 0, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TearDown();
        SetUp();
        start([] { SlotKeys::setString("DataStorage", savedList({saved(kWood, 6)})); });
        openTheBox();
        ASSERT_EQ(units(storagePanel(), "Wood"), 6);
        leaveTheBox(c.leave);
        run(1.2f);
        const std::int32_t ground = onTheGround("Wood");
        EXPECT_EQ(ground, c.woodOnGround);
        restart();
        run(0.6f);
        auto* box = gc().StorageBox->getComponent<StorageInventory>();
        std::int32_t inBox = 0;
        for (const auto& stack : box->storageItems) inBox += stack->itemName == "Wood" ? stack->itemValue : 0;
        EXPECT_EQ(inBox, c.woodInBox);
        EXPECT_EQ(units(bag(), "Wood"), c.woodInBag);
        EXPECT_EQ(inBox + units(bag(), "Wood") + ground, 6) << "six in all, one place each";
    }
}

TEST_F(InventoryFaults, PressingAStackOfTheBoxShowsNoneOfTheBagsButtons) {
    start([] { SlotKeys::setString("DataStorage", savedList({saved(kApple, 3)})); });
    openTheBox();
    click(*item(storagePanel(), 0));
    EXPECT_FALSE(bag().object().child(3)->activeSelf()) << "consume";
    EXPECT_FALSE(bag().object().child(4)->activeSelf()) << "delete";
}

// Closed by its own X, the crafting grid gives its stacks back as its key does.
TEST_F(InventoryFaults, TheCraftingGridsCloseButtonGivesItsStacksBack) {
    start([] { SlotKeys::setString("DataInventory", savedList({saved(kWood, 5), saved(kStone, 3)})); });
    press("B");
    ASSERT_TRUE(crafting().object().activeInHierarchy());
    drag(item(bag(), 0), slot(crafting(), 0));
    ASSERT_EQ(units(crafting(), "Wood"), 5);
    click(*crafting().object().child(2));
    EXPECT_FALSE(crafting().object().activeInHierarchy());
    EXPECT_EQ(units(crafting(), "Wood"), 0);
    EXPECT_EQ(units(bag(), "Wood"), 5);
    restart();
    run(0.6f);
    EXPECT_EQ(units(bag(), "Wood"), 5);
    EXPECT_EQ(units(bag(), "Stone"), 3);
}

// What the player wears is saved, and comes back on with what it gives.
TEST_F(InventoryFaults, EquipmentIsSavedAndPutOnAgainAfterARestart) {
    start([] { SlotKeys::setString("DataInventory", savedList({saved(kLeafHat, 1), saved(kWood, 2)})); });
    auto* owner = gc().PlayerObj->getComponent<PlayerInventory>();
    const float bareHealth = owner->maxHealth;
    press("C");
    click(*item(bag(), 0), dw::PointerButton::Secondary);
    ASSERT_EQ(units(equipment(), "Leaf Hat"), 1);
    ASSERT_FLOAT_EQ(owner->maxHealth, bareHealth + 5.0f);
    restart();
    run(0.6f);
    EXPECT_EQ(units(equipment(), "Leaf Hat"), 1);
    EXPECT_EQ(units(bag(), "Leaf Hat"), 0);
    EXPECT_FLOAT_EQ(gc().PlayerObj->getComponent<PlayerInventory>()->maxHealth, bareHealth + 5.0f);
}

TEST_F(InventoryFaults, EatingByAHotbarKeyWithTheBagClosedIsSaved) {
    start([] {
        SlotKeys::setString("DataInventory", savedList({saved(kApple, 5)}));
        SlotKeys::setFloat("Hunger", 50.0f);  // hungry enough to eat
    });
    drag(item(bag(), 0), slot(hotbar(), 0));
    press("I");
    ASSERT_FALSE(bag().object().activeInHierarchy());
    press("1");
    EXPECT_EQ(units(hotbar(), "Apple"), 4);
    restart();
    run(0.6f);
    EXPECT_EQ(units(bag(), "Apple"), 4);
}

// The start-up apple comes before the bag is rebuilt: it merges into the saved apples, and
// mission 2's ten apples are ten.
TEST_F(InventoryFaults, TheStartUpAppleMergesIntoTheSavedApples) {
    launch(2, [] { SlotKeys::setString("DataInventory", savedList({saved(kApple, 9), saved(kWood, 3)})); });
    run(0.7f);
    EXPECT_EQ(units(bag(), "Wood"), 3);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 3) << "nine saved apples and the start-up one complete the task";
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "recovered"));
}

// A full saved bag is not pushed out into recovered/ by the start-up apple or the daily prize;
// the prize, which is won once, waits at the player's feet.
TEST_F(InventoryFaults, StartUpAdditionsNeverPushSavedStacksOut) {
    launch(5, [] {
        std::string stacks = R"({"Items":[)";
        for (int i = 0; i < 12; ++i) stacks += std::string(i ? "," : "") + saved(kStone, 1 + i);
        SlotKeys::setString("DataInventory", stacks + "]}");
        dw::prefs().setInt("SpinValue", 4);  // a wood
    });
    run(0.7f);
    EXPECT_EQ(units(bag(), "Stone"), 78);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "recovered"));
    EXPECT_EQ(onTheGround("Wood"), 1);
}

// Only the bag in use reads the saved bag: a damaged value is reported and kept aside once.
TEST_F(InventoryFaults, ADamagedBagIsReportedAndKeptAsideOnce) {
    dw::log::ScopedCapture log;
    launch(kPastTheTutorial, [] {
        pastTheTutorialWithABox();
        SlotKeys::setString("DataInventory", R"({"Items":[{"itemID":45,"itemValue":3},{"itemID":"x"}]})");
    });
    run(0.7f);
    std::size_t said = 0;
    for (const auto& line : log.linesAt(dw::log::Level::Error)) said += line.find("DataInventory1") != std::string::npos;
    EXPECT_EQ(said, 1u);
    std::size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir() / "recovered")) kept += entry.is_regular_file();
    EXPECT_EQ(kept, 1u);
    EXPECT_EQ(units(bag(), "Wood"), 3);
}

// After the bag upgrade a station's unit goes into the large bag, not the small one no save
// keeps.
TEST_F(InventoryFaults, AStationsUnitAfterTheBagUpgradeGoesIntoTheLargeBag) {
    start([] {
        SlotKeys::setString("Tanningrack", "Done");
        SlotKeys::setString("DataInventory", savedList({saved(41, 1), saved(kWood, 3)}));
    });
    gc().BagPackIncrease();
    run(1.0f);
    ASSERT_EQ(&bag().object(), canvasChild("Panel - Inventory Large"));
    dw::SceneObject* rack = gc().TanningRack.get();
    ASSERT_TRUE(rack);
    walkTo(rack->position() + glm::vec3(1.0f, 0.0f, 0.0f));
    auto* station = rack->getComponent<TanningRackHandler>();
    ASSERT_TRUE(station && station->PickupButton && station->PickupButton->activeInHierarchy());
    click(*station->PickupButton);
    run(1000.0f / 60.0f + 1.2f);
    EXPECT_EQ(units(bag(), "Leather"), 1);
    EXPECT_EQ(units(smallBag(), "Leather"), 0);
    restart();
    run(0.6f);
    EXPECT_EQ(units(bag(), "Leather"), 1);
}

// A stack put on the ground is a thing in the world, and only one bag can have it.
TEST_F(InventoryFaults, ADroppedStackIsPickedUpExactlyOnce) {
    start([] { SlotKeys::setString("DataInventory", savedList({saved(kWood, 4)})); });
    click(*item(bag(), 0));
    click(*canvasChild("DropItem_Button"));
    ASSERT_EQ(onTheGround("Wood"), 4);
    PickUpItem* dropped = nullptr;
    for (PickUpItem* pickup : world().findComponents<PickUpItem>(true)) {
        if (pickup->item && pickup->item->itemName == "Wood" && pickup->object().activeInHierarchy()) dropped = pickup;
    }
    ASSERT_TRUE(dropped);
    dropped->Test_Pickup();
    dropped->Test_Pickup();
    run(0.1f);
    EXPECT_EQ(units(bag(), "Wood"), 4);
    EXPECT_EQ(onTheGround("Wood"), 0);
}

} // namespace
} // namespace in_game
