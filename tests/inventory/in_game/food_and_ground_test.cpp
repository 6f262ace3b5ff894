// What players reported: food eaten without the consume button that did not feed, and stacks put
// on the ground that were gone when the scene loaded again.
#include "in_game_fixture.h"

#include "platform/kits/fps/player_vitals.h"

using persistence::SlotKeys;

namespace in_game {
namespace {

class FoodAndGround : public InGameTest {
protected:
    void start(const std::string& bag) {
        launch(kPastTheTutorial, [bag] {
            SlotKeys::setString("Tutorial1", "Yes");
            SlotKeys::setString("Tutorial2", "Yes");
            SlotKeys::setString("DataInventory", bag);
        });
        skipTheStory();
        run(0.6f);  // past the bag's rebuild
    }
    dw::fps::PlayerVitals& vitals() { return *gc().fps; }
    // The stacks of an item the player put on the ground, which the slot keeps.
    std::vector<PickUpItem*> putDown(const std::string& name) {
        std::vector<PickUpItem*> found;
        for (PickUpItem* pickup : world().findComponents<PickUpItem>(true)) {
            if (pickup->keptWithSlot() && pickup->item && pickup->item->itemName == name &&
                pickup->object().activeInHierarchy() && !pickup->object().isDestroyPending()) {
                found.push_back(pickup);
            }
        }
        return found;
    }
    std::int32_t putDownUnits(const std::string& name) {
        std::int32_t total = 0;
        for (PickUpItem* pickup : putDown(name)) total += pickup->item->itemValue;
        return total;
    }
    void reloadTheScene() {
        world().scenes().loadScene("GamePlay");
        world().step();
        skipTheStory();
        run(0.6f);
    }
    void pickUpAt(const glm::vec3& where) {
        walkTo(where);
        dw::SceneObject* button = gc().Pickup_Button.get();
        ASSERT_TRUE(button && button->activeInHierarchy()) << "no pickup button by the stack";
        click(*button);
        run(0.2f);
    }
    std::size_t sounds(const char* clip) { return audio.starts(clip, dw::VoiceKind::OneShot).size(); }
};

// A hotbar key and a secondary click in the bag eat by the consume button's rules: the unit is
// used only while it does something, it feeds or quenches, and it is heard.
TEST_F(FoodAndGround, FoodByAKeyOrAClickFeedsAsTheConsumeButtonDoes) {
    enum class Way { HotbarKey, ClickInTheBag, ConsumeButton };
    struct Case {
        const char* what;
        Way way;
        std::int32_t id;
        float hunger, thirst;
        std::int32_t left;  // of 4
        float hungerAfter, thirstAfter;
        const char* sound;  // heard once, or nullptr for silence
    };
    const Case cases[] = {
        {"an apple by key 1, hungry", Way::HotbarKey, kApple, 50.0f, 0.0f, 3, 45.0f, 0.0f, "sounds/Eating"},
        {"an apple by a click, hungry", Way::ClickInTheBag, kApple, 50.0f, 0.0f, 3, 45.0f, 0.0f, "sounds/Eating"},
        {"an apple by the button, hungry", Way::ConsumeButton, kApple, 50.0f, 0.0f, 3, 45.0f, 0.0f, "sounds/Eating"},
        {"an apple by a click, nearly fed", Way::ClickInTheBag, kApple, 1.5f, 0.0f, 4, 0.0f, 0.0f, nullptr},
        {"an apple by key 1, fed", Way::HotbarKey, kApple, 0.0f, 30.0f, 4, 0.0f, 30.0f, nullptr},
        {"a coconut by a click, thirsty", Way::ClickInTheBag, kCoconut, 0.0f, 30.0f, 3, 0.0f, 25.0f, "sounds/Drinking"},
        {"wood by a click", Way::ClickInTheBag, kWood, 50.0f, 30.0f, 4, 50.0f, 30.0f, nullptr},
        {"wood by key 1", Way::HotbarKey, kWood, 50.0f, 30.0f, 4, 50.0f, 30.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        start(savedList({saved(c.id, 4)}));
        vitals().hungerRate = 0.0f;
        vitals().thirstRate = 0.0f;
        vitals().setHungerPoints(c.hunger);
        vitals().setThirstPoints(c.thirst);
        gc().ActiveInventoryDlg();
        run(0.1f);
        const std::size_t eatingBefore = sounds("sounds/Eating"), drinkingBefore = sounds("sounds/Drinking");
        switch (c.way) {
        case Way::HotbarKey:
            drag(item(bag(), 0), slot(hotbar(), 0));
            press("I");
            press("1");
            break;
        case Way::ClickInTheBag: click(*item(bag(), 0), dw::PointerButton::Secondary); break;
        case Way::ConsumeButton:
            click(*item(bag(), 0));
            click(*bag().object().child(3));
            break;
        }
        run(0.1f);
        EXPECT_EQ(units(bag(), c.id == kWood ? "Wood" : c.id == kApple ? "Apple" : "Coconut"), c.left);
        EXPECT_FLOAT_EQ(vitals().hungerPoints(), c.hungerAfter);
        EXPECT_FLOAT_EQ(vitals().thirstPoints(), c.thirstAfter);
        const std::size_t eaten = sounds("sounds/Eating") - eatingBefore;
        const std::size_t drunk = sounds("sounds/Drinking") - drinkingBefore;
        EXPECT_EQ(eaten, c.sound && std::string(c.sound) == "sounds/Eating" ? 1u : 0u);
        EXPECT_EQ(drunk, c.sound && std::string(c.sound) == "sounds/Drinking" ? 1u : 0u);
    }
}

// Dropped by the button or thrown out of the bag, a stack lies where it was put after the scene
// loads again and after a restart, until it is picked up; then it is in the bag, once.
TEST_F(FoodAndGround, AStackPutOnTheGroundStaysThereAcrossReloadsUntilPickedUp) {
    start(savedList({saved(kWood, 7), saved(kStone, 3)}));
    gc().ActiveInventoryDlg();
    run(0.1f);
    click(*item(bag(), 1));
    click(*canvasChild("DropItem_Button"));
    dragTo(at(*item(bag(), 0)), overTheWorld());
    run(1.2f);
    ASSERT_EQ(putDownUnits("Stone"), 3);
    ASSERT_EQ(putDownUnits("Wood"), 7);
    const glm::vec3 stone = putDown("Stone").front()->object().position();
    const glm::vec3 wood = putDown("Wood").front()->object().position();

    reloadTheScene();
    EXPECT_EQ(putDownUnits("Stone"), 3);
    EXPECT_EQ(putDownUnits("Wood"), 7);
    restart();
    run(0.6f);
    ASSERT_EQ(putDown("Stone").size(), 1u);
    ASSERT_EQ(putDown("Wood").size(), 1u);
    EXPECT_EQ(putDown("Stone").front()->object().position(), stone);
    EXPECT_EQ(putDown("Wood").front()->object().position(), wood);
    EXPECT_EQ(units(bag(), "Stone") + units(bag(), "Wood"), 0);

    skipTheStory();
    run(0.6f);
    pickUpAt(stone);
    EXPECT_EQ(units(bag(), "Stone"), 3);
    EXPECT_EQ(putDownUnits("Stone"), 0);
    restart();
    run(0.6f);
    EXPECT_EQ(units(bag(), "Stone"), 3);
    EXPECT_EQ(putDownUnits("Stone"), 0) << "picked up once, gone from the ground for good";
    EXPECT_EQ(putDownUnits("Wood"), 7);
}

// With walk-over pickup a stack dropped at the player's feet stays there until the player has
// walked off it; walking over it again takes it, and so does the pickup button at once.
TEST_F(FoodAndGround, WithWalkOverPickupADroppedStackWaitsUntilThePlayerHasLeftIt) {
    dw::prefs().setString("PickItemMode", "Auto");
    start(savedList({saved(kWood, 7), saved(kStone, 3)}));
    SlotKeys::setString("StoneHelp", "Yes");  // no first-pickup card over the bag
    gc().ActiveInventoryDlg();
    run(0.1f);
    const glm::vec3 home = gc().PlayerObj->position();
    click(*item(bag(), 1));
    click(*canvasChild("DropItem_Button"));
    run(1.0f);
    ASSERT_EQ(putDownUnits("Stone"), 3) << "taken straight back";
    walkTo(home + glm::vec3(6.0f, 0.0f, 0.0f));
    walkTo(home);
    EXPECT_EQ(putDownUnits("Stone"), 0);
    EXPECT_EQ(units(bag(), "Stone"), 3);

    click(*item(bag(), 1));
    click(*canvasChild("DropItem_Button"));
    run(1.0f);
    ASSERT_EQ(putDownUnits("Stone"), 3);
    pickUpAt(home);
    EXPECT_EQ(units(bag(), "Stone"), 3);
}

// A saved ground the game did not write as it is: what can be read is put back (where its place
// is unreadable, at the player's feet), the rest is kept aside, and the value is written clean.
TEST_F(FoodAndGround, ADamagedSavedGroundGivesBackWhatItCan) {
    launch(kPastTheTutorial, [] {
        SlotKeys::setString("Tutorial1", "Yes");
        SlotKeys::setString("Tutorial2", "Yes");
        SlotKeys::setString("DataGround", R"({"Items":[{"itemID":45,"itemValue":4},{"itemID":43,"itemValue":2},)"
                                          R"({"itemID":9999,"itemValue":1}],"Places":[{"x":3,"y":1,"z":4}]})");
    });
    run(0.1f);
    ASSERT_EQ(putDown("Wood").size(), 1u);
    EXPECT_EQ(putDown("Wood").front()->object().position(), glm::vec3(3.0f, 1.0f, 4.0f));
    ASSERT_EQ(putDown("Stone").size(), 1u);
    EXPECT_LT(glm::distance(putDown("Stone").front()->object().position(), gc().PlayerObj->position()), 0.01f);
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "recovered"));
    const std::string written = SlotKeys::getString("DataGround");
    EXPECT_EQ(written.find("9999"), std::string::npos);
    EXPECT_NE(written.find(R"("itemID":43)"), std::string::npos);
}

} // namespace
} // namespace in_game
