// Felled trees and broken rocks: the story goals they complete, and how they leave the scene.
#include "harvest_fixture.h"

#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"
#include "world/flicker_effect.h"

TEST_F(HarvestTest, TreeAndRockGoalsCompleteOnTheCountThatReachesThem) {
    struct Case {
        std::int32_t mission;
        const char* kind;
        std::int32_t doneBefore;  // trees felled or rocks broken earlier in this scene visit
        bool completes;
    };
    // A goal completes only when the count lands exactly on its number. Mission 5 wants 3 trees: 2
    // before plus this one completes it, 1 before gives 2 and falls short, 3 before gives 4 and is
    // past it. Missions 8, 6 and 10 work alike with 5 trees, 3 rocks and 10 rocks. A palm counts
    // as a tree.
    const Case cases[] = {
        {5, "tree", 2, true},  {5, "tree", 1, false}, {5, "palm", 2, true},   {5, "tree", 3, false},
        {8, "tree", 4, true},  {8, "tree", 2, false}, {4, "tree", 2, false},  {6, "tree", 2, false},
        {6, "rock", 2, true},  {6, "rock", 3, false}, {10, "rock", 9, true},  {10, "rock", 2, false},
        {5, "rock", 2, false}, {8, "rock", 4, false},
    };
    for (const Case& c : cases) {
        // Must come before the Mission key is set, because it writes mission 4 itself.
        freshSlot();
        SCOPED_TRACE("mission " + std::to_string(c.mission) + ", " + c.kind + " after " +
                     std::to_string(c.doneBefore));
        SlotKeys::setInt("Mission", c.mission);
        build();
        const bool rock = std::string_view(c.kind) == "rock";
        (rock ? GameController::MissionCountStone : GameController::MissionCountTree) = c.doneBefore;
        dw::SceneObject& target = place(c.kind);
        // Five axe hits fell a tree; three hits are enough for a palm or a rock. The last of them
        // raises the count to doneBefore + 1.
        hits(target, std::string_view(c.kind) == "tree" ? 5 : 3, rock ? weapon_id::kPickAxe : weapon_id::kAxe);
        if (rock) {
            run(0.65f);
            EXPECT_EQ(stored("Mission"), c.mission) << "a rock's goal waits 0.7 s";
            run(0.1f);
        }
        EXPECT_EQ(stored("Mission"), c.completes ? c.mission + 1 : c.mission);
        EXPECT_EQ(gc->TaskDoneDlg->activeSelf(), c.completes);
    }
}

// The third tree falls during mission 4, which has no tree goal, so nothing completes. Once the
// mission is 5, one more hit on the same felled tree finds the count still at 3 and completes the
// goal, without counting the tree or wearing the axe again.
TEST_F(HarvestTest, HitsOnAFelledTreeTestTheTreeGoalsAgain) {
    build();
    GameController::MissionCountTree = 2;
    dw::SceneObject& tree = place("tree");
    hits(tree, 5);
    ASSERT_EQ(GameController::MissionCountTree, 3);
    ASSERT_EQ(stored("Mission"), 4);
    SlotKeys::setInt("Mission", 5);
    hit(tree);
    EXPECT_EQ(stored("Mission"), 6);
    EXPECT_EQ(GameController::MissionCountTree, 3) << "the tree counts once";
    EXPECT_EQ(stored("AxeCount"), 1);
}

TEST_F(HarvestTest, FelledTreesToppleFlickerAndVanish) {
    struct Case {
        const char* kind;
        int hits;
    };
    for (const Case& c : {Case{"tree", 5}, Case{"palm", 3}}) {
        freshSlot();
        SCOPED_TRACE(c.kind);
        build();
        dw::SceneObject& tree = place(c.kind);
        {
            dw::World::ConstructionScope scope(world());
            auto& trunk = tree.addComponent<dw::CapsuleCollider>();
            trunk.setHeight(4.0f);
        }
        // One hit short of felling, the tree must still be without a body; the next hit adds the
        // body and the flicker together.
        hits(tree, c.hits - 1);
        EXPECT_FALSE(tree.getComponent<dw::RigidBody>());
        hit(tree);
        dw::RigidBody* body = tree.getComponent<dw::RigidBody>();
        ASSERT_TRUE(body);
        EXPECT_EQ(body->freezeRotation(), glm::bvec3(false, true, false)) << "it falls, it does not spin";
        ASSERT_TRUE(tree.getComponent<FlickerEffect>());
        // A further hit on the falling tree must not add a second body or a second flicker.
        hit(tree);
        EXPECT_EQ(tree.getComponents<dw::RigidBody>().size(), 1u);
        EXPECT_EQ(tree.getComponents<FlickerEffect>().size(), 1u);
        run(0.1f);
        EXPECT_GT(glm::dot(body->velocity(), tree.forward()), 0.0f) << "pushed over forwards";
        // With the 0.1 s above this makes 7.8 s since the felling, when the tree is still shown;
        // 0.4 s later, at 8.2 s, it must be hidden.
        run(7.7f);
        EXPECT_TRUE(tree.activeSelf());
        run(0.4f);
        EXPECT_FALSE(tree.activeSelf());
    }
}

TEST_F(HarvestTest, ABrokenRockKeepsGivingStonesUntilItIsHidden) {
    SlotKeys::setInt("Mission", 6);
    build();
    draw(weapon_id::kPickAxe);
    dw::SceneObject& rock = place("rock");
    hits(rock, 3, weapon_id::kPickAxe);
    // The third hit breaks the rock at 0 s. The hits at 0.4 s and 0.75 s still find it active, so
    // three hits give 2 stones each, 6 in all. By 0.85 s it is hidden, and a hit then changes
    // neither the stones nor hitcount.
    run(0.4f);
    hit(rock, weapon_id::kPickAxe);
    run(0.35f);
    ASSERT_TRUE(rock.activeSelf());
    hit(rock, weapon_id::kPickAxe);
    EXPECT_EQ(carried("Stone"), 6);
    EXPECT_EQ(stored("PickAxeCount"), 1) << "one rock, one use";
    run(0.1f);
    EXPECT_FALSE(rock.activeSelf());
    hit(rock, weapon_id::kPickAxe);
    EXPECT_EQ(carried("Stone"), 6) << "a hidden rock gives nothing";
    EXPECT_EQ(rock.getComponent<StoneCut>()->hitcount, 5);
}

TEST_F(HarvestTest, TheHintRockTakesItsMinimapMarkerAway) {
    build();
    // Both rocks are hit alike and each has a marker, so the object name "Hint" is what makes the
    // difference. They share one position, which does not matter because hits() names its target
    // directly.
    dw::SceneObject& hint = place("rock", "Hint");
    dw::SceneObject& other = place("rock", "Rock");
    dw::SceneObject& hintMarker = world().createObject("HintMarker");
    dw::SceneObject& otherMarker = world().createObject("RockMarker");
    hint.getComponent<StoneCut>()->minimapMarker = &hintMarker;
    other.getComponent<StoneCut>()->minimapMarker = &otherMarker;
    hits(hint, 3, weapon_id::kPickAxe);
    hits(other, 3, weapon_id::kPickAxe);
    run(0.65f);
    EXPECT_TRUE(hintMarker.activeSelf());
    run(0.1f);
    EXPECT_FALSE(hintMarker.activeSelf());
    EXPECT_TRUE(otherMarker.activeSelf());
}

TEST_F(HarvestTest, PalmAnimationsHideTheirImages) {
    build();
    dw::SceneObject& palm = place("palm");
    hits(palm, 3);
    ASSERT_TRUE(gc->Wood_Animated->activeSelf());
    ASSERT_TRUE(gc->Cocnut_Animated->activeSelf());
    auto* cut = palm.getComponent<CoconutCut>();
    // Wood() and Coconut() are called directly here, and each must hide its own image and leave
    // the other as it is.
    cut->Wood();
    EXPECT_FALSE(gc->Wood_Animated->activeSelf());
    EXPECT_TRUE(gc->Cocnut_Animated->activeSelf());
    cut->Coconut();
    EXPECT_FALSE(gc->Cocnut_Animated->activeSelf());
}
