// The axe and the pick axe wearing down with each felling and rock, and breaking at their limit.
#include "harvest_fixture.h"

namespace {

// One tool worn by one target. The two keys name the stored use counter and the stored ownership
// flag of that tool.
struct WearCase {
    const char* kind;
    int weaponId;
    int hits;             // hits that fell the tree or break the rock
    const char* countKey;
    const char* haveKey;
    std::int32_t before;  // stored uses at the scene start
};

} // namespace

TEST_F(HarvestTest, EveryUseIsStoredAtOnceAndLowersTheGauge) {
    const WearCase cases[] = {
        {"tree", weapon_id::kAxe, 5, "AxeCount", "AxeHave", 0},
        {"palm", weapon_id::kAxe, 3, "AxeCount", "AxeHave", 2},
        {"rock", weapon_id::kPickAxe, 3, "PickAxeCount", "PickAxeHave", 2},
    };
    for (const WearCase& c : cases) {
        freshSlot();
        SCOPED_TRACE(c.kind);
        // Has to be stored before build(), because the controller's start loads the wear counters
        // from the slot.
        SlotKeys::setInt(c.countKey, c.before);
        build();
        draw(c.weaponId);
        dw::Image* gauge = c.weaponId == weapon_id::kAxe ? gc->Axe_Fill.get() : gc->PickAxe_Fill.get();
        // The gauge shows the share of five uses that is left. With 2 uses stored it starts at 3/5
        // = 0.6, and the use below brings it to 0.4.
        const float full = c.before == 0 ? 1.0f : static_cast<float>(5 - c.before) / 5.0f;
        ASSERT_NEAR(gauge->fillAmount(), full, 1e-5f) << "the controller's start sets the gauge";
        dw::SceneObject& target = place(c.kind);
        hits(target, c.hits, c.weaponId);
        EXPECT_EQ(stored(c.countKey), c.before + 1) << "stored before any frame ends";
        EXPECT_NEAR(gauge->fillAmount(), full - 0.2f, 1e-5f);
        EXPECT_EQ(SlotKeys::getString(c.haveKey), "Yes");
        run(0.5f);
        EXPECT_EQ(switcher->activeWeaponId(), c.weaponId) << "a tool below its limit stays in hand";
    }
}

TEST_F(HarvestTest, TheFifthUseBreaksTheTool) {
    // Four uses are already stored, so felling or breaking one target is the fifth. It must clear
    // the ownership key, reset both counters to 0 and take the weapon from the switcher.
    const WearCase cases[] = {
        {"tree", weapon_id::kAxe, 5, "AxeCount", "AxeHave", 4},
        {"palm", weapon_id::kAxe, 3, "AxeCount", "AxeHave", 4},
        {"rock", weapon_id::kPickAxe, 3, "PickAxeCount", "PickAxeHave", 4},
    };
    for (const WearCase& c : cases) {
        freshSlot();
        SCOPED_TRACE(c.kind);
        SlotKeys::setInt(c.countKey, c.before);
        build();
        draw(c.weaponId);
        dw::SceneObject& target = place(c.kind);
        hits(target, c.hits, c.weaponId);
        EXPECT_EQ(SlotKeys::getString(c.haveKey), "No");
        EXPECT_EQ(stored(c.countKey), 0);
        EXPECT_EQ(GameController::countaxe + GameController::pickaxecount, 0);
        EXPECT_FALSE(switcher->weapon(c.weaponId)->owned);
        // Falling back to the hands is an ordinary weapon switch and takes switchTime to finish.
        run(switcher->switchTime + 0.1f);
        EXPECT_EQ(switcher->activeWeaponId(), weapon_id::kHands);
    }
}

TEST_F(HarvestTest, ABrokenAxeLeavesTheNextTreeStanding) {
    SlotKeys::setInt("AxeCount", 4);
    build();
    dw::SceneObject& first = place("tree", "First");
    for (int swing = 0; swing < 5; ++swing) {
        ASSERT_TRUE(attack->attack());
        run(0.9f);
    }
    ASSERT_EQ(SlotKeys::getString("AxeHave"), "No");
    // Both trees are placed at the same spot, so the first is hidden to leave the second as the
    // one in reach.
    first.setActive(false);
    dw::SceneObject& second = place("tree", "Second");
    // The result is not asserted: what matters is that the second tree counts no hit and the wood
    // stays at the first tree's 5 x 2 = 10.
    attack->attack();
    run(0.9f);
    EXPECT_EQ(second.getComponent<TreeCut>()->hitcount, 0) << "bare hands do not fell trees";
    EXPECT_EQ(carried("Wood"), 10);
}
