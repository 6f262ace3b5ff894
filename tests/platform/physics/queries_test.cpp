/*
 * Asks the physics world what a ray, a moving sphere or a resting sphere touches, and checks the
 * answers against three boxes in a row. The fixture builds the row in SetUp(), from nearest to
 * farthest, and the tests then filter, move or re-parent the boxes. Queries made straight after
 * building need no step, while those made after moving an object follow a world step.
 */
#include "physics_fixture.h"

namespace {

// Three boxes along +x, 1 m wide, their near faces at x = 2.5, 5.5 and 8.5.
class RayTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The order of creation matters: the overlap test expects its results in it.
        near = &box("Near", {3, 0, 0}, {1, 1, 1});
        middle = &box("Middle", {6, 0, 0}, {1, 1, 1});
        far = &box("Far", {9, 0, 0}, {1, 1, 1});
        // Only the near box leaves the default layer, which gives the filter cases something to
        // tell apart.
        near->getComponent<dw::Collider>()->setLayer(3);
    }
    dw::SceneObject* near = nullptr;
    dw::SceneObject* middle = nullptr;
    dw::SceneObject* far = nullptr;
};

TEST_F(RayTest, RayHitsTheNearestColliderWithPointNormalAndDistance) {
    // The direction has length 2, yet the distance must come back as 2.5 m: it is measured in
    // metres, not in multiples of the direction.
    auto hit = physics().raycast({0, 0, 0}, {2, 0, 0}, 100);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->object(), near);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
}

TEST_F(RayTest, FiltersChooseWhatTheRayMayHit) {
    struct Case {
        const char* what;
        dw::QueryFilter filter;
        const char* expected;  // nullptr: no hit
        float maxDistance;
    };
    const dw::Collider* nearCollider = near->getComponent<dw::Collider>();
    // A filter holds a layer mask, whether triggers count, and one collider to ignore. ~(1u << 3)
    // clears bit 3 and keeps the other layers. The last case fails on length alone: 2 m ends short
    // of the face at 2.5.
    const Case cases[] = {
        {"layer 3 masked out", {~(1u << 3), false, nullptr}, "Middle", 100},
        {"only layer 3", {1u << 3, false, nullptr}, "Near", 100},
        {"caster ignored", {dw::QueryFilter::kAllLayers, false, nearCollider}, "Middle", 100},
        {"too short", {}, nullptr, 2.0f},
    };
    for (const Case& c : cases) {
        auto hit = physics().raycast({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.filter);
        if (!c.expected) {
            EXPECT_FALSE(hit.has_value()) << c.what;
        } else {
            // Ends the test when there is no hit, because the next line reads through the result.
            ASSERT_TRUE(hit.has_value()) << c.what;
            EXPECT_EQ(hit->collider->object().name(), c.expected) << c.what;
        }
    }
}

TEST_F(RayTest, TriggersAreSkippedUnlessAskedFor) {
    // Spans x from 0.75 to 1.25, in front of the near box, so it would be the first hit if
    // triggers counted.
    auto& sensor = box("Sensor", {1, 0, 0}, {0.5f, 2, 2});
    sensor.getComponent<dw::Collider>()->setTrigger(true);
    EXPECT_EQ(physics().raycast({0, 0, 0}, {1, 0, 0}, 100)->collider->object().name(), "Near");
    dw::QueryFilter withTriggers;
    withTriggers.hitTriggers = true;
    EXPECT_EQ(physics().raycast({0, 0, 0}, {1, 0, 0}, 100, withTriggers)->collider->object().name(), "Sensor");
}

TEST_F(RayTest, SphereCastStopsWhenTheSphereTouches) {
    // The distance is how far the centre travels: the face at 2.5 less the radius of 0.5. At a
    // height of 0.2 the sphere meets the flat face, not an edge, so the normal is straight along
    // -x.
    auto hit = physics().sphereCast({0, 0.2f, 0}, 0.5f, {1, 0, 0}, 100);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(&hit->collider->object(), near);
    EXPECT_NEAR(hit->distance, 2.0f, 0.01f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 0.01f);
    // Above the boxes it passes.
    EXPECT_FALSE(physics().sphereCast({0, 1.2f, 0}, 0.5f, {1, 0, 0}, 100).has_value());
}

TEST_F(RayTest, QueriesFollowMovedObjectsAfterAStep) {
    near->setPosition({3, 10, 0});
    world.step();
    EXPECT_EQ(physics().raycast({0, 0, 0}, {1, 0, 0}, 100)->collider->object().name(), "Middle");
    EXPECT_EQ(physics().raycast({3, 20, 0}, {0, -1, 0}, 100)->collider->object().name(), "Near");
}

// Colliders that do not move are not looked at on a step; one that moves after resting a long
// while, through its parent or back to where it was, is still followed.
TEST_F(RayTest, AColliderMovedAfterRestingIsFollowedThroughItsParentToo) {
    auto& cart = world.createObject("Cart");
    // The cart stands at the origin, so the box stays at x = 6 and afterwards rises and sinks with
    // the cart.
    middle->setParent(&cart, true);
    runFrames(30);
    cart.setPosition({0, 10, 0});
    world.step();
    EXPECT_EQ(physics().raycast({0, 0, 0}, {1, 0, 0}, 100)->collider->object().name(), "Near");
    EXPECT_EQ(physics().raycast({6, 20, 0}, {0, -1, 0}, 100)->collider->object().name(), "Middle");
    runFrames(30);
    cart.setPosition({0, 0, 0});
    near->setPosition({3, 10, 0});
    world.step();
    EXPECT_EQ(physics().raycast({0, 0, 0}, {1, 0, 0}, 100)->collider->object().name(), "Middle");
    // A ray of 15 m from y = 20 ends at y = 5: it would meet the box at its raised place but
    // cannot reach it at y = 0. No hit means the old place is empty.
    EXPECT_FALSE(physics().raycast({6, 20, 0}, {0, -1, 0}, 15).has_value());
}

TEST_F(RayTest, OverlapSphereListsTouchingCollidersInJoiningOrder) {
    // The point lies midway between the near box, which ends at 3.5, and the middle one, which
    // starts at 5.5. Both are 1 m away, within 1.2 but beyond 0.5.
    auto touching = physics().overlapSphere({4.5f, 0, 0}, 1.2f);
    ASSERT_EQ(touching.size(), 2u);
    EXPECT_EQ(&touching[0]->object(), near);
    EXPECT_EQ(&touching[1]->object(), middle);
    EXPECT_TRUE(physics().overlapSphere({4.5f, 0, 0}, 0.5f).empty());
}

} // namespace
