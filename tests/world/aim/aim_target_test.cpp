/*
 * Checks which enemy the rig picks and what happens to that choice when none is left in range. The
 * list of enemies is taken up by the first step, so each test places its enemies before stepping
 * and reads closestEnemy afterwards.
 */
#include "aim_fixture.h"

TEST_F(AimTest, TheNearestEnemyIsChosenAndATieKeepsTheOneFoundFirst) {
    // Ahead and Aside are both 10 units away, so distance cannot decide between them.
    dw::SceneObject& ahead = enemy("Ahead", {0.0f, 0.0f, 10.0f});
    enemy("Aside", {10.0f, 0.0f, 0.0f});
    enemy("Far", {0.0f, 0.0f, 20.0f});
    m_world.step();

    EXPECT_EQ(rig->enemiesList.size(), 3u);
    EXPECT_EQ(rig->closestEnemy.get(), &ahead);
    EXPECT_EQ(headLook->enemy.get(), &ahead);
    EXPECT_EQ(armLook->enemy.get(), &ahead);
    EXPECT_EQ(rig->lookAtEnemies.size(), 2u);
}

TEST_F(AimTest, WithNobodyInRangeThePreviousTargetStaysChosen) {
    dw::SceneObject& wolf = enemy("Wolf", {0.0f, 0.0f, 10.0f});
    m_world.step();
    wolf.setPosition({0.0f, 0.0f, 5000.0f});
    m_world.step();
    EXPECT_EQ(rig->closestEnemy.get(), &wolf);
}

TEST_F(AimTest, WithNoTargetEverChosenEveryPartReturnsToRest) {
    // At 1500 units the wolf is out of range from the first frame, so there is no earlier choice
    // to hold on to.
    enemy("Wolf", {0.0f, 0.0f, 1500.0f});
    head->setLocalRotation(glm::angleAxis(glm::radians(40.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    steps(30);  // 200 degrees a second covers the 90 degrees of the arm in 27 frames
    EXPECT_EQ(rig->closestEnemy.get(), nullptr);
    EXPECT_LT(degreesBetween(head->localRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 0.01f);
    EXPECT_LT(degreesBetween(arm->localRotation(), armLowered()), 0.01f);
}

TEST_F(AimTest, AnEnemyDestroyedOtherThanByAShotIsPassedOver) {
    dw::SceneObject& near = enemy("Near", {0.0f, 0.0f, 5.0f});
    dw::SceneObject& far = enemy("Far", {0.0f, 0.0f, 30.0f});
    m_world.step();
    m_world.destroy(near);
    // The destroyed object goes during the first step, so the second surely chooses without it.
    steps(2);
    EXPECT_EQ(rig->closestEnemy.get(), &far);
    EXPECT_EQ(rig->enemiesList.size(), 2u);  // only a shot takes an enemy off the list
}

TEST_F(AimTest, EnemiesThatAppearAfterTheStartAreNotTracked) {
    dw::SceneObject& first = enemy("First", {0.0f, 0.0f, 50.0f});
    m_world.step();
    enemy("Late", {0.0f, 0.0f, 2.0f});
    m_world.step();
    EXPECT_EQ(rig->closestEnemy.get(), &first);
    EXPECT_EQ(rig->enemiesList.size(), 1u);
}
