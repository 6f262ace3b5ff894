#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "platform/kits/fps/attack_key.h"
#include "platform/ui/input_state.h"

namespace dw::fps::test {
namespace {

class AttackKeyTest : public CombatTest {};

TEST_F(AttackKeyTest, EachOfItsKeysSwingsTheToolInHandOncePerPress) {
    std::vector<HitReport> hits;
    attack->hitReported.subscribe([&hits](const HitReport& r) { hits.push_back(r); });
    player->addComponent<AttackKey>();
    target("Tree", "Wood", {0.0f, 1.6f, 1.5f});
    draw(weapon_id::kAxe);
    InputState& input = InputState::of(world);

    for (const char* key : {"Mouse0", "E"}) {
        input.keyDown(key);
        run(0.1f);
        EXPECT_TRUE(attack->isSwinging()) << key;
        run(1.5f);  // held: no second swing
        input.keyUp(key);
        run(0.1f);
    }
    EXPECT_EQ(hits.size(), 2u);
    input.keyDown("Q");
    run(0.1f);
    EXPECT_FALSE(attack->isSwinging()) << "other keys do nothing";
}

} // namespace
} // namespace dw::fps::test
