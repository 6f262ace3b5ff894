// The opening trip as the GamePlay scene stages it for a new slot.
#include "scenes/gameplay/gameplay_scene_fixture.h"

#include <glm/geometric.hpp>

#include "gameplay/boat_seat.h"
#include "gameplay/startup_video.h"
#include "platform/kits/fps/walker.h"
#include "platform/kits/waypoint/waypoint_mover.h"
#include "scenes/layout/island_layout.h"

namespace gameplay_test {
namespace {

using persistence::SlotKeys;

// Runs the trip inside the full scene, with the boat, its path and the rocks read from the same
// island layout that the scene is built from, so the expectations follow the layout when it is
// edited.
class BoatTripTest : public GamePlaySceneTest {
protected:
    const dw::MissionLayout& mission(int number) {
        return *world.resources().load<dw::IslandLayout>("island")->mission(number);
    }
    // The argument lets the search reach inactive objects; in later missions the boat is put away
    // and would not be found otherwise.
    StartUpVideo* trip() { return world.findComponent<StartUpVideo>(true); }
    // Drops the height, so that distances are measured on the water plane and a difference in
    // height between boat, rocks and player does not count.
    static glm::vec2 across(const glm::vec3& p) { return {p.x, p.z}; }
};

TEST_F(BoatTripTest, ANewSlotSailsThePlayerAlongThePathOntoTheRocksAndWakesInTheFirstMission) {
    start(0);
    StartUpVideo* video = trip();
    ASSERT_NE(video, nullptr);
    dw::SceneObject& boat = video->object();
    EXPECT_TRUE(boat.activeInHierarchy());
    EXPECT_EQ(boat.parent(), gc().Missions->child(0));
    const dw::LayoutObject& plan = *mission(0).findObject("Boat");
    const glm::vec3 rocks = mission(0).findObject("BoatRocks")->position;
    EXPECT_EQ(boat.getComponent<dw::waypoint::WaypointMover>()->points, plan.path);

    // The player rides along without walking, and the boat draws nearer the rocks as time goes on.
    dw::SceneObject& player = *gc().PlayerObj;
    EXPECT_FALSE(player.getComponent<dw::fps::Walker>()->enabled());
    // Each stretch of two seconds must end nearer the rocks than the one before, which fails if
    // the boat stands still or turns away, without fixing its exact course.
    float lastDistance = glm::distance(across(boat.position()), across(rocks));
    for (int second = 0; second < 5; ++second) {
        run(2.0f);
        const float distance = glm::distance(across(boat.position()), across(rocks));
        EXPECT_LT(distance, lastDistance) << "after " << 2 * (second + 1) << " s";
        lastDistance = distance;
        EXPECT_LT(glm::distance(across(player.position()), across(boat.getComponent<BoatSeat>()->seatPosition())), 0.01f);
    }

    // Waits for the splash frame by frame, with a limit of 1800 frames, 30 seconds at 60 a second,
    // so that a boat that misses the rocks fails the test instead of hanging it.
    int frames = 0;
    while (!video->particle->activeSelf() && frames < 60 * 30) {
        world.step();
        ++frames;
    }
    ASSERT_TRUE(video->particle->activeSelf()) << "the boat never reached the rocks";
    EXPECT_LT(glm::distance(across(boat.position()), across(rocks)), 6.0f);
    EXPECT_TRUE(video->fade->activeInHierarchy());
    EXPECT_EQ(SlotKeys::getInt("Mission"), 0);

    // The mission is still 0 at the splash and moves on after the two-second wait; the short run
    // that follows leaves time for the scene to load again.
    run(2.0f);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 1);
    run(0.2f);
    // After the reload the controller and player are fetched anew through gc(); the pointers taken
    // during the trip belong to the earlier scene and are not used from here on.
    ASSERT_NE(GameController::_instance.get(), nullptr);
    EXPECT_TRUE(gc().Missions->child(1)->activeSelf());
    EXPECT_FALSE(gc().Missions->child(0)->activeSelf());
    EXPECT_EQ(across(gc().PlayerObj->position()), across(mission(1).start));
    EXPECT_TRUE(gc().PlayerObj->getComponent<dw::fps::Walker>()->enabled());
    EXPECT_TRUE(ads.calls.empty());
    EXPECT_TRUE(analytics().events().empty());
}

TEST_F(BoatTripTest, LaterMissionsKeepTheBoatAndItsRocksPutAway) {
    start(3, [] { SlotKeys::setString("Tutorial2", "Yes"); });
    StartUpVideo* video = trip();
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->object().activeInHierarchy());
    EXPECT_TRUE(gc().PlayerObj->getComponent<dw::fps::Walker>()->enabled());
    // The place is noted before three seconds pass, to show that a boat put away does not sail on
    // unseen and move the mission.
    const glm::vec3 boat = video->object().position();
    run(3.0f);
    EXPECT_EQ(video->object().position(), boat);
    EXPECT_EQ(SlotKeys::getInt("Mission"), 3);
}

} // namespace
} // namespace gameplay_test
