/*
 * Drives a path-following component through a world in whole frames of 1/60 s and compares
 * positions, headings and arrival counts with values worked out from speed and time. The fixture
 * gives each test its own world; mover() builds an object on a path, the test overrides settings
 * on the returned reference, and run() advances the world. Arrivals of all movers in a test add up
 * in one shared counter, so a test that counts them builds a single mover.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/waypoint/waypoint_mover.h"

namespace {

using dw::waypoint::WaypointMover;

constexpr float kFrame = 1.0f / 60.0f;

class WaypointMoverTest : public ::testing::Test {
protected:
    // A mover at the origin, 6 m/s, turning at once unless the test says otherwise.
    WaypointMover& mover(std::vector<glm::vec3> points) {
        dw::World::ConstructionScope scope(world);
        dw::SceneObject& boat = world.createObject("Boat");
        auto& m = boat.addComponent<WaypointMover>();
        m.points = std::move(points);
        m.speed = 6.0f;
        m.turnDegreesPerSecond = 0.0f;
        m.arrived.subscribe([this] { ++arrivals; });
        return m;
    }
    void run(float seconds) {
        // Rounds to the nearest frame: the division may land a hair under a whole number, and
        // cutting it off would lose a frame. run(0.1f) makes 6 frames.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) world.step(kFrame);
    }
    static float yawDegrees(const dw::SceneObject& object) {
        const glm::vec3 ahead = object.forward();
        // Yaw is measured from +z towards +x: +z gives 0, +x gives 90, and -z gives 180 or -180.
        return glm::degrees(std::atan2(ahead.x, ahead.z));
    }

    dw::World world{7};
    int arrivals = 0;
};

TEST_F(WaypointMoverTest, SailsThePointsInOrderAtItsSpeedAndStaysAtTheLast) {
    // The legs are 12 m and 9 m. At 6 m/s, 1 s covers 6 m, 2.5 s covers 15 m (3 m into the second
    // leg), and the end comes at 3.5 s.
    WaypointMover& m = mover({{0, 0, 12}, {9, 0, 12}});
    run(1.0f);
    EXPECT_NEAR(glm::distance(m.object().position(), glm::vec3(0, 0, 6)), 0.0f, 1e-3f);
    EXPECT_EQ(m.nextPoint(), 0u);
    // The corner is passed within a frame; the distance left over carries on along the next leg.
    run(1.5f);
    EXPECT_NEAR(glm::distance(m.object().position(), glm::vec3(3, 0, 12)), 0.0f, 1e-3f);
    EXPECT_EQ(m.nextPoint(), 1u);
    EXPECT_TRUE(m.isMoving());
    EXPECT_EQ(arrivals, 0);

    run(2.0f);
    // Compared exactly, because the mover has to land on the last point and not merely come near
    // it.
    EXPECT_EQ(m.object().position(), glm::vec3(9, 0, 12));
    EXPECT_TRUE(m.hasArrived());
    EXPECT_FALSE(m.isMoving());
    EXPECT_EQ(arrivals, 1);
    // A further second at the end must neither move the object nor report the arrival again.
    run(1.0f);
    EXPECT_EQ(m.object().position(), glm::vec3(9, 0, 12));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(WaypointMoverTest, StopHoldsItWhereItIsUntilResumed) {
    WaypointMover& m = mover({{0, 0, 30}});
    run(1.0f);
    m.stop();
    const glm::vec3 held = m.object().position();
    run(2.0f);
    EXPECT_EQ(m.object().position(), held);
    EXPECT_TRUE(m.isStopped());
    EXPECT_FALSE(m.isMoving());
    m.resume();
    run(1.0f);
    EXPECT_NEAR(m.object().position().z, held.z + 6.0f, 1e-3f);
}

TEST_F(WaypointMoverTest, MovesInGameTimeAndWaitsOutItsStartDelay) {
    WaypointMover& m = mover({{0, 0, 30}});
    m.startDelay = 1.0f;
    run(1.0f);
    EXPECT_EQ(m.object().position(), glm::vec3(0.0f));
    world.setTimeScale(0.0f);
    run(2.0f);
    EXPECT_EQ(m.object().position(), glm::vec3(0.0f));
    world.setTimeScale(1.0f);
    run(1.0f);
    // Give or take the one frame that ends the wait.
    EXPECT_NEAR(m.object().position().z, 5.95f, 0.11f);
}

TEST_F(WaypointMoverTest, FacesItsHeadingAtOnceOrTurnsTowardItByTheShorterWay) {
    WaypointMover& snap = mover({{10, 0, 0}});
    run(0.1f);
    EXPECT_NEAR(yawDegrees(snap.object()), 90.0f, 1e-3f);

    // Facing +x and sent towards -z: a right-angle turn the short way, at 45 degrees a second.
    WaypointMover& slow = mover({{0, 0, -40}});
    slow.object().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    slow.turnDegreesPerSecond = 45.0f;
    // 45 degrees in a second takes 90 to 135; the longer way round would show 45 instead. The turn
    // needs 2 s in all, so after 3 s it rests at 180.
    run(1.0f);
    EXPECT_NEAR(yawDegrees(slow.object()), 135.0f, 0.5f);
    run(2.0f);
    // The sign is dropped because 180 and -180 are the same heading.
    EXPECT_NEAR(std::fabs(yawDegrees(slow.object())), 180.0f, 1e-2f);
}

TEST_F(WaypointMoverTest, ALoopingPathGoesRoundWithoutArriving) {
    WaypointMover& m = mover({{0, 0, 3}, {0, 0, 0}});
    m.loop = true;
    run(1.5f);  // 9 m: out, back, and half-way out again
    // 3 m out, 3 m back and 3 m out again end at the far point, z = 3.
    EXPECT_NEAR(m.object().position().z, 3.0f, 1e-3f);
    EXPECT_FALSE(m.hasArrived());
    EXPECT_EQ(arrivals, 0);
}

TEST_F(WaypointMoverTest, AnEmptyPathLeavesTheObjectAlone) {
    WaypointMover& m = mover({});
    // A place away from the origin, so that a jump to a default position would show.
    m.object().setPosition({1, 2, 3});
    run(1.0f);
    EXPECT_EQ(m.object().position(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(m.isMoving());
    EXPECT_EQ(arrivals, 0);
}

} // namespace
