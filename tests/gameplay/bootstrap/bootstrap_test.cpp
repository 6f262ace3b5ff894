// The scene start for the stored slot: panels, mission markers, the player, structures, look.
#include "scenes/gameplay/gameplay_scene_fixture.h"

#include "gameplay/boat_seat.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "platform/kits/fps/camera_rig.h"
#include "platform/render/mesh_component.h"
#include "platform/ui/image.h"
#include "scenes/layout/island_layout.h"

namespace gameplay_test {
namespace {

using persistence::GlobalKeys;
using persistence::SlotKeys;

// Adds up stack sizes, not slots, so a single slot holding three apples counts as 3. Slots without
// an item holder, and holders without an item, are passed over.
int countItems(Inventory& bag, const std::string& name) {
    int total = 0;
    for (dw::SceneObject* slot : bag.slots()) {
        if (ItemOnObject* holder = Inventory::itemIn(*slot); holder && holder->item && holder->item->itemName == name) {
            total += holder->item->itemValue;
        }
    }
    return total;
}

// Across the map only: the walker settles the player on the ground in the first frame.
glm::vec2 missionStart(dw::World& world, int mission) {
    // The mission is used directly as an index, so it has to be one the layout holds; a negative
    // number would turn into a huge index in the cast.
    const glm::vec3 start = world.resources().load<dw::IslandLayout>("island")->missions[static_cast<std::size_t>(mission)].start;
    return {start.x, start.z};
}

// Drops the height and puts z into the second part, the same layout missionStart returns, so that
// the two can be compared exactly.
glm::vec2 across(const glm::vec3& position) { return {position.x, position.z}; }

TEST_F(GamePlaySceneTest, ANewSlotStaysPutHidesTheStoryAfterTheDelayAndGetsOneApple) {
    start(0);
    // The boat lies at the mission's start, with the player on its seat.
    const dw::SceneObject* boat = world.find("Missions/Mission0/Boat");
    ASSERT_NE(boat, nullptr);
    EXPECT_EQ(across(boat->position()), missionStart(world, 0));
    EXPECT_EQ(across(gc().PlayerObj->position()), across(boat->getComponent<BoatSeat>()->seatPosition()));
    EXPECT_TRUE(gc().Missions->child(0)->activeSelf());
    EXPECT_TRUE(shown(gc().Canvess));
    EXPECT_FALSE(shown(gc().AudioBirdVoice));
    ASSERT_NE(gc()._inventory.get(), nullptr);
    EXPECT_EQ(countItems(*gc()._inventory, "Apple"), 1);
    EXPECT_FALSE(GameController::dailyrewardflg);
    EXPECT_TRUE(world.display().neverSleep);

    run(1.1f);
    EXPECT_TRUE(shown(gc().Canvess));
    run(0.2f);
    EXPECT_FALSE(shown(gc().Canvess));
    EXPECT_FALSE(shown(gc().StoryPannel));
}

TEST_F(GamePlaySceneTest, ALaterMissionMovesThePlayerToItsStartAndShowsTheStory) {
    // The second argument to start writes slot keys that the scene then reads as it starts.
    // Tutorial2 is what keeps the apple from being handed out here.
    start(5, [] { SlotKeys::setString("Tutorial2", "Yes"); });
    EXPECT_EQ(across(gc().PlayerObj->position()), missionStart(world, 5));
    // A child's position under Missions is its mission number, so just the child at index 5 may be
    // active.
    for (std::size_t i = 0; i < gc().Missions->childCount(); ++i) {
        EXPECT_EQ(gc().Missions->child(i)->activeSelf(), i == 5) << "mission child " << i;
    }
    EXPECT_TRUE(shown(gc().StoryPannel));
    EXPECT_TRUE(shown(gc().AudioBirdVoice));
    EXPECT_EQ(countItems(*gc()._inventory, "Apple"), 0);  // the tutorial's apple is done with
    // Past the moment at which mission 0 hides the canvas, so this shows that a later mission does
    // not schedule that hide.
    run(1.5f);
    EXPECT_TRUE(shown(gc().Canvess));
}

// Having reached mission 13 is not enough to bring a structure out: the three without a key stay
// hidden, while the two with one appear.
TEST_F(GamePlaySceneTest, StructuresAppearExactlyWhenTheirKeysExist) {
    start(13, [] {
        SlotKeys::setString("Campfire", "Done");
        SlotKeys::setString("Storagebox", "Done");
    });
    EXPECT_TRUE(shown(gc().Campfire));
    EXPECT_TRUE(shown(gc().StorageBox));
    EXPECT_FALSE(shown(gc().Shelter));
    EXPECT_FALSE(shown(gc().TanningRack));
    EXPECT_FALSE(shown(gc().Boat));
}

TEST_F(GamePlaySceneTest, StartRestoresTheToolCountersAndClearsTheVisitCounters) {
    // These are static and outlive a scene, so they are given values first; the zeros below then
    // prove that the start clears them.
    GameController::MissionCountTree = 2;
    GameController::MissionCountStone = 7;
    start(8, [] {
        SlotKeys::setInt("AxeCount", 3);
        SlotKeys::setInt("PickAxeCount", 1);
        SlotKeys::setInt("BowCount", 2);
        SlotKeys::setInt("KnifeCount", 1);
    });
    EXPECT_EQ(GameController::countaxe, 3);
    EXPECT_EQ(GameController::pickaxecount, 1);
    EXPECT_EQ(GameController::bowcountattack, 2);
    EXPECT_EQ(GameController::knifecountattack, 1);
    EXPECT_EQ(GameController::MissionCountTree, 0);
    EXPECT_EQ(GameController::MissionCountStone, 0);
}

// The control's value is 0 for third person ("Second") and 1 for first person ("First"). The
// second start checks the way back, so the first result cannot be a leftover default.
TEST_F(GamePlaySceneTest, TheStoredCameraModeSetsTheKitCamera) {
    start(5, [] { GlobalKeys::setString("Mode", "Second"); });
    EXPECT_TRUE(gc().ChangeMode->thirdPerson());
    EXPECT_FLOAT_EQ(gc().ChangeMode->zoomDistance(), 1.0f);
    EXPECT_FLOAT_EQ(gc().ControlHandler->value(), 0.0f);

    start(5, [] { GlobalKeys::setString("Mode", "First"); });
    EXPECT_FALSE(gc().ChangeMode->thirdPerson());
    EXPECT_FLOAT_EQ(gc().ControlHandler->value(), 1.0f);
}

TEST_F(GamePlaySceneTest, PlayerLookFollowsTheMissionAndTheClothes) {
    // Each row gives the mission and the two clothes keys, then the look expected from them. The
    // partner model is shown at missions 6 and 21 and replaces the player's own, so just one of
    // the two models is active. The clothes also change the picture: at mission 22 the first
    // clothes give Character3, and at 24 both sets give Character2.
    struct Case {
        int mission;
        bool clothes1;
        bool clothes;
        bool partnerShown;
        const char* picture;
    };
    const Case cases[] = {
        {5, false, false, false, "Character0"},
        {6, false, false, true, "Character1"},
        {22, true, false, false, "Character3"},
        {21, true, false, true, "Character1"},  // first clothes only show after mission 21
        {24, true, true, false, "Character2"},
    };
    for (const Case& c : cases) {
        start(c.mission, [&c] {
            if (c.clothes1) SlotKeys::setString("Clothes1", "Done");
            if (c.clothes) SlotKeys::setString("Clothes", "Done");
        });
        // Adds the mission number to a failure message, since all rows share the same
        // expectations.
        SCOPED_TRACE(c.mission);
        EXPECT_EQ(gc().PlayerModels[1]->activeSelf(), c.partnerShown);
        EXPECT_EQ(gc().PlayerModels[0]->activeSelf(), !c.partnerShown);
        EXPECT_EQ(gc().CharacterImage->sprite(), c.picture);
        EXPECT_EQ(GameController::IndexofModel, 0);  // as the scene left them
        const std::string texture = gc().PlayerModels_Material[0]->material().texture;
        // The texture follows the first clothes alone: mission 24 has both keys and still expects
        // Clothes1, while mission 21 has the key and expects none because it is not past 21.
        EXPECT_EQ(texture, c.mission > 21 && c.clothes1 ? "Clothes1" : "");
        if (c.mission > 21 && c.clothes1) SlotKeys::remove("Clothes1");
    }
}

// The image is white with no mode stored; only the stored Auto turns it green.
TEST_F(GamePlaySceneTest, ThePickupModeIndicatorShowsAutoInGreen) {
    start(5);
    EXPECT_EQ(gc().AutoImage->colour(), dw::kWhite);
    start(5, [] { GlobalKeys::setString("PickItemMode", "Auto"); });
    EXPECT_EQ(gc().AutoImage->colour(), dw::Colour(0.0f, 1.0f, 0.0f, 1.0f));
}

// A start with nothing pending must not write SpinTemp. With a stored SpinValue the start sets
// SpinTemp and removes SpinValue, so the same prize is not found again at the next start.
TEST_F(GamePlaySceneTest, APendingSpinPrizeIsPaidAtStart) {
    start(5);
    EXPECT_FALSE(GlobalKeys::has("SpinTemp"));
    start(5, [] { persistence::GlobalKeys::setInt("SpinValue", 2); });
    EXPECT_EQ(GlobalKeys::getString("SpinTemp"), "Yes");
    EXPECT_FALSE(GlobalKeys::has("SpinValue"));
}

// Stored values outside the story's range fall back without a crash.
TEST_F(GamePlaySceneTest, ABagPackOutsideOneAndTwoUsesTheFirstPanel) {
    // A stored 2 picks Inventories[1], one less than the value. Zero, three and minus one have no
    // panel of their own and end at Inventories[0], with the inventory still set.
    for (int stored : {0, 3, -1}) {
        start(5, [stored] { SlotKeys::setInt("BagPack", stored); });
        EXPECT_EQ(gc().InventoryPannel.get(), gc().Inventories[0].get()) << stored;
        ASSERT_NE(gc()._inventory.get(), nullptr);
    }
    start(5, [] { SlotKeys::setInt("BagPack", 2); });
    EXPECT_EQ(gc().InventoryPannel.get(), gc().Inventories[1].get());
}

TEST_F(GamePlaySceneTest, AMissionOutsideTheStoryShowsNoMissionChild) {
    // The story ends at 25, so 26 is the first number past it. None of the mission children may be
    // active, the player must still be there, and a few frames are run so that per-frame work also
    // meets such a mission.
    for (int stored : {26, 40, -3}) {
        start(stored);
        for (dw::SceneObject* child : gc().Missions->children()) {
            EXPECT_FALSE(child->activeSelf()) << stored;
        }
        EXPECT_TRUE(shown(gc().PlayerObj));
        run(0.1f);
    }
}

} // namespace
} // namespace gameplay_test
