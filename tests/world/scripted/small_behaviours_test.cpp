/*
 * Covers four small scripts: hiding an object, turning one by a fixed angle each frame, returning
 * to the first scene, and enabling a second trigger when something enters the first. Each test
 * builds its own world, puts the script on an object inside a construction scope, and then calls
 * its method or steps the world.
 */
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/physics/primitive_colliders.h"
#include "world/scripted/edge_climb_trigger_activate.h"
#include "world/scripted/object_disable.h"
#include "world/scripted/reset.h"
#include "world/scripted/rotate_script.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

TEST(ObjectDisableTest, DisHidesItsOwnObjectOnly) {
    dw::World world;
    dw::SceneObject* door = nullptr;
    dw::SceneObject* hinge = nullptr;
    {
        dw::World::ConstructionScope scope(world);
        hinge = &world.createObject("Hinge");
        door = &world.createObject("Door", hinge);
        door->addComponent<ObjectDisable>();
    }
    // No step follows, so the object must be hidden by the time the call returns.
    door->getComponent<ObjectDisable>()->Dis();
    EXPECT_FALSE(door->activeSelf());
    EXPECT_TRUE(hinge->activeSelf());
}

TEST(RotateScriptTest, TurnsFiveDegreesAFrameAboutItsOwnBackwardAxis) {
    dw::World world;
    dw::SceneObject* fan = nullptr;
    {
        dw::World::ConstructionScope scope(world);
        fan = &world.createObject("Fan");
        // Tilted, so that "its own axis" differs from the world's.
        fan->setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        fan->addComponent<RotateScript>();
    }
    const glm::vec3 axis = fan->forward();
    // 18 frames of 5 degrees make 90. The step is given as 1/30 s to show that its length does not
    // matter.
    for (int i = 0; i < 18; ++i) world.step(1.0f / 30.0f);  // a per-frame speed: the frame time is ignored
    // 90 degrees about the own -z: the own right turns to the old down.
    const glm::vec3 right = fan->right();
    EXPECT_NEAR(right.y, -1.0f, 1e-4f);
    const glm::vec3 still = fan->forward();
    // A dot product of 1 means forward has not moved, so the turn was purely about that axis.
    EXPECT_NEAR(glm::dot(still, axis), 1.0f, 1e-5f);
}

TEST(ResetTest, ResetSceneLoadsTheFirstSceneOfTheBuild) {
    dw::World world;
    // Registered before GamePlay, which makes it the first scene, the one ResetScene is expected
    // to load.
    world.scenes().registerScene("StartUp", [](dw::World& w) { w.createObject("Boot"); });
    world.scenes().registerScene("GamePlay", [](dw::World& w) { w.createObject("Level").addComponent<Reset>(); });
    world.scenes().loadScene("GamePlay");
    world.step();
    ASSERT_EQ(world.scenes().activeSceneName(), "GamePlay");

    world.findComponent<Reset>()->ResetScene();
    // The scene change is checked after a step. It also removes the Level object that carries the
    // Reset script.
    world.step();
    EXPECT_EQ(world.scenes().activeSceneName(), "StartUp");
    EXPECT_NE(world.find("Boot"), nullptr);
    EXPECT_EQ(world.find("Level"), nullptr);
}

TEST(EdgeClimbTriggerActivateTest, AColliderEnteringArmsTheOtherTriggerForGood) {
    dw::World world;
    dw::SceneObject* climber = nullptr;
    dw::SphereCollider* ledge = nullptr;
    {
        dw::World::ConstructionScope scope(world);
        dw::SceneObject& edge = world.createObject("Edge");
        auto& sense = edge.addComponent<dw::BoxCollider>();
        sense.setTrigger(true);
        // Reaches one unit from the origin on each side. The climber, 0.4 in radius, waits at x =
        // 10, and the ledge trigger at height 5 is out of reach as well.
        sense.setSize({2.0f, 2.0f, 2.0f});
        auto& arming = edge.addComponent<EdgeClimbTriggerActivate>();
        dw::SceneObject& top = world.createObject("LedgeTop");
        top.setPosition({0.0f, 5.0f, 0.0f});
        ledge = &top.addComponent<dw::SphereCollider>();
        ledge->setTrigger(true);
        // Starts disabled, so that being enabled later can be put down to the script.
        ledge->setEnabled(false);
        arming.triggerToActivate = ledge;
        climber = &world.createObject("Climber");
        climber->setPosition({10.0f, 0.0f, 0.0f});
        climber->addComponent<dw::SphereCollider>().setRadius(0.4f);
    }
    for (int i = 0; i < 5; ++i) world.step();
    EXPECT_FALSE(ledge->enabled());

    // Placed in the middle of the sensing box; the steps after it let physics report the overlap.
    climber->setPosition({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 5; ++i) world.step();
    EXPECT_TRUE(ledge->enabled());

    climber->setPosition({10.0f, 0.0f, 0.0f});
    for (int i = 0; i < 5; ++i) world.step();
    // Leaving the box does not disable the ledge trigger again.
    EXPECT_TRUE(ledge->enabled());
}
