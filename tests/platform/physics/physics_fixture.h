/*
 * Shared base for the physics tests: a fresh world for each test, helpers that place simple shapes
 * in it, and a component that writes down trigger calls in the order they come. Shapes from box()
 * are static until the test adds a body; those from ball() fall from the first step.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/trigger_receiver.h"

// Records the trigger calls its object hears, as "enter Other" / "exit Other".
class TriggerLog : public dw::Component, public dw::TriggerReceiver {
public:
    // The name is copied into the entry, so the log can still be read after the other object is
    // destroyed.
    void onTriggerEnter(dw::Collider& other) override { calls.push_back("enter " + other.object().name()); }
    void onTriggerExit(dw::Collider& other) override { calls.push_back("exit " + other.object().name()); }
    std::vector<std::string> calls;
};

class PhysicsTest : public ::testing::Test {
protected:
    dw::World world;

    void runFrames(int frames) {
        for (int i = 0; i < frames; ++i) world.step();
    }
    // Counts 60 frames to the second and rounds to the nearest: 1.5 s gives 90.
    void runSeconds(float seconds) { runFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    dw::SceneObject& box(const std::string& name, const glm::vec3& position, const glm::vec3& size) {
        auto& object = world.createObject(name);
        object.setPosition(position);
        object.addComponent<dw::BoxCollider>().setSize(size);
        return object;
    }
    // The top face lies at y = 0 and reaches 20 m each way.
    dw::SceneObject& ground() { return box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }

    dw::SceneObject& ball(const std::string& name, const glm::vec3& position, float radius = 0.5f) {
        auto& object = world.createObject(name);
        object.setPosition(position);
        object.addComponent<dw::SphereCollider>().setRadius(radius);
        object.addComponent<dw::RigidBody>();
        return object;
    }

    // Looked up on each call, so a test can check whether it is still the same one after a scene
    // change.
    dw::PhysicsWorld& physics() { return dw::PhysicsWorld::of(world); }
};
