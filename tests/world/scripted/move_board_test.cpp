/*
 * Drives a board that slides 60 units along the world's z axis in five seconds while KeyHit is
 * set. The first step of each test lets the mover fix its end point, and the key is set after
 * that. Time is then advanced in whole frames and the board's position compared.
 */
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "world/scripted/move_board.h"

#include <gtest/gtest.h>

class MoveBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        dw::World::ConstructionScope scope(m_world);
        board = &m_world.createObject("Board");
        board->setPosition({3.0f, 1.0f, -4.0f});
        // Turned, to show that the slide follows the world's forward axis, not the board's.
        board->setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        mover = &m_world.createObject("Lever").addComponent<MoveBoard>();
        mover->Board = board;
    }
    void seconds(float s) {
        // Adding a half before the cast rounds to the nearest frame: 2.5 s gives 150.5, cut to 150
        // frames.
        const int frames = static_cast<int>(s * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) m_world.step();
    }
    void expectAt(float z) const {
        EXPECT_NEAR(board->position().x, 3.0f, 1e-4f);
        EXPECT_NEAR(board->position().y, 1.0f, 1e-4f);
        EXPECT_NEAR(board->position().z, z, 1e-2f);
    }

    dw::World m_world;
    dw::SceneObject* board = nullptr;
    MoveBoard* mover = nullptr;
};

TEST_F(MoveBoardTest, TheBoardSlidesAtConstantSpeedAndStopsAtTheEnd) {
    m_world.step();
    // The start at z = -4 plus the 60-unit slide.
    EXPECT_EQ(mover->endpos, glm::vec3(3.0f, 1.0f, 56.0f));
    seconds(1.0f);
    expectAt(-4.0f);  // nothing happens until the key is hit

    mover->KeyHit = true;
    seconds(2.5f);
    expectAt(26.0f);  // half of the 60-unit slide
    seconds(2.5f);
    expectAt(56.0f);
    seconds(1.0f);
    expectAt(56.0f);
    // The slide's clock stops at five seconds, although six have passed with the key set.
    EXPECT_FLOAT_EQ(mover->currentLerptime, 5.0f);
}

TEST_F(MoveBoardTest, ClearingTheKeyFreezesTheBoardAndSettingItAgainContinues) {
    m_world.step();
    mover->KeyHit = true;
    seconds(1.0f);
    // The speed is 60 / 5 = 12 units a second, so one second leads from -4 to 8. The pause adds
    // nothing, and the next second ends at 20.
    expectAt(8.0f);
    mover->KeyHit = false;
    seconds(2.0f);
    expectAt(8.0f);
    mover->KeyHit = true;
    seconds(1.0f);
    expectAt(20.0f);
}
