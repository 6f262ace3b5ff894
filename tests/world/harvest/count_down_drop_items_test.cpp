/*
 * Checks that a CountDownDropItems component removes its object after totalcount seconds of game
 * time. Each test sets totalcount while the ConstructionScope is still open, keeps a Ref to the
 * object and steps the world. A Ref that reads null is the sign that the object is gone.
 */
#include "world/harvest/count_down_drop_items.h"

#include <gtest/gtest.h>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

TEST(CountDownDropItemsTest, TheObjectGoesAfterItsSecondsOfGameTime) {
    struct Case {
        std::int32_t totalcount;
        double aliveUntil;  // still there at this game time
        double goneBy;
    };
    // A count of 3 must last until 2.95 s and be gone by 3.05 s. A count of 0 is only checked
    // before the first step, then must go within 0.02 s.
    const Case cases[] = {{3, 2.95, 3.05}, {0, 0.0, 0.02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalcount);
        dw::World world;
        dw::Ref<dw::SceneObject> drop;
        {
            dw::World::ConstructionScope scope(world);
            dw::SceneObject& object = world.createObject("Drop");
            object.addComponent<CountDownDropItems>().totalcount = c.totalcount;
            drop = object.ref();
        }
        while (world.time().time < c.aliveUntil) world.step();
        EXPECT_TRUE(drop.get());
        while (world.time().time < c.goneBy) world.step();
        EXPECT_FALSE(drop.get());
    }
}

TEST(CountDownDropItemsTest, PausedTimeHoldsTheCountdown) {
    dw::World world;
    dw::Ref<dw::SceneObject> drop;
    {
        dw::World::ConstructionScope scope(world);
        dw::SceneObject& object = world.createObject("Drop");
        object.addComponent<CountDownDropItems>().totalcount = 1;
        drop = object.ref();
    }
    // At time scale 0 the 120 steps add no game time, so even a one-second countdown must not
    // move.
    world.setTimeScale(0.0f);
    for (int i = 0; i < 120; ++i) world.step();
    EXPECT_TRUE(drop.get());
    world.setTimeScale(1.0f);
    for (int i = 0; i < 65; ++i) world.step();
    EXPECT_FALSE(drop.get());
}
