// What the player must find is there to be seen: items on the ground, the places a mission sends
// the player to, and a station at work.
#include "scenes/gameplay/gameplay_scene_fixture.h"

#include "gameplay/pick_up_item.h"
#include "inventory/item_database_list.h"
#include "platform/engine/resources.h"
#include "platform/render/mesh_component.h"
#include "scenes/layout/island_layout.h"
#include "world/canvas3d_handler.h"
#include "world/stations/fire_camp_handler.h"
#include "world/stations/station_setup.h"

#include <string>

namespace gameplay_test {
namespace {

using persistence::SlotKeys;

// Adds the one question these tests keep asking of an object: which mesh it draws, if it has one.
class GamePlayVisibleTest : public GamePlaySceneTest {
protected:
    // Null covers both an object without a mesh component and a component without a mesh, so one
    // check against null catches either. The pointer does not own the mesh and is meant for
    // immediate use.
    static const dw::Mesh* meshOf(const dw::SceneObject& object) {
        const auto* shown = object.getComponent<dw::MeshComponent>();
        return shown && shown->mesh() ? shown->mesh().get() : nullptr;
    }
};

TEST_F(GamePlayVisibleTest, EveryPickupOnTheIslandShowsWhatItIs) {
    start(25);
    int pickups = 0;
    for (PickUpItem* pickup : world.findComponents<PickUpItem>(true)) {
        SCOPED_TRACE(pickup->object().name());
        ++pickups;
        EXPECT_NE(meshOf(pickup->object()), nullptr);
    }
    // Keeps the loop from passing with nothing to look at. The limit is generous: the lower bounds
    // in the island generator test for its seven pickup kinds already add up to 235.
    EXPECT_GT(pickups, 100) << "the island's resources, its screws and the loose loot";
    dw::SceneObject* screws = world.find("Env/Resources/screw");
    ASSERT_NE(screws, nullptr);
    ASSERT_GT(screws->childCount(), 0u);
    ASSERT_NE(meshOf(*screws->child(0)), nullptr);
    // Having some mesh is not enough for the screws, so the name is checked too.
    EXPECT_EQ(meshOf(*screws->child(0))->name(), "Pickups/Screw");
}

TEST_F(GamePlayVisibleTest, LootAndChestsLieOnDryLandNotOnTheSeaFloor) {
    start(12);
    run(0.1f);
    auto layout = world.resources().load<dw::IslandLayout>("island");
    ASSERT_NE(layout, nullptr);
    dw::SceneObject* loot = world.find("Env/RandomLoot");
    dw::SceneObject* chests = world.find("Env/RandomChestLoot");
    ASSERT_NE(loot, nullptr);
    ASSERT_NE(chests, nullptr);
    // The exact count also guarantees that the chest loop below has something to check.
    ASSERT_EQ(chests->childCount(), 10u);
    for (dw::SceneObject* stack : loot->children()) {
        EXPECT_GT(stack->position().y, layout->seaLevel) << stack->name() << " at x " << stack->position().x;
    }
    for (dw::SceneObject* chest : chests->children()) {
        // The height is taken from the Model child, the part that is seen, and not from the
        // chest's own origin.
        EXPECT_GT(chest->findChild("Model")->position().y, layout->seaLevel) << "chest at x " << chest->position().x;
    }
}

TEST_F(GamePlayVisibleTest, ADroppedStackLiesThereAsItsItem) {
    start(6);
    auto database = world.resources().load<ItemDataBaseList>("ItemDatabase");
    ASSERT_NE(database, nullptr);
    for (int id : {36, 41, 49, 74}) {
        // The stack put into the world is a copy, so the database's own item is not the one handed
        // over.
        std::shared_ptr<Item> stack = database->getItemByID(id)->getCopy();
        SCOPED_TRACE(stack->itemName);
        PickUpItem& dropped = PickUpItem::placeInWorld(world, stack, {0.0f, 5.0f, 0.0f});
        const dw::Mesh* mesh = meshOf(dropped.object());
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->name(), stack->itemModel.resourcePath);
    }
}

TEST_F(GamePlayVisibleTest, ThePlacesAMissionSendsThePlayerToShowABeaconAndAMapMarker) {
    const std::pair<int, const char*> places[] = {{1, "EndPoint"}, {4, "EndPoint"}, {25, "ScrewPoint"}};
    for (const auto& [mission, name] : places) {
        SCOPED_TRACE(name + std::string(" of mission ") + std::to_string(mission));
        start(mission, [] { SlotKeys::setString("Tutorial2", "Yes"); });
        // The mission number is the index among the children of Missions, so child 4 holds the
        // places of mission 4.
        dw::SceneObject* place = gc().Missions->child(static_cast<std::size_t>(mission))->findChild(name);
        ASSERT_NE(place, nullptr);
        // The tag is the same for the three places even where the name differs: ScrewPoint is
        // tagged EndPoint as well.
        EXPECT_EQ(place->tag(), "EndPoint");
        dw::SceneObject* beacon = place->findChild("Beacon");
        ASSERT_NE(beacon, nullptr);
        EXPECT_NE(meshOf(*beacon), nullptr);
        dw::SceneObject* marker = place->findChild("MinimapMarker");
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->tag(), "MinimapMarker");
        if (mission != 1) {  // mission 1's shore appears once the partner is rescued
            EXPECT_TRUE(beacon->activeInHierarchy());
            EXPECT_TRUE(marker->activeInHierarchy());
        }
    }
}

TEST_F(GamePlayVisibleTest, ACampfireAtWorkBurnsAndShowsItsProgressOverItself) {
    // The slot says the campfire is already built, so the scene has to start with it standing and
    // the test need not craft it.
    start(13, [] { SlotKeys::setString("Campfire", "Done"); });
    dw::SceneObject& campfire = *gc().Campfire;
    ASSERT_TRUE(campfire.activeInHierarchy());
    dw::SceneObject* fire = campfire.findChild("Fire");
    dw::SceneObject* progress = campfire.findChild("Progress");
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(progress, nullptr);
    EXPECT_NE(meshOf(*fire), nullptr);
    // Unlit before the job starts; without this check a fire that burns constantly would pass the
    // later one.
    EXPECT_FALSE(fire->activeSelf());

    gc().additeminventory(45, 10);
    gc().additeminventory(46, 1);
    // The player is put one unit beside the campfire, and the short run lets the scene react to
    // that before the button is used.
    gc().PlayerObj->setPosition(campfire.position() + glm::vec3(1.0f, 0.0f, 0.0f));
    run(0.2f);
    dw::SceneObject& cook = *world.findWithTag("PickupButton")->child(1);
    // The click's own result is asserted, so a button that refuses stops the test here and does
    // not show up later as a missing flame.
    ASSERT_TRUE(cook.getComponent<dw::Button>()->click());
    // Long enough for the bar to pass 5 percent, yet the job must still be going, as fire and bar
    // are expected to be visible.
    run(2.0f);
    EXPECT_TRUE(fire->activeInHierarchy()) << "it burns while it cooks";
    EXPECT_TRUE(progress->activeInHierarchy());
    dw::SceneObject* bar = world.findIncludingHidden("Campfire/Progress/ProgressCanvas/Bar");
    ASSERT_NE(bar, nullptr);
    const auto* fill = bar->findChild("Fill")->getComponent<dw::Image>();
    EXPECT_GT(fill->fillAmount(), 0.05f);
    // Compares addresses: the image found in the scene must be the very one the handler fills. A
    // second image at the same place would look right but stay empty.
    EXPECT_EQ(fill, campfire.getComponent<FireCampHandler>()->cookfill.get()) << "the job's own bar";
    EXPECT_NE(bar->getComponent<Canvas3d_Handler>(), nullptr);
}

} // namespace
} // namespace gameplay_test
