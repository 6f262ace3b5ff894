/*
 * Presses keys in the world's InputState and watches PlayerAttack to see which of them start
 * swings. Hits are collected through a subscription made before the first press, and their number
 * is compared across the held and released phases.
 */
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "platform/kits/fps/attack_key.h"
#include "platform/ui/input_state.h"

namespace dw::fps::test {
namespace {

class AttackKeyTest : public CombatTest {};

// Holding the button chops on, one swing after another as the weapon allows.
TEST_F(AttackKeyTest, ItsKeySwingsTheToolInHandForAsLongAsItIsHeld) {
    std::vector<HitReport> hits;
    attack->hitReported.subscribe([&hits](const HitReport& r) { hits.push_back(r); });
    player->addComponent<AttackKey>();
    target("Tree", "Wood", {0.0f, 1.6f, 1.5f});
    draw(weapon_id::kAxe);
    InputState& input = InputState::of(world);

    input.keyDown("Mouse0");
    run(0.1f);
    EXPECT_TRUE(attack->isSwinging());
    run(3.0f);
    input.keyUp("Mouse0");
    const std::size_t held = hits.size();
    EXPECT_GE(held, 2u) << "held: the swings go on";
    run(3.0f);
    // A swing begun before the release still lands after it, so one more hit than at the release
    // is allowed.
    EXPECT_LE(hits.size(), held + 1) << "let go: at most the swing under way lands";
    const std::size_t after = hits.size();
    for (const char* other : {"E", "Q"}) {
        input.keyDown(other);
        run(1.0f);
        input.keyUp(other);
        EXPECT_FALSE(attack->isSwinging()) << other << " does nothing: E picks things up";
    }
    EXPECT_EQ(hits.size(), after);
}

} // namespace
} // namespace dw::fps::test
