/*
 * Checks how the head and arm turn to the chosen enemy and when a shot is allowed. Each step turns
 * the parts and sets the arm's own canShootRight, while the static LookAtEnemy::canShoot follows
 * it one frame later. Shoot acts only when that shared flag is set and an enemy is chosen, so
 * tests that expect a hit step twice first.
 */
#include "aim_fixture.h"

#include <glm/geometric.hpp>

TEST_F(AimTest, APartTurnsTowardsTheEnemyAtMostLookSpeedAFrame) {
    struct Case {
        bool canLean;
        glm::vec3 expectedForward;
    };
    // The target is about (5, 5, 8.66). Upright drops the height and gives a forward of about
    // (0.5, 0, 0.866), leaning keeps it and gives about (0.447, 0.447, 0.775).
    const glm::vec3 target = around(30.0f, 10.0f, 5.0f);
    const glm::vec3 flat = glm::normalize(glm::vec3(target.x, 0.0f, target.z));
    for (const Case& c : {Case{false, flat}, Case{true, glm::normalize(target)}}) {
        SCOPED_TRACE(c.canLean ? "leaning" : "upright");
        // Called by hand to give each case a new hero and rig in the same world. The wolves of
        // both cases stand at the same point, so the expected direction does not depend on which
        // one is chosen.
        SetUp();
        headLook->canLean = c.canLean;
        enemy("Wolf", target);
        m_world.step();
        // One frame of 1/60 s at 200 degrees a second.
        EXPECT_NEAR(degreesBetween(head->rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 200.0f / 60.0f, 0.01f);
        steps(30);
        const glm::vec3 facing = head->forward();
        EXPECT_NEAR(facing.x, c.expectedForward.x, 1e-3f);
        EXPECT_NEAR(facing.y, c.expectedForward.y, 1e-3f);
        EXPECT_NEAR(facing.z, c.expectedForward.z, 1e-3f);
        EXPECT_LT(degreesBetween(headLook->lookAt, headLook->targetRotation), 0.01f);
    }
}

TEST_F(AimTest, AnArmIsOnTargetFromItsFirstTrackingFrameAndMayShootFromTheNext) {
    dw::SceneObject& wolf = enemy("Wolf", around(10.0f));
    m_world.step();
    EXPECT_TRUE(armLook->canShootRight);
    EXPECT_FALSE(armLook->canShootLeft);
    EXPECT_FALSE(LookAtEnemy::canShoot);
    // Still turning: 10 degrees take three frames.
    EXPECT_GT(degreesBetween(arm->rotation(), armLook->targetRotation), 1.0f);
    // Asked for before the shared flag is set, this shot is dropped and not kept for the next
    // frame.
    rig->Shoot();
    m_world.step();
    EXPECT_FALSE(wolf.isDestroyPending());
    EXPECT_EQ(rig->enemiesList.size(), 1u);

    EXPECT_TRUE(LookAtEnemy::canShoot);
    rig->Shoot();
    EXPECT_TRUE(rig->enemiesList.empty());
    m_world.step();
    EXPECT_EQ(rig->closestEnemy.get(), nullptr);  // destroyed at the end of the frame
}

TEST_F(AimTest, BeyondTheTrackingConeThePoseHoldsAndBeyondTheWiderConeTheArmLowers) {
    dw::SceneObject& wolf = enemy("Wolf", around(0.0f));
    steps(3);
    ASSERT_TRUE(LookAtEnemy::canShoot);
    const glm::quat aimed = arm->rotation();

    // 60 degrees lies between the two cones: the arm stops following but keeps both its pose and
    // its permission.
    wolf.setPosition(around(60.0f));
    steps(5);
    EXPECT_LT(degreesBetween(arm->rotation(), aimed), 1e-3f);
    EXPECT_TRUE(armLook->canShootRight);
    EXPECT_TRUE(LookAtEnemy::canShoot);

    wolf.setPosition(around(100.0f));
    m_world.step();
    EXPECT_FALSE(armLook->canShootRight);
    EXPECT_GT(degreesBetween(arm->rotation(), aimed), 1.0f);
    EXPECT_TRUE(LookAtEnemy::canShoot);  // the arm's flag counts from the next frame
    m_world.step();
    EXPECT_FALSE(LookAtEnemy::canShoot);
    rig->Shoot();
    EXPECT_EQ(rig->enemiesList.size(), 1u);
}

TEST_F(AimTest, TheLeftControlKeyShootsTheChosenEnemy) {
    enemy("Wolf", around(5.0f));
    // The second step sets the shared flag, without which the key would do nothing.
    steps(2);
    dw::InputState::of(m_world).keyDown("LeftControl");
    m_world.step();
    EXPECT_TRUE(rig->enemiesList.empty());
    EXPECT_EQ(rig->closestEnemy.get(), nullptr);
    EXPECT_EQ(m_world.find("Wolf"), nullptr);
}

TEST_F(AimTest, AShotWithoutPermissionOrWithoutATargetDoesNothing) {
    dw::SceneObject& wolf = enemy("Wolf", around(5.0f));
    m_world.step();
    // First a target without permission, then permission without a target. A step in between would
    // choose the wolf again.
    LookAtEnemy::canShoot = false;
    rig->Shoot();
    rig->closestEnemy.reset();
    LookAtEnemy::canShoot = true;
    rig->Shoot();
    EXPECT_EQ(rig->enemiesList.size(), 1u);
    EXPECT_FALSE(wolf.isDestroyPending());
}

TEST_F(AimTest, AnEnemyWithoutItsBodySetDiesWithItsOwnObject) {
    dw::SceneObject* crab = nullptr;
    {
        dw::World::ConstructionScope scope(m_world);
        crab = &m_world.createObject("Crab");
        crab->addComponent<Enemy>();
    }
    crab->getComponent<Enemy>()->Die();
    EXPECT_TRUE(crab->isDestroyPending());
}
