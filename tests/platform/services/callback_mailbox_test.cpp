/*
 * Checks a mailbox that holds callbacks for a delay and runs them when the world is stepped. Each
 * test posts callbacks, advances the world and looks at what ran, covering order, nested posts,
 * stopped game time and removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/callback_mailbox.h"
#include "service_fixture.h"

namespace {

using dw::testing::runFor;

TEST(CallbackMailbox, DeliversInDueOrderAtTheStartOfALaterFrame) {
    dw::World world;
    dw::CallbackMailbox mailbox(world);
    std::vector<std::string> got;
    mailbox.post(0.5, [&] { got.push_back("late"); });
    mailbox.post(0.0, [&] { got.push_back("first"); });
    mailbox.post(0.0, [&] { got.push_back("second"); });
    EXPECT_TRUE(got.empty()) << "nothing runs inside post";
    world.step();
    EXPECT_EQ(got, (std::vector<std::string>{"first", "second"}));
    // One frame plus 0.4 s is still short of the 0.5 s delay; the next 0.2 s passes it.
    runFor(world, 0.4);
    EXPECT_EQ(got.size(), 2u);
    runFor(world, 0.2);
    EXPECT_EQ(got.back(), "late");
    EXPECT_EQ(mailbox.pending(), 0u);
}

TEST(CallbackMailbox, AnswerPostedWhileDeliveringWaitsForTheNextFrame) {
    dw::World world;
    dw::CallbackMailbox mailbox(world);
    int inner = 0;
    // The inner callback is already due when posted, yet it waits a frame, so callbacks that keep
    // posting can't trap a delivery in an endless loop.
    mailbox.post(0.0, [&] { mailbox.post(0.0, [&] { ++inner; }); });
    world.step();
    EXPECT_EQ(inner, 0);
    world.step();
    EXPECT_EQ(inner, 1);
}

TEST(CallbackMailbox, CountsRealTimeSoAStoppedGameStillHearsBack) {
    dw::World world;
    dw::CallbackMailbox mailbox(world);
    bool arrived = false;
    world.setTimeScale(0.0f);
    mailbox.post(1.0, [&] { arrived = true; });
    runFor(world, 1.05);
    EXPECT_TRUE(arrived);
    // Game time hasn't moved at all, which shows that the delay was measured on the real clock.
    EXPECT_DOUBLE_EQ(world.time().time, 0.0);
}

TEST(CallbackMailbox, ClearDropsWhatIsPending) {
    dw::World world;
    int calls = 0;
    {
        dw::CallbackMailbox mailbox(world);
        mailbox.post(0.0, [&] { ++calls; });
        mailbox.clear();
        world.step();
        // Posted after the clear and still pending when the mailbox is destroyed, so the last step
        // must not run it.
        mailbox.post(0.0, [&] { ++calls; });
    }
    world.step();  // the mailbox is gone, and with it its hook
    EXPECT_EQ(calls, 0);
}

} // namespace
