/*
 * Checks the shared handler that runs coroutines and delayed actions: how it comes into being,
 * which of two survives, and when a waiting action fires. The handler is reached through a static
 * instance pointer, which the fixture clears around each test because each test has its own world.
 * Starting a routine or asking for the instance with a world can make or find a handler, while
 * afterWait takes no world and needs one to exist already.
 */
#include <gtest/gtest.h>

#include "frontend/ui/class_values.h"
#include "frontend/ui/routine_handler.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace {

class RoutineHandlerTest : public ::testing::Test {
protected:
    void SetUp() override { frontend_ui::resetClassValues(); }
    void TearDown() override { frontend_ui::resetClassValues(); }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) world.step();
    }
    // Raises the counter one frame after it begins to wait, so a test can tell that the handler
    // really drives the coroutine on.
    dw::Routine countAfterAFrame() {
        co_await dw::wait::nextFrame();
        ++ran;
    }

    dw::World world;
    int ran = 0;
};

TEST_F(RoutineHandlerTest, StartStaticRoutineMakesTheHandlerWhenNoneExists) {
    ASSERT_EQ(RoutineHandler::instance.get(), nullptr);
    RoutineHandler::StartStaticRoutine(world, countAfterAFrame());
    RoutineHandler* made = RoutineHandler::instance.get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "RoutineHandler");
    run(2);
    EXPECT_EQ(ran, 1);
    // A second start has to reuse the handler made by the first; the component count shows that no
    // spare one is left in the world.
    RoutineHandler::StartStaticRoutine(world, countAfterAFrame());
    EXPECT_EQ(RoutineHandler::instance.get(), made);
    EXPECT_EQ(world.findComponents<RoutineHandler>().size(), 1u);
}

TEST_F(RoutineHandlerTest, ASecondHandlerRemovesItsOwnObjectAndTheFirstSurvivesLoads) {
    world.scenes().registerScene("Next", [](dw::World& w) { w.createObject("NextRoot"); });
    RoutineHandler& first = world.createObject("First").addComponent<RoutineHandler>();
    world.createObject("Second").addComponent<RoutineHandler>();
    EXPECT_EQ(RoutineHandler::instance.get(), &first);
    // The static pointer is right at once, but the second object is looked for only after a frame
    // has passed.
    world.step();
    EXPECT_EQ(world.find("Second"), nullptr);
    world.scenes().loadScene("Next");
    EXPECT_NE(world.find("First"), nullptr);
    EXPECT_EQ(RoutineHandler::Instance(world).object().name(), "First");
}

TEST_F(RoutineHandlerTest, FoundInTheSceneBeforeAnyIsMade) {
    RoutineHandler& placed = world.createObject("Placed").addComponent<RoutineHandler>();
    // Clears the pointer while the component stays in the world, so Instance has to search the
    // world and may not simply make a new handler.
    RoutineHandler::instance.reset();
    EXPECT_EQ(&RoutineHandler::Instance(world), &placed);
}

// Both forms of afterWait return 0 and log one error each when there is no handler, and neither
// makes one. The 20 frames are about 0.33 s, more than the 0.1 s wait, so an action queued in
// spite of this would have run.
TEST_F(RoutineHandlerTest, AfterWaitNeedsAnExistingHandler) {
    dw::log::ScopedCapture capture;
    EXPECT_EQ(RoutineHandler::afterWait([this] { ++ran; }, 0.1f, false), 0u);
    EXPECT_EQ(RoutineHandler::afterWait([this] { ++ran; }, [] { return true; }), 0u);
    run(20);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(RoutineHandler::instance.get(), nullptr);
    EXPECT_EQ(capture.linesAt(dw::log::Level::Error).size(), 2u);
}

// Forty frames are about 0.67 s, longer than the 0.5 s wait. With the time scale at zero only the
// real-time action fires; the game-time one still has its whole wait ahead and fires in the second
// forty frames. The real count staying at 1 shows that an action is not repeated.
TEST_F(RoutineHandlerTest, AfterWaitCountsGameOrRealTime) {
    RoutineHandler::Instance(world);
    int game = 0;
    int real = 0;
    RoutineHandler::afterWait([&game] { ++game; }, 0.5f, false);
    RoutineHandler::afterWait([&real] { ++real; }, 0.5f, true);
    world.setTimeScale(0.0f);
    run(40);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    world.setTimeScale(1.0f);
    run(40);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(real, 1);
}

TEST_F(RoutineHandlerTest, AfterWaitOnAConditionRunsOnceWhenItHolds) {
    RoutineHandler::Instance(world);
    bool open = false;
    int tests = 0;
    RoutineHandler::afterWait([this] { ++ran; }, [&] {
        ++tests;
        return open;
    });
    run(5);
    EXPECT_EQ(ran, 0);
    const int testsBefore = tests;
    // A lower bound only, as the condition may also be tested once at the moment of the call.
    EXPECT_GE(testsBefore, 5);
    open = true;
    run(5);
    EXPECT_EQ(ran, 1);
    // Exactly one more test: the first one that sees true runs the action and ends the waiting, so
    // the condition is not asked again in the remaining frames.
    EXPECT_EQ(tests, testsBefore + 1);
}

} // namespace
