/*
 * Checks that Ropes turns an object and its children into a hanging chain. The first step gives
 * the root a kinematic body and each child a body and a hinge to the one before it. The first test
 * walks those links, then runs two seconds of physics and compares the rope with a loose box that
 * has nothing to hold it.
 */
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/physics/joints.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "world/scripted/ropes.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

// A rope hanging from (0, 10, 0): segments a metre apart below the root, each a thin box.
Ropes& rope(dw::World& world, int segments) {
    dw::World::ConstructionScope scope(world);
    dw::SceneObject& root = world.createObject("Rope");
    root.setPosition({0.0f, 10.0f, 0.0f});
    for (int i = 0; i < segments; ++i) {
        dw::SceneObject& link = world.createObject("Link" + std::to_string(i), &root);
        // Link 0 lies at world height 9, link 1 at 8 and link 2 at 7. Each box is 0.8 tall, which
        // leaves a gap of 0.2 between neighbours.
        link.setLocalPosition({0.0f, -1.0f - static_cast<float>(i), 0.0f});
        link.addComponent<dw::BoxCollider>().setSize({0.2f, 0.8f, 0.2f});
    }
    // Added last, when the segments are already children of the root.
    return root.addComponent<Ropes>();
}

} // namespace

TEST(RopesTest, EachSegmentHangsFromTheOneBeforeItAndTheFirstFromAKinematicAnchor) {
    dw::World world;
    Ropes& ropes = rope(world, 3);
    dw::SceneObject* loose = nullptr;
    {
        // The same segment with nothing to hang from, beside the rope.
        dw::World::ConstructionScope scope(world);
        loose = &world.createObject("Loose");
        // The same height as the first link, but five units aside so that it does not touch the
        // rope.
        loose->setPosition({5.0f, 9.0f, 0.0f});
        loose->addComponent<dw::BoxCollider>().setSize({0.2f, 0.8f, 0.2f});
        // The links are given no body here: theirs come from Ropes, while this box needs its own
        // to fall.
        loose->addComponent<dw::RigidBody>();
    }
    world.step();

    dw::SceneObject& root = ropes.object();
    ASSERT_NE(ropes.RBody.get(), nullptr);
    EXPECT_EQ(ropes.RBody.get(), root.getComponent<dw::RigidBody>());
    EXPECT_TRUE(ropes.RBody->isKinematic());
    // Starts at the anchor and moves on to each link's body in turn, so a hinge that skips a link
    // or ties to the root again is noticed.
    const dw::RigidBody* previous = ropes.RBody.get();
    for (dw::SceneObject* link : root.children()) {
        SCOPED_TRACE(link->name());
        auto* hinge = link->getComponent<dw::HingeJoint>();
        ASSERT_NE(hinge, nullptr);
        EXPECT_EQ(hinge->connectedBody(), previous);
        EXPECT_TRUE(hinge->enableCollision());
        EXPECT_TRUE(hinge->useSpring()) << "its spring is on";
        ASSERT_NE(link->getComponent<dw::RigidBody>(), nullptr);
        EXPECT_FALSE(link->getComponent<dw::RigidBody>()->isKinematic());
        previous = link->getComponent<dw::RigidBody>();
    }

    // Two seconds would drop a loose segment about 20 m; a held one stays on its chain.
    for (int i = 0; i < 120; ++i) world.step();
    for (dw::SceneObject* link : root.children()) {
        SCOPED_TRACE(link->name());
        EXPECT_TRUE(link->getComponent<dw::HingeJoint>()->isBuilt());
        // The lowest link starts at 7, so it may sag or swing by almost two units.
        EXPECT_GT(link->position().y, 5.0f);
    }
    // Falling from 9 for two seconds ends near -11, which proves that gravity was acting on the
    // rope as well.
    EXPECT_LT(loose->position().y, 0.0f);
}

TEST(RopesTest, ARopeWithoutChildrenGetsOnlyItsAnchor) {
    dw::World world;
    Ropes& ropes = rope(world, 0);
    world.step();
    ASSERT_NE(ropes.RBody.get(), nullptr);
    EXPECT_TRUE(ropes.RBody->isKinematic());
    // Asks for the base type across the whole world, so a joint of another kind would be found
    // too.
    EXPECT_EQ(world.findComponent<dw::Joint>(), nullptr);
}
