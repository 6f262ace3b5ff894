/*
 * Tests calls that a component schedules by name to run after a delay. Delays count in game time,
 * so the tests step the world frame by frame and record in a list or counter what has run. They
 * cover due order, cancelling by name, pausing, repeating calls and the loss of the owner.
 */
#include <gtest/gtest.h>

#include "platform/engine/world.h"

namespace {

struct Host : dw::Component {};

struct DelayedCallTest : ::testing::Test {
    dw::World world;
    // Uses world in its initializer, so world has to be declared above it.
    Host& host = world.createObject("Host").addComponent<Host>();
    std::vector<std::string> ran;

    void stepSeconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) world.step();
    }
};

TEST_F(DelayedCallTest, RunsAfterItsDelayInGameTimeInDueOrder) {
    // Scheduled first but due last, so running calls in the order they were scheduled would fail
    // the test.
    host.scheduleCall("ErrorDlg", 2.0f, [&] { ran.push_back("ErrorDlg"); });
    host.scheduleCall("OpenTaskDone", 1.7f, [&] { ran.push_back("OpenTaskDone"); });
    stepSeconds(1.6);
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(host.isCallScheduled("OpenTaskDone"));
    // Brings the total to 2.1 seconds, past both delays.
    stepSeconds(0.5);
    EXPECT_EQ(ran, (std::vector<std::string>{"OpenTaskDone", "ErrorDlg"}));
    EXPECT_FALSE(host.isCallScheduled("OpenTaskDone"));
}

TEST_F(DelayedCallTest, CancelByNameDropsEveryPendingCallOfThatNameOnly) {
    host.scheduleCall("A", 0.5f, [&] { ran.push_back("A1"); });
    host.scheduleCall("A", 0.6f, [&] { ran.push_back("A2"); });
    host.scheduleCall("B", 0.5f, [&] { ran.push_back("B"); });
    host.cancelCall("A");
    EXPECT_FALSE(host.isCallScheduled("A"));
    stepSeconds(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"B"}));
}

TEST_F(DelayedCallTest, WaitsWhileTheTimeScaleIsZero) {
    host.scheduleCall("UpdateInventoryUser", 1.0f, [&] { ran.push_back("save"); });
    // With the scale at 0, five seconds of frames use up none of the delay. The full second still
    // has to pass afterwards, with 0.05 to spare for rounding.
    world.setTimeScale(0.0f);
    stepSeconds(5.0);
    EXPECT_TRUE(ran.empty());
    world.setTimeScale(1.0f);
    stepSeconds(1.05);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(DelayedCallTest, IsDroppedWhenItsOwnerIsDestroyed) {
    host.scheduleCall("Later", 0.1f, [&] { ran.push_back("later"); });
    world.destroy(host.object());
    stepSeconds(1.0);
    EXPECT_TRUE(ran.empty());
    // The call must leave the queue altogether, not merely be skipped when it falls due.
    EXPECT_EQ(world.calls().pendingCount(), 0u);
}

TEST_F(DelayedCallTest, ZeroDelayScheduledInsideACallRunsNextFrameNotInALoop) {
    int count = 0;
    std::function<void()> again = [&] {
        ++count;
        // Reschedules itself with no delay. If the queue took in new calls during the same pass,
        // the first step would never finish, so one step must add exactly one to the count.
        host.scheduleCall("Again", 0.0f, again);
    };
    host.scheduleCall("Again", 0.0f, again);
    world.step();
    EXPECT_EQ(count, 1);
    world.step();
    EXPECT_EQ(count, 2);
}

TEST_F(DelayedCallTest, RepeatingCallRunsUntilCancelled) {
    int ticks = 0;
    host.scheduleRepeating("Tick", 0.5f, 0.5f, [&] {
        // Cancels from inside its own callback on the third tick, at about 1.5 seconds. The rest
        // of the five seconds shows that no further tick slips through.
        if (++ticks == 3) host.cancelCall("Tick");
    });
    stepSeconds(5.0);
    EXPECT_EQ(ticks, 3);
}

} // namespace
