// The countdown display of the daily spin.
#include "world/stations/time_counter.h"

#include "platform/engine/world.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

namespace {

// Uses a bare world without store or canvas, since the countdown needs nothing but its own text.
class TimeCounterTest : public ::testing::Test {
protected:
    // The fields are set inside the construction scope, so the countdown starts from them. Text
    // and timer share one object, and both go when the countdown ends.
    TimeCounter& counter(float hours, float minutes, float secs, const std::string& name = "Timer") {
        dw::World::ConstructionScope scope(world);
        dw::SceneObject& object = world.createObject(name);
        auto& timer = object.addComponent<TimeCounter>();
        timer.TimerText = &object.addComponent<dw::Text>();
        timer.Hours = hours;
        timer.Minutes = minutes;
        timer.Seconds = secs;
        return timer;
    }
    // Rounds to whole frames. The tests wait 1.05 seconds, so that a tick and the frame that shows
    // it have both passed.
    void seconds(double s) {
        const int frames = static_cast<int>(s / dw::World::kHeadlessFrameTime + 0.5);
        for (int i = 0; i < frames; ++i) world.step();
    }
    // The text runs a frame behind a tick: it is set in the update, ticks come after it.
    std::string shown(const std::string& name = "Timer") {
        dw::SceneObject* object = world.find(name);
        return object ? object->getComponent<dw::Text>()->text() : "(gone)";
    }

    dw::World world;
};

TEST_F(TimeCounterTest, ShowsMinutesAndTwoDigitSeconds) {
    struct Case {
        float minutes, secs;
        const char* text;
    };
    for (const Case& c : {Case{5, 7, "5:07"}, Case{12, 30, "12:30"}, Case{0, 0, "0:00"}, Case{3, 10, "3:10"}}) {
        TimeCounter& timer = counter(2, c.minutes, c.secs);  // hours are not shown
        world.step();
        EXPECT_EQ(shown(), c.text);
        // Removed at once, so that the next case's object is the only one find() can return for
        // this name.
        world.destroyImmediate(timer.object());
    }
}

TEST_F(TimeCounterTest, OneMinuteCountsDownAndEndsSixtyTicksLaterDestroyingItsObject) {
    counter(0, 1, 0);
    world.step();
    EXPECT_EQ(shown(), "1:00");
    seconds(1.05);
    EXPECT_EQ(shown(), "0:59");
    seconds(58.0);
    EXPECT_EQ(shown(), "0:01");
    seconds(1.0);
    EXPECT_EQ(world.find("Timer"), nullptr);
}

// The hour is borrowed whole into the minutes: 1 h 0 min 30 s becomes 0 h 60 min 29 s after one
// tick.
TEST_F(TimeCounterTest, MinutesRollOverFromTheHours) {
    TimeCounter& timer = counter(1, 0, 30);
    seconds(1.05);
    EXPECT_EQ(timer.Hours, 0.0f);
    EXPECT_EQ(timer.Minutes, 60.0f);
    EXPECT_EQ(timer.Seconds, 29.0f);
    EXPECT_TRUE(timer.check);
}

TEST_F(TimeCounterTest, EveryStartTicksItsOwnChain) {
    TimeCounter& timer = counter(0, 5, 30);
    world.step();
    // The first frame has already started one chain and this call adds a second, so 5:30 drops to
    // 5:28 in one second.
    timer.StartTime();
    seconds(1.05);
    EXPECT_EQ(shown(), "5:28") << "two chains, two ticks a second";
}

TEST_F(TimeCounterTest, StoppedOrUncheckedCountdowns) {
    TimeCounter& stopped = counter(1, 20, 5);
    world.step();
    // More than an hour is left, so only the stop can explain the object's end.
    stopped.StopTimer();
    seconds(1.05);
    EXPECT_EQ(world.find("Timer"), nullptr) << "the next tick ends it";

    TimeCounter& paused = counter(0, 2, 0, "Paused");
    world.step();
    paused.check = false;
    seconds(3.0);
    EXPECT_EQ(shown("Paused"), "2:00") << "a chain that finds check false stops for good";
    // Setting check again does not revive the chain, as nothing is left ticking to read it.
    paused.check = true;
    seconds(2.0);
    EXPECT_EQ(shown("Paused"), "2:00");

    counter(0, 0, 0, "Nothing");
    seconds(1.1);
    EXPECT_EQ(world.find("Nothing"), nullptr) << "nothing to count down ends at the first tick";
}

} // namespace
