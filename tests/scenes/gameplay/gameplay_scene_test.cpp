// What the GamePlay scene holds and how its pieces meet the controller.
#include "scenes/gameplay/gameplay_scene_fixture.h"

#include "gameplay/end_points_controller.h"
#include "gameplay/pick_up_item.h"
#include "inventory/inventory.h"
#include "inventory/item_on_object.h"
#include "platform/kits/fps/player_vitals.h"
#include "platform/kits/fps/walker.h"
#include "platform/physics/height_field_collider.h"
#include "platform/render/mesh_component.h"
#include "platform/ui/input_state.h"
#include "scenes/layout/island_layout.h"
#include "support/sprite_check.h"

namespace gameplay_test {
namespace {

using persistence::SlotKeys;

// Checks the built scene against the island layout it comes from, and the controller's references
// and reactions against the HUD, the saved keys and the player's position. Most tests follow one
// path: prepare keys, start a mission, click or move the player, run some frames, then read the
// controller, the store or the bag. Saved keys have to be written before the scene loads, which is
// what the prepare argument of start() is for. This helper supplies the expected values and
// dereferences the loaded layout unchecked, so the island resource must be loadable.
const dw::IslandLayout& layout(dw::World& world) { return *world.resources().load<dw::IslandLayout>("island"); }

// Needs no start(): SetUp registers the scene, and a registered name must give an index of zero or
// more.
TEST_F(GamePlaySceneTest, RegistersUnderItsName) {
    EXPECT_GE(world.scenes().buildIndexOf("GamePlay"), 0);
}

TEST_F(GamePlaySceneTest, EveryMissionHasAHiddenChildWithItsStartMarker) {
    start(3);
    dw::SceneObject* missions = world.findIncludingHidden("Missions");
    ASSERT_NE(missions, nullptr);
    ASSERT_EQ(missions->childCount(), 26u);
    // With mission 3 stored, only child 3 may be active. Child 0 of each mission must be its start
    // marker, at exactly the layout's position, so the order of the children matters as well as
    // their names.
    for (int i = 0; i < 26; ++i) {
        dw::SceneObject* child = missions->child(static_cast<std::size_t>(i));
        EXPECT_EQ(child->name(), "Mission" + std::to_string(i));
        EXPECT_EQ(child->activeSelf(), i == 3);
        ASSERT_GE(child->childCount(), 1u);
        EXPECT_EQ(child->child(0)->position(), layout(world).missions[static_cast<std::size_t>(i)].start);
    }
    for (int withEnd : {1, 4}) {
        dw::SceneObject* end = missions->child(static_cast<std::size_t>(withEnd))->findChild("EndPoint");
        ASSERT_NE(end, nullptr) << withEnd;
        EXPECT_NE(end->getComponent<EndPointsController>(), nullptr);
    }
}

TEST_F(GamePlaySceneTest, TheIslandPlacesEveryLayoutObjectWithItsKindsNameAndTag) {
    start(5);
    dw::SceneObject* terrain = world.find("Env/Terrain");
    ASSERT_NE(terrain, nullptr);
    EXPECT_NE(terrain->getComponent<dw::HeightFieldCollider>(), nullptr);
    EXPECT_NE(terrain->getComponent<dw::MeshComponent>(), nullptr);
    EXPECT_NE(world.find("Env/Sea"), nullptr);
    // Each kind has a group named after kind.kind, holding as many children as the layout lists
    // objects, and every child carries the kind's tag. The name is checked on the first child
    // only: an object's own name wins, and an empty one falls back to the kind's name.
    for (const dw::ObjectKind& kind : layout(world).kinds) {
        dw::SceneObject* group = world.find("Env/Resources/" + kind.kind);
        ASSERT_NE(group, nullptr) << kind.kind;
        ASSERT_EQ(group->childCount(), kind.objects.size()) << kind.kind;
        for (dw::SceneObject* placed : group->children()) {
            EXPECT_TRUE(placed->compareTag(kind.tag)) << kind.kind;
        }
        EXPECT_EQ(group->child(0)->name(), kind.objects[0].name.empty() ? kind.name : kind.objects[0].name);
    }
    // Counts over the whole world and not just the tree group, so another object found under this
    // tag would break the match.
    EXPECT_EQ(world.findAllWithTag("Wood").size(), layout(world).findKind("tree")->objects.size());
}

TEST_F(GamePlaySceneTest, ThePlayerCarriesTheKitAndTheSavedVitals) {
    start(5, [] {
        SlotKeys::setFloat("Health", 35.5f);
        SlotKeys::setFloat("Hunger", 100.0f);
    });
    dw::SceneObject* player = world.findWithTag("Player");
    ASSERT_EQ(player, gc().PlayerObj.get());
    ASSERT_NE(gc().fps.get(), nullptr);
    EXPECT_FLOAT_EQ(gc().fps->hitPoints(), 35.5f);
    // The saved value and the kit's points run in opposite directions: 100 in the store reads back
    // as about 0 here. Health is taken over as it stands, so 35.5 stays 35.5.
    EXPECT_NEAR(gc().fps->hungerPoints(), 0.0f, 0.01f);  // fed, less one frame of hunger
    EXPECT_NE(player->getComponent<dw::fps::Walker>(), nullptr);
    EXPECT_EQ(gc().weaponBehaviors.size(), 5u);
    EXPECT_EQ(gc().PlayerModels.size(), 2u);
    // The readouts hear the player from the first frame and store what they show.
    run(0.1f);
    EXPECT_EQ(gc().Canvess->findChild("Vitals/HealthText")->getComponent<dw::Text>()->text().empty(), false);
}

TEST_F(GamePlaySceneTest, TheHudGivesTheControllerEveryPanelItUses) {
    start(5);
    GameController& c = gc();
    ASSERT_EQ(c.Inventories.size(), 2u);
    for (const auto& panel : c.Inventories) {
        EXPECT_TRUE(panel->compareTag("MainInventory"));
        EXPECT_NE(panel->getComponent<Inventory>(), nullptr);
    }
    EXPECT_EQ(c.ToolBar_Button.size(), 4u);
    EXPECT_EQ(c.Button_Fire->childCount(), 6u);  // five weapon icons and the tutorial marker
    EXPECT_FALSE(c.CraftItems_Button.empty());
    // Holds the addresses of the controller's own references, so the loop looks at the fields
    // themselves. The list is kept by hand: a new panel field is checked only once it is added
    // here, and the same goes for the text and image lists below.
    const dw::Ref<dw::SceneObject>* objects[] = {
        &c.Env, &c.PlayerObj, &c.Fadebackground, &c.Campfire, &c.StorageBox, &c.TanningRack, &c.Boat,
        &c.Shelter, &c.StoryPannel, &c.Canvess, &c.PasueDlg, &c.TaskDoneDlg, &c.AudioBirdVoice,
        &c.RateUsDialoug, &c.SaveGameLoading, &c.Missions, &c.TaskDlg, &c.HelpDialoug,
        &c.ItemCraftNotificationdlg, &c.Tanning_Fire_Pannel_Noti, &c.Buttons_ICIPannel,
        &c.SplitItem_Button, &c.DropItem_Button, &c.Button_Fire,
    };
    for (const auto* object : objects) EXPECT_NE(object->get(), nullptr);
    const dw::Ref<dw::Text>* texts[] = {
        &c.NotifcationTitleText, &c.NotifcationText, &c.Tanning_Fire_TextDes, &c.MissionTextButton,
        &c.MissionTextDescription, &c.TaskTextDescription, &c.StoryPannelText, &c.TapToContinueText,
        &c.HelpText, &c.HintTextLoading,
    };
    for (const auto* text : texts) EXPECT_NE(text->get(), nullptr);
    const dw::Ref<dw::Image>* images[] = {
        &c.Axe_Fill, &c.PickAxe_Fill, &c.Knife_Fill, &c.Bow_Fill, &c.LoadingImage, &c.LoadingFill,
        &c.RateusFill, &c.HelpImage, &c.CharacterImage, &c.AutoImage,
    };
    for (const auto* image : images) EXPECT_NE(image->get(), nullptr);
}

TEST_F(GamePlaySceneTest, LooseLootLiesOnTheIslandAndCanBePickedUp) {
    start(6);
    dw::SceneObject* loot = world.find("Env/RandomLoot");
    ASSERT_NE(loot, nullptr);
    ASSERT_EQ(loot->childCount(), 10u);
    // The component and its item are asserted before the ID is read, because a null in either
    // would crash the last check.
    for (dw::SceneObject* placed : loot->children()) {
        const PickUpItem* pickup = placed->getComponent<PickUpItem>();
        ASSERT_NE(pickup, nullptr) << placed->name();
        ASSERT_NE(pickup->item, nullptr) << placed->name();
        EXPECT_GT(pickup->item->itemID, 0) << placed->name();
    }
}

TEST_F(GamePlaySceneTest, ThePausedGameIsCopiedIntoTheOtherSlotFromTheSavePanel) {
    start(9, [] { SlotKeys::setString("Campfire", "Yes"); });
    run(3.0f);  // past the loading picture of the scene's start
    click(*hud("Canvess/PauseButton"));
    run(3.1f);  // and past the pause's advert break
    click(*hud("PasueDlg/SaveGame"));
    ASSERT_TRUE(hud("SavePanel")->activeInHierarchy());
    EXPECT_EQ(gc().SaveSlot2_Text->text(), "Slot 2") << "an unused slot shows no date";
    click(*hud("SavePanel/SaveSlot2"));
    // Slot 2's keys carry the suffix 2, so Mission is stored as Mission2. They are read from the
    // raw store because slot 1 stays the active one throughout.
    EXPECT_EQ(dw::prefs().getInt("Mission2", 0), 9);
    EXPECT_TRUE(dw::prefs().hasKey("Campfire2"));
    EXPECT_EQ(dw::prefs().getInt("Solt2", 0), 1);
    EXPECT_NE(gc().SaveSlot2_Text->text(), "Slot 2") << "the button shows when its slot was written";
    EXPECT_TRUE(shown(gc().SaveGameLoading));
    EXPECT_EQ(MainMenuController::slotvalue, 1) << "play goes on in the slot it started in";
    click(*hud("SavePanel/CloseSave"));
    EXPECT_FALSE(hud("SavePanel")->activeInHierarchy());
}

TEST_F(GamePlaySceneTest, EverySpriteTheSceneNamesHasAPicture) {
    // Two missions are loaded one after the other in the same world, both with the clothes keys
    // set. Comparing with an empty list, not just a count, makes a failure print the sprites that
    // lack a picture.
    for (int mission : {5, 24}) {
        start(mission, [] {
            SlotKeys::setString("Clothes1", "Yes");
            SlotKeys::setString("Clothes", "Yes");
        });
        const std::vector<std::string> characters(gc()._CharacterImages.begin(), gc()._CharacterImages.end());
        EXPECT_EQ(test_support::spritesWithoutPicture(world, characters), std::vector<std::string>{})
            << "at mission " << mission;
    }
}

TEST_F(GamePlaySceneTest, NoticesShowForTwoSecondsAndTheSecondNoticeReplacesTheText) {
    start(5);
    gc().Custome_Notification_Pannel("Sorry", "Not enough resources to craft ");
    run(1.0f);
    gc().Custome_Notification_Pannel("ALERT", "InventoryFull....!");
    EXPECT_EQ(gc().NotifcationTitleText->text(), "ALERT");
    // By now 2.05 s have passed since the first notice but only 1.05 s since the second. The panel
    // must already be hidden, so the second notice changes the text without starting the two
    // seconds again.
    run(1.05f);
    EXPECT_FALSE(shown(gc().ItemCraftNotificationdlg));
}

TEST_F(GamePlaySceneTest, ReachingTheIslandEndPointAsksForTheTutorialSceneOnce) {
    start(4);
    dw::SceneObject* end = world.find("Missions/Mission4/EndPoint");
    ASSERT_NE(end, nullptr);
    // Moving the player onto the end point is the only trigger. Within six frames the stored
    // mission must go from 4 to 5 and the fade must show, while the scene change itself is given
    // five more seconds.
    gc().PlayerObj->setPosition(end->position());
    run(0.1f);
    EXPECT_EQ(EndPointsController::tutorialscenefor, 1);
    EXPECT_EQ(SlotKeys::getString("TutorialScene"), "Yes");
    EXPECT_EQ(SlotKeys::getInt("Mission"), 5);
    EXPECT_TRUE(shown(gc().Fadebackground));
    run(5.0f);
    // The target is the fixture's empty marker scene, so its name is all there is to check.
    EXPECT_EQ(world.scenes().activeSceneName(), "TutorialScene");
}

TEST_F(GamePlaySceneTest, AnEndPointOfAnotherMissionStaysInert) {
    start(2);
    dw::SceneObject* end = world.findIncludingHidden("Missions/Mission4/EndPoint");
    ASSERT_NE(end, nullptr);
    auto* controller = end->getComponent<EndPointsController>();
    // At mission 2 this branch is hidden, hence the lookup that includes hidden objects. It is
    // switched on by hand so that the end point is active with the player on it, and staying inert
    // cannot be put down to a hidden parent.
    end->parent()->setActive(true);
    gc().PlayerObj->setPosition(end->position());
    run(0.1f);
    EXPECT_FALSE(controller->flag);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 2);
    EXPECT_FALSE(shown(gc().Fadebackground));
}

// The panel reference and the inventory the controller works with must both point at the second
// bag. If only one of them switched, the player would see one bag while items went into the other.
TEST_F(GamePlaySceneTest, TheLargeBackpackUsesTheSecondBagEverywhere) {
    start(6, [] { SlotKeys::setInt("BagPack", 2); });
    EXPECT_EQ(gc().InventoryPannel.get(), gc().Inventories[1].get());
    EXPECT_EQ(&gc()._inventory->object(), gc().Inventories[1].get());
    EXPECT_GT(gc()._inventory->slots().size(), gc().Inventories[0]->getComponent<Inventory>()->slots().size());
}

TEST_F(GamePlaySceneTest, TheCraftButtonOpensThePanelAndARecipeShowsItsDetail) {
    start(5);
    click(*hud("StoryPannel/Skip"));
    dw::SceneObject* craftButton = gc().Canvess->findChild("Button-CraftingDlg");
    // Asks what a pointer at the button's centre would reach, after the story panel has been
    // skipped. If another element lies on top, the failure names it and its parent, which a click
    // without effect would not.
    dw::SceneObject* hit = dw::PointerInput::of(world).hitAt(centre(*craftButton));
    ASSERT_EQ(hit, craftButton) << (hit ? hit->name() + " of " + (hit->parent() ? hit->parent()->name() : "") : "nothing");
    click(*craftButton);
    ASSERT_TRUE(shown(gc().CraftDlg));
    dw::Button& axe = *gc().CraftItems_Button[0];
    EXPECT_TRUE(axe.interactable());
    // At mission 5 the first recipe can be chosen while the second is still locked, so both states
    // of the list are covered.
    EXPECT_FALSE(gc().CraftItems_Button[1]->interactable());
    click(axe.object());
    EXPECT_EQ(gc().CraftItemName, "Axe");
    EXPECT_TRUE(gc().CraftItemDetail->child(0)->activeSelf());
    EXPECT_TRUE(axe.object().child(0)->activeSelf());
}

// Sums item values and not slots, so a stack of three apples counts as three. Slots without a
// holder or an item are skipped.
int applesInBag(GameController& g) {
    int total = 0;
    for (dw::SceneObject* slot : g._inventory->slots()) {
        if (ItemOnObject* holder = Inventory::itemIn(*slot); holder && holder->item && holder->item->itemName == "Apple") {
            total += holder->item->itemValue;
        }
    }
    return total;
}

TEST_F(GamePlaySceneTest, StandingAtABushPicksItsAppleByButtonOrByWalkingOver) {
    // Both modes run in one world and on one store, so the second pass begins with what the first
    // one saved. The mode strings must keep this exact spelling, as they are written to the store.
    for (const char* mode : {"Mannual", "Auto"}) {
        SCOPED_TRACE(mode);
        start(5, [mode] {
            SlotKeys::setString("Tutorial2", "Yes");
            persistence::GlobalKeys::setString("PickItemMode", mode);
        });
        click(*hud("StoryPannel/Skip"));
        // The apple of the first visit was saved and comes back in the second.
        gc()._inventory->ensureRebuilt();
        const int before = applesInBag(gc());
        // Looked up afresh in each pass, because start() loads the scene again and the bush hidden
        // by the first pass belongs to the earlier load.
        dw::SceneObject* bush = world.find("Env/Resources/appleBush")->child(0);
        gc().PlayerObj->setPosition(bush->position());
        run(0.1f);
        if (std::string(mode) == "Mannual") {
            ASSERT_TRUE(shown(gc().Pickup_Button));
            // In this mode standing at the bush only brings up the button, and the count may not
            // change until it is clicked. In the other mode the same six frames must be enough to
            // pick the apple.
            EXPECT_EQ(applesInBag(gc()), before);
            click(*gc().Pickup_Button);
        }
        EXPECT_EQ(applesInBag(gc()), before + 1);
        EXPECT_FALSE(bush->activeSelf());
    }
}

TEST_F(GamePlaySceneTest, WalkingKeysMoveThePlayerOverTheIsland) {
    start(5);
    const glm::vec3 before = gc().PlayerObj->position();
    dw::InputState::of(world).keyDown("W");
    run(1.0f);
    dw::InputState::of(world).keyUp("W");
    const glm::vec3 after = gc().PlayerObj->position();
    // Measures the horizontal distance only, so height gained or lost on a slope does not count as
    // walking. One second with the key held must cover more than two units.
    EXPECT_GT(glm::length(glm::vec2(after.x - before.x, after.z - before.z)), 2.0f);
    // The player must follow the ground at the new spot, within half a unit of the layout's height
    // there.
    EXPECT_NEAR(after.y, layout(world).heightAt(after.x, after.z), 0.5f);
}

} // namespace
} // namespace gameplay_test
