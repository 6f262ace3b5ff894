/*
 * Drives coroutine routines through a real World and reads what they append to a log. A routine
 * runs at once to its first wait when a component starts it, and world.step() resumes it later, so
 * the tests alternate starting, stepping and checking. The frame counts rely on a step of about
 * 1/60 s. The lambdas are kept in named variables because a coroutine reaches its captures through
 * the lambda object, which has to live as long as the routine runs.
 */
#include <gtest/gtest.h>

#include "platform/engine/world.h"

namespace {

struct Host : dw::Component {};

struct RoutineTest : ::testing::Test {
    dw::World world;
    // Members are initialised in the order they are declared, so world, object and host have to
    // stay in this order.
    dw::SceneObject& object = world.createObject("Host");
    Host& host = object.addComponent<Host>();
    std::vector<std::string> log;

    void frames(int n) {
        for (int i = 0; i < n; ++i) world.step();
    }
};

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitThenResumesAfterGameSeconds) {
    auto routine = [this]() -> dw::Routine {
        log.push_back("begin");
        co_await dw::wait::seconds(1.0);
        log.push_back("after 1s");
    };
    host.startRoutine(routine());
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    // 59 frames are about 0.983 s, just short of the wait. Two more make about 1.017 s, so
    // rounding at exactly 60 frames does not decide the result.
    frames(59);
    EXPECT_EQ(log.size(), 1u);
    frames(2);
    EXPECT_EQ(log.back(), "after 1s");
    EXPECT_EQ(world.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, GameTimeWaitsStandStillAtTimeScaleZeroButRealTimeWaitsDoNot) {
    auto gameWait = [this]() -> dw::Routine {
        co_await dw::wait::seconds(0.5);
        log.push_back("game");
    };
    auto realWait = [this]() -> dw::Routine {
        co_await dw::wait::realSeconds(0.5);
        log.push_back("real");
    };
    world.setTimeScale(0.0f);
    host.startRoutine(gameWait());
    host.startRoutine(realWait());
    // About 1 s of unscaled time, more than the real wait of 0.5 s needs, while the game wait has
    // used up none of its own.
    frames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    world.setTimeScale(1.0f);
    // 31 frames are about 0.517 s, enough for the whole game wait with one frame to spare.
    frames(31);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, NextFrameEndOfFrameAndConditionWaits) {
    bool open = false;
    auto routine = [&, this]() -> dw::Routine {
        co_await dw::wait::nextFrame();
        log.push_back("frame " + std::to_string(world.time().frameCount));
        co_await dw::wait::endOfFrame();
        log.push_back("end of frame " + std::to_string(world.time().frameCount));
        co_await dw::wait::until([&] { return open; });
        log.push_back("opened");
    };
    host.startRoutine(routine());
    // One step covers both waits: nextFrame resumes in frame 1, and endOfFrame later in that same
    // frame.
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"frame 1", "end of frame 1"}));
    frames(3);
    EXPECT_EQ(log.size(), 2u);
    // The condition captured this variable by reference, so the next check sees the change.
    open = true;
    frames(1);
    EXPECT_EQ(log.back(), "opened");
}

TEST_F(RoutineTest, AwaitsANestedRoutineToItsEnd) {
    auto inner = [this]() -> dw::Routine {
        log.push_back("inner start");
        co_await dw::wait::seconds(0.25);
        log.push_back("inner end");
    };
    auto outer = [&, this]() -> dw::Routine {
        co_await inner();
        log.push_back("outer end");
    };
    host.startRoutine(outer());
    frames(20);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, EndsWhenItsObjectIsHiddenAndDoesNotComeBackWhenShown) {
    auto routine = [this]() -> dw::Routine {
        for (;;) {
            co_await dw::wait::nextFrame();
            log.push_back("tick");
        }
    };
    host.startRoutine(routine());
    frames(2);
    // Hidden and shown again with no frame between, so the routine has to end on the hiding
    // itself. A check made only at the next step would find the object active.
    object.setActive(false);
    object.setActive(true);
    frames(3);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(world.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, EndsWhenItsObjectIsDestroyed) {
    auto routine = [this]() -> dw::Routine {
        co_await dw::wait::seconds(0.1);
        log.push_back("should not run");
    };
    host.startRoutine(routine());
    // The references object and host must not be used after this.
    world.destroy(object);
    frames(30);
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, CanHideItsOwnObjectAndStopCleanly) {
    auto routine = [this]() -> dw::Routine {
        co_await dw::wait::nextFrame();
        // The routine hides its object while it is running itself. The code up to the next wait
        // still runs, so "hid" is logged, and only then does the routine end.
        object.setActive(false);
        log.push_back("hid");
        co_await dw::wait::nextFrame();
        log.push_back("never");
    };
    host.startRoutine(routine());
    frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"hid"}));
}

TEST_F(RoutineTest, ARoutineThatEndsInItsFirstStepStillGetsAnId) {
    auto instant = [this]() -> dw::Routine {
        log.push_back("done");
        co_return;
    };
    EXPECT_NE(host.startRoutine(instant()), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_EQ(world.routines().activeCount(), 0u);
}

TEST_F(RoutineTest, StopByIdEndsOnlyThatRoutine) {
    // The name is taken by value so the coroutine keeps its own copy; a reference to the caller's
    // temporary would dangle after the first wait.
    auto ticking = [this](std::string name) -> dw::Routine {
        for (;;) {
            co_await dw::wait::nextFrame();
            log.push_back(name);
        }
    };
    const dw::RoutineId a = host.startRoutine(ticking("a"));
    host.startRoutine(ticking("b"));
    frames(1);
    host.stopRoutine(a);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "b"}));
}

} // namespace
