#pragma once

// A character "Hero" at the origin facing +z with a head and a right arm, rigged to aim from
// the hero itself; enemies are placed around it before the first frame.

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "world/aim/aim_manager.h"
#include "world/aim/aim_placement.h"
#include "world/aim/enemy.h"
#include "world/aim/look_at_enemy.h"
#include "platform/ui/input_state.h"
#include "world/class_values.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

class AimTest : public ::testing::Test {
protected:
    void SetUp() override {
        world::resetClassValues();
        dw::World::ConstructionScope scope(m_world);
        hero = &m_world.createObject("Hero");
        head = &m_world.createObject("Head", hero);
        arm = &m_world.createObject("RightArm", hero);
        rig = &world::aim::attachAimRig(*hero, *hero, {{head}, {arm, false, true}});
        headLook = head->getComponent<LookAtEnemy>();
        armLook = arm->getComponent<LookAtEnemy>();
    }
    void TearDown() override { world::resetClassValues(); }

    dw::SceneObject& enemy(const char* name, const glm::vec3& position) {
        dw::World::ConstructionScope scope(m_world);
        dw::SceneObject& target = m_world.createObject(name);
        target.setPosition(position);
        world::aim::markEnemy(target);
        return target;
    }
    // A point at distance in the horizontal plane, degrees to the right of straight ahead.
    static glm::vec3 around(float degrees, float distance = 10.0f, float height = 0.0f) {
        const float r = glm::radians(degrees);
        return {std::sin(r) * distance, height, std::cos(r) * distance};
    }
    void steps(int frames) {
        for (int i = 0; i < frames; ++i) m_world.step();
    }
    static float degreesBetween(const glm::quat& a, const glm::quat& b) {
        // In double and normalised: near 1 the arc cosine turns a float's last bit into hundredths
        // of a degree.
        const glm::dvec4 x(a.w, a.x, a.y, a.z);
        const glm::dvec4 y(b.w, b.x, b.y, b.z);
        const double dot = std::abs(glm::dot(x, y)) / (glm::length(x) * glm::length(y));
        return static_cast<float>(glm::degrees(2.0 * std::acos(std::min(dot, 1.0))));
    }
    static glm::quat armLowered() { return glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)); }

    dw::World m_world;
    dw::SceneObject* hero = nullptr;
    dw::SceneObject* head = nullptr;
    dw::SceneObject* arm = nullptr;
    AimManager* rig = nullptr;
    LookAtEnemy* headLook = nullptr;
    LookAtEnemy* armLook = nullptr;
};
