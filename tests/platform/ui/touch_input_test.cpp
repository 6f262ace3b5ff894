/*
 * Feeds finger events to TouchInput and reads the touch list that each world step makes of them.
 * The events only gather until the step, so every check of a new state comes after one.
 */
#include "platform/engine/world.h"
#include "platform/ui/touch_input.h"

#include <gtest/gtest.h>

TEST(TouchInputTest, FingersPassThroughBeganMovedStationaryAndEndedOneFrameEach) {
    dw::World world;
    auto& touches = dw::TouchInput::of(world);
    EXPECT_EQ(&touches, &dw::TouchInput::of(world));

    touches.fingerDown(7, {100.0f, 50.0f});
    EXPECT_EQ(touches.touchCount(), 0);  // fed events count from the next frame
    world.step();
    ASSERT_EQ(touches.touchCount(), 1);
    EXPECT_EQ(touches.touches()[0].fingerId, 7);
    EXPECT_EQ(touches.touches()[0].phase, dw::TouchPhase::Began);
    EXPECT_EQ(touches.touches()[0].deltaPosition, glm::vec2(0.0f));

    // Two moves within one frame become one change: from (100, 50) to (120, 45) is (20, -5), and
    // the middle position is not seen.
    touches.fingerMove(7, {110.0f, 50.0f});
    touches.fingerMove(7, {120.0f, 45.0f});
    world.step();
    EXPECT_EQ(touches.touches()[0].phase, dw::TouchPhase::Moved);
    EXPECT_EQ(touches.touches()[0].position, glm::vec2(120.0f, 45.0f));
    EXPECT_EQ(touches.touches()[0].deltaPosition, glm::vec2(20.0f, -5.0f));

    world.step();
    EXPECT_EQ(touches.touches()[0].phase, dw::TouchPhase::Stationary);
    EXPECT_EQ(touches.touches()[0].deltaPosition, glm::vec2(0.0f));

    // Lifting carries a position too, so the last frame still reports 125 - 120 = 5 of movement.
    // The finger stays listed for that one frame and is gone after the next step.
    touches.fingerUp(7, {125.0f, 45.0f});
    world.step();
    ASSERT_EQ(touches.touchCount(), 1);
    EXPECT_EQ(touches.touches()[0].phase, dw::TouchPhase::Ended);
    EXPECT_EQ(touches.touches()[0].deltaPosition, glm::vec2(5.0f, 0.0f));
    world.step();
    EXPECT_EQ(touches.touchCount(), 0);
}

TEST(TouchInputTest, FingersAreListedInTheOrderTheyWentDownAndUnknownOnesAreIgnored) {
    dw::World world;
    auto& touches = dw::TouchInput::of(world);
    // Finger 2 goes down before finger 0, so a list sorted by id would fail here.
    touches.fingerDown(2, {10.0f, 10.0f});
    touches.fingerDown(0, {20.0f, 20.0f});
    // Fingers 5 and 6 never went down, so their move and lift must not create a touch.
    touches.fingerMove(5, {30.0f, 30.0f});
    touches.fingerUp(6, {30.0f, 30.0f});
    world.step();
    ASSERT_EQ(touches.touchCount(), 2);
    EXPECT_EQ(touches.touches()[0].fingerId, 2);
    EXPECT_EQ(touches.touches()[1].fingerId, 0);

    touches.fingerUp(2, {10.0f, 10.0f});
    // The first step shows finger 2 as ended and the second drops it, which moves finger 0 up to
    // the front.
    world.step();
    world.step();
    ASSERT_EQ(touches.touchCount(), 1);
    EXPECT_EQ(touches.touches()[0].fingerId, 0);
}
