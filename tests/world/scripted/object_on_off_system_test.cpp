/*
 * Checks that animals far from the camera are hidden and near ones shown. The system gathers the
 * animals by the end of the first step and sorts them by distance then; after that it looks again
 * when the frame count reaches a multiple of 600. Tests therefore create animals and system first,
 * step once, move or destroy animals, and run up to the frame in question.
 */
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/kits/fps/creature.h"
#include "platform/render/camera_component.h"
#include "world/scripted/object_on_off_system.h"

#include <gtest/gtest.h>

class CullingTest : public ::testing::Test {
protected:
    void SetUp() override {
        dw::World::ConstructionScope scope(m_world);
        dw::SceneObject& eye = m_world.createObject("Main Camera");
        m_camera = &eye.addComponent<dw::CameraComponent>();
    }

    dw::SceneObject& animal(const char* name, float x) {
        dw::World::ConstructionScope scope(m_world);
        dw::SceneObject& body = m_world.createObject(name);
        body.setPosition({x, 0.0f, 0.0f});
        auto& creature = body.addComponent<dw::fps::Creature>();
        creature.walkSpeed = 0.0f;  // stays where the test puts it
        creature.runSpeed = 0.0f;
        return body;
    }
    // Called after the animals are created, so that they exist when the system gathers them in the
    // first step.
    ObjectOnOFFSystem& culling() {
        dw::World::ConstructionScope scope(m_world);
        auto& system = m_world.createObject("Culling").addComponent<ObjectOnOFFSystem>();
        system._MainCamera = m_camera;
        return system;
    }

    dw::World m_world;
    dw::CameraComponent* m_camera = nullptr;
};

TEST_F(CullingTest, AtStartAnimalsUpTo200UnitsAwayAreShownAndFartherOnesHidden) {
    // Exactly 200 still counts as near; a tenth of a unit more does not.
    dw::SceneObject& edge = animal("Edge", 200.0f);
    dw::SceneObject& beyond = animal("Beyond", 200.1f);
    auto& system = culling();
    m_world.step();
    EXPECT_TRUE(edge.activeSelf());
    EXPECT_FALSE(beyond.activeSelf());
    EXPECT_EQ(system.Objs.size(), 2u);
    // Holds the distance measured for Beyond, the animal created second.
    EXPECT_NEAR(system.distances, 200.1f, 1e-3f);
}

TEST_F(CullingTest, AnAnimalThatWandersOffIsHiddenOnlyAtTheNextMultipleOf600Frames) {
    dw::SceneObject& stag = animal("Stag", 150.0f);
    dw::SceneObject& wolf = animal("Wolf", 300.0f);
    culling();
    m_world.step();
    ASSERT_TRUE(stag.activeSelf());
    ASSERT_FALSE(wolf.activeSelf());

    // The two swap sides of the limit, so the next check has to hide one and show the other. The
    // wolf is inactive by now and must still be measured.
    stag.setPosition({200.1f, 0.0f, 0.0f});
    wolf.setPosition({10.0f, 0.0f, 0.0f});
    while (m_world.time().frameCount < 599) m_world.step();
    // Frame 599 is no multiple of 600, so both keep their old state; the single step below reaches
    // 600.
    EXPECT_TRUE(stag.activeSelf());
    EXPECT_FALSE(wolf.activeSelf());
    m_world.step();
    EXPECT_FALSE(stag.activeSelf());
    EXPECT_TRUE(wolf.activeSelf());
}

TEST_F(CullingTest, DestroyedAnimalsAreSkippedAndLaterOnesAreLeftAlone) {
    dw::SceneObject& rabbit = animal("Rabbit", 10.0f);
    culling();
    m_world.step();
    m_world.destroy(rabbit);
    // Created after the animals were gathered, so it stays visible at 500 units. The same check at
    // frame 600 also has to get past the destroyed rabbit.
    dw::SceneObject& late = animal("Late", 500.0f);
    while (m_world.time().frameCount < 600) m_world.step();
    EXPECT_TRUE(late.activeSelf());
    EXPECT_EQ(m_world.find("Rabbit"), nullptr);
}
