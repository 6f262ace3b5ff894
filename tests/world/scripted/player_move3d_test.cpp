/*
 * Sets the input axes of a world, runs it for one second and checks how far a walker has turned
 * and walked. The horizontal axis turns it, the vertical one moves it along its own forward axis,
 * and any walking is passed on to the animation flags if it has some. The axes are set once and
 * hold for all 60 steps.
 */
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/render/animation_flags.h"
#include "platform/ui/input_state.h"
#include "world/scripted/player_move3d.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

TEST(PlayerMove3DTest, TheAxesTurnAndWalkAtTheirFullSpeedsAndTheWalkShowsInTheAnimation) {
    struct Case {
        const char* name;
        float horizontal;
        float vertical;
        float turnedDegrees;  // after one second, about the own up axis
        float walked;         // after one second, along the own forward axis
        bool walking;
    };
    // Full deflection turns 150 degrees or walks 5 units in a second, and part of it scales: -0.5
    // * 150 = -75. Backing counts as walking too, but turning on the spot does not.
    const Case cases[] = {
        {"still", 0.0f, 0.0f, 0.0f, 0.0f, false},
        {"turning right", 1.0f, 0.0f, 150.0f, 0.0f, false},
        {"turning left at half", -0.5f, 0.0f, -75.0f, 0.0f, false},
        {"walking", 0.0f, 1.0f, 0.0f, 5.0f, true},
        {"backing", 0.0f, -1.0f, 0.0f, -5.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dw::World world;
        dw::SceneObject* walker = nullptr;
        dw::AnimationFlags* flags = nullptr;
        {
            dw::World::ConstructionScope scope(world);
            walker = &world.createObject("Walker");
            flags = &world.createObject("Model", walker).addComponent<dw::AnimationFlags>();
            // The flags sit on a child object and are handed over by pointer before the first
            // step.
            walker->addComponent<PlayerMove3D>().anim = flags;
        }
        auto& input = dw::InputState::of(world);
        input.setAxis("Horizontal", c.horizontal);
        input.setAxis("Vertical", c.vertical);
        for (int i = 0; i < 60; ++i) world.step();

        const glm::vec3 facing = walker->forward();
        // The angle from +z towards +x, so a right turn is positive. It is unique up to 180
        // degrees, which the largest case, 150, stays below.
        const float turned = glm::degrees(std::atan2(facing.x, facing.z));
        EXPECT_NEAR(turned, c.turnedDegrees, 0.01f);
        // Checking z alone is enough, since no case turns and walks at once.
        EXPECT_NEAR(walker->position().z, c.walked, 1e-3f);
        EXPECT_EQ(flags->flag("Walking"), c.walking);
    }
}

TEST(PlayerMove3DTest, WalkingFollowsTheTurnedHeading) {
    dw::World world;
    dw::SceneObject* walker = nullptr;
    {
        dw::World::ConstructionScope scope(world);
        walker = &world.createObject("Walker");
        // A quarter turn about the up axis takes forward from +z to +x, so the five units must
        // show up in x and leave z at zero.
        walker->setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        walker->addComponent<PlayerMove3D>();  // no animation to drive: it walks all the same
    }
    dw::InputState::of(world).setAxis("Vertical", 1.0f);
    for (int i = 0; i < 60; ++i) world.step();
    EXPECT_NEAR(walker->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(walker->position().z, 0.0f, 1e-3f);
}
