// Hits from the first-person kit reaching trees, palms and rocks: what each hit gives and costs.
#include "harvest_fixture.h"

#include "platform/physics/rigid_body.h"
#include "world/flicker_effect.h"

namespace {

// One row of the yield table: the hits to give in a fresh scene, then the totals expected after
// the last of them. Wood, coconut and stone are what the bag holds, the next four are wear and
// goal counters, and the flags tell which gain images are showing.
struct YieldCase {
    const char* kind;
    int weaponId;
    int hits;
    std::int32_t wood, coconut, stone;
    std::int32_t axeCount, pickAxeCount, treesFelled, rocksBroken;
    bool woodImage, coconutImage, stoneImage;
};

// Reads the counter of whichever cut component the target has. The -1 for a target with none keeps
// a missing component from passing as "no hits counted", which is 0.
std::int32_t hitcountOf(dw::SceneObject& target) {
    if (auto* tree = target.getComponent<TreeCut>()) return tree->hitcount;
    if (auto* palm = target.getComponent<CoconutCut>()) return palm->hitcount;
    if (auto* rock = target.getComponent<StoneCut>()) return rock->hitcount;
    return -1;
}

} // namespace

TEST_F(HarvestTest, EachHitGivesAndWearsByTargetKind) {
    constexpr int kAxe = weapon_id::kAxe;
    constexpr int kPick = weapon_id::kPickAxe;
    // A tree gives 2 wood a hit up to the fifth, so 5 hits make 10 and a sixth adds nothing. A
    // palm gives 2 wood and 4 coconuts for each of three hits, 6 and 12 in all. A rock gives 2
    // stones a hit from the third on, so 5 hits make 3 x 2 = 6. The tool wears once per target, on
    // the hit that fells or breaks it.
    const YieldCase cases[] = {
        // kind    weapon hits wood coco stone axe pick trees rocks  images: wood coco stone
        {"tree", kAxe, 1, 2, 0, 0, 0, 0, 0, 0, true, false, false},
        {"tree", kAxe, 4, 8, 0, 0, 0, 0, 0, 0, true, false, false},
        {"tree", kAxe, 5, 10, 0, 0, 1, 0, 1, 0, true, false, false},
        {"tree", kAxe, 6, 10, 0, 0, 1, 0, 1, 0, true, false, false},  // a felled tree gives no more
        {"palm", kAxe, 1, 2, 4, 0, 0, 0, 0, 0, true, false, false},
        {"palm", kAxe, 3, 6, 12, 0, 1, 0, 1, 0, true, true, false},
        {"palm", kAxe, 4, 6, 12, 0, 1, 0, 1, 0, true, true, false},   // the fourth hit yields nothing
        {"rock", kPick, 2, 0, 0, 0, 0, 0, 0, 0, false, false, false}, // the first two only chip it
        {"rock", kPick, 3, 0, 0, 2, 0, 1, 0, 1, false, false, true},
        {"rock", kPick, 5, 0, 0, 6, 0, 1, 0, 1, false, false, true},  // still there: still stones
    };
    for (const YieldCase& c : cases) {
        freshSlot();
        SCOPED_TRACE(std::string(c.kind) + " x" + std::to_string(c.hits));
        build();
        dw::SceneObject& target = place(c.kind);
        hits(target, c.hits, c.weaponId);
        EXPECT_EQ(hitcountOf(target), c.hits);
        EXPECT_EQ(carried("Wood"), c.wood);
        EXPECT_EQ(carried("Coconut"), c.coconut);
        EXPECT_EQ(carried("Stone"), c.stone);
        EXPECT_EQ(stored("AxeCount"), c.axeCount);
        EXPECT_EQ(stored("PickAxeCount"), c.pickAxeCount);
        // The static counters must agree with the stored ones, since both are updated by the same
        // use.
        EXPECT_EQ(GameController::countaxe, c.axeCount);
        EXPECT_EQ(GameController::pickaxecount, c.pickAxeCount);
        EXPECT_EQ(GameController::MissionCountTree, c.treesFelled);
        EXPECT_EQ(GameController::MissionCountStone, c.rocksBroken);
        // Each hit costs a tenth of the stamina even when it yields nothing: six hits on a tree
        // leave 0.4. No frame runs between the hits and this check.
        EXPECT_NEAR(walker->stamina(), 1.0f - 0.1f * static_cast<float>(c.hits), 1e-4f);
        EXPECT_EQ(gc->Wood_Animated->activeSelf(), c.woodImage);
        // The coconut image waits for the palm's third hit, although the first hit already puts
        // coconuts in the bag.
        EXPECT_EQ(gc->Cocnut_Animated->activeSelf(), c.coconutImage);
        EXPECT_EQ(gc->Stone_Animated->activeSelf(), c.stoneImage);
    }
}

TEST_F(HarvestTest, OnlyTheMatchingToolAndTargetHarvest) {
    struct Case {
        const char* kind;
        int weaponId;
    };
    // Real targets with the wrong weapon. The axe and the pick axe are swapped as well, so being a
    // harvesting tool is not enough.
    const Case cases[] = {
        {"rock", weapon_id::kAxe},     {"tree", weapon_id::kPickAxe}, {"palm", weapon_id::kPickAxe},
        {"tree", weapon_id::kKnife},   {"tree", weapon_id::kHands},   {"rock", weapon_id::kBow},
        {"palm", weapon_id::kKnife},   {"rock", weapon_id::kHands},
    };
    for (const Case& c : cases) {
        freshSlot();
        SCOPED_TRACE(std::string(c.kind) + " with weapon " + std::to_string(c.weaponId));
        build();
        dw::SceneObject& target = place(c.kind);
        // Five hits would fell or break any of the three kinds with the right tool, so a zero
        // below cannot come from too few hits.
        hits(target, 5, c.weaponId);
        EXPECT_EQ(hitcountOf(target), 0);
        EXPECT_EQ(carried("Wood") + carried("Coconut") + carried("Stone"), 0);
        EXPECT_FLOAT_EQ(walker->stamina(), 1.0f) << "a hit that harvests nothing costs no stamina";
        EXPECT_EQ(stored("AxeCount") + stored("PickAxeCount"), 0);
    }
}

TEST_F(HarvestTest, TagAndComponentMustBothMatch) {
    build();
    dw::SceneObject& bareWood = world().createObject("Log");  // tagged like a tree, no TreeCut
    bareWood.setTag("Wood");
    hit(bareWood);
    dw::SceneObject& retagged = place("tree");
    // The TreeCut is still there, but without its tag the axe must not reach it.
    retagged.setTag("Untagged");
    hit(retagged);
    dw::SceneObject& treeAsStone = place("tree");  // "Stone" + pick axe looks for a StoneCut
    treeAsStone.setTag("Stone");
    hit(treeAsStone, weapon_id::kPickAxe);
    EXPECT_EQ(retagged.getComponent<TreeCut>()->hitcount, 0);
    EXPECT_EQ(treeAsStone.getComponent<TreeCut>()->hitcount, 0);
    EXPECT_EQ(carried("Wood"), 0);
}

TEST_F(HarvestTest, WithoutStaminaTreesRefuseButPalmsAndRocksStillCount) {
    struct Case {
        const char* kind;
        int weaponId;
        int hits;
        std::int32_t counted, wood, coconut, stone;
    };
    // Only the tree asks for stamina before it counts a hit. The palm still gives its 2 wood and 4
    // coconuts for one hit, and the rock its 2 stones on the third.
    const Case cases[] = {
        {"tree", weapon_id::kAxe, 5, 0, 0, 0, 0},
        {"palm", weapon_id::kAxe, 1, 1, 2, 4, 0},
        {"rock", weapon_id::kPickAxe, 3, 3, 0, 0, 2},
    };
    for (const Case& c : cases) {
        freshSlot();
        SCOPED_TRACE(c.kind);
        build();
        // Stamina starts full at 1.0, so this takes all of it. The hits that follow must leave it
        // at 0 and not push it below.
        walker->reduceStamina(1.0f);
        ASSERT_FALSE(walker->hasStamina());
        dw::SceneObject& target = place(c.kind);
        hits(target, c.hits, c.weaponId);
        EXPECT_EQ(hitcountOf(target), c.counted);
        EXPECT_EQ(carried("Wood"), c.wood);
        EXPECT_EQ(carried("Coconut"), c.coconut);
        EXPECT_EQ(carried("Stone"), c.stone);
        EXPECT_FLOAT_EQ(walker->stamina(), 0.0f);
    }
}

TEST_F(HarvestTest, FullBagLosesTheResourcesButTheHitsStillCountAndWear) {
    struct Case {
        const char* kind;
        int weaponId;
        int hits;
        const char* counter;
    };
    const Case cases[] = {{"tree", weapon_id::kAxe, 5, "AxeCount"},
                          {"palm", weapon_id::kAxe, 3, "AxeCount"},
                          {"rock", weapon_id::kPickAxe, 3, "PickAxeCount"}};
    for (const Case& c : cases) {
        freshSlot();
        SCOPED_TRACE(c.kind);
        // A bag of one slot, taken by an apple, has no room for a stack of another kind, so every
        // add is refused.
        build(1, 1);
        put(0, "Apple", 1);
        dw::SceneObject& target = place(c.kind);
        hits(target, c.hits, c.weaponId);
        EXPECT_EQ(hitcountOf(target), c.hits);
        EXPECT_EQ(carried("Wood") + carried("Coconut") + carried("Stone"), 0);
        EXPECT_EQ(carried("Apple"), 1);
        // The tool wears although nothing was gained, and the player is told through the
        // notification dialog.
        EXPECT_EQ(stored(c.counter), 1);
        EXPECT_TRUE(gc->ItemCraftNotificationdlg->activeSelf());
        EXPECT_EQ(gc->NotifcationTitleText->text(), "ALERT");
        EXPECT_EQ(gc->NotifcationText->text(), "InventoryFull....!");
    }
}

// Goes through attack() instead of the fixture's hit(), so the swing itself has to find the tree
// in front of the player and report the hit.
TEST_F(HarvestTest, FiveSwingsOfTheAxeFellATree) {
    build();
    dw::SceneObject& tree = place("tree");
    for (int swing = 1; swing <= 5; ++swing) {
        ASSERT_TRUE(attack->attack()) << "swing " << swing;
        // Long enough for the swing to land its hit and for the next attack() to be accepted.
        run(0.9f);
        EXPECT_EQ(tree.getComponent<TreeCut>()->hitcount, swing);
        EXPECT_EQ(tree.getComponent<dw::RigidBody>() != nullptr, swing == 5) << "swing " << swing;
    }
    EXPECT_EQ(carried("Wood"), 10);
    EXPECT_EQ(stored("AxeCount"), 1);
    // One use out of five is spent: 1 - 1/5 = 0.8.
    EXPECT_NEAR(gc->Axe_Fill->fillAmount(), 0.8f, 1e-5f);
    EXPECT_EQ(GameController::MissionCountTree, 1);
    EXPECT_TRUE(tree.getComponent<FlickerEffect>());
    // The wood went into the saved bag as well.
    EXPECT_NE(SlotKeys::getString("DataInventory").find("Wood"), std::string::npos);

    run(8.0f);
    EXPECT_FALSE(tree.activeSelf()) << "flickered away";
    ASSERT_TRUE(attack->attack());
    run(0.9f);
    EXPECT_EQ(tree.getComponent<TreeCut>()->hitcount, 5) << "a hidden tree is out of reach";
    EXPECT_EQ(carried("Wood"), 10);
}

TEST_F(HarvestTest, TheListenerFindsTheAttackAnywhereAndStopsWhenDisabled) {
    build();
    // The player's own listener is switched off first; otherwise a counted hit would not show
    // which listener took it.
    player->getComponent<HarvestHits>()->setEnabled(false);
    dw::SceneObject& tree = place("tree");
    hit(tree);
    EXPECT_EQ(tree.getComponent<TreeCut>()->hitcount, 0) << "no listener, no harvest";

    // Added later, on an object of its own, outside any construction scope.
    dw::SceneObject& elsewhere = world().createObject("HarvestRules");
    HarvestHits& listener = elsewhere.addComponent<HarvestHits>();
    // The step gives the new listener its start, after which it must hold the player's attack
    // although it sits on an unrelated object.
    world().step();
    EXPECT_EQ(listener.attack.get(), attack);
    hit(tree);
    EXPECT_EQ(tree.getComponent<TreeCut>()->hitcount, 1);
    // Deactivating the whole object must stop the listener just as disabling the component did
    // above.
    elsewhere.setActive(false);
    hit(tree);
    EXPECT_EQ(tree.getComponent<TreeCut>()->hitcount, 1);
}
