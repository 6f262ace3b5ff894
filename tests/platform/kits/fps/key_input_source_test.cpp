/*
 * Presses named keys in the world's InputState and checks how a Walker fed by KeyInputSource
 * moves. The phases share one body and a key counts as held until its keyUp, so each phase
 * releases its keys before the next begins.
 */
#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/kits/fps/key_input_source.h"
#include "platform/kits/fps/walker.h"
#include "platform/ui/input_state.h"

namespace dw::fps::test {
namespace {

class KeyInputSourceTest : public KitTest {};

TEST_F(KeyInputSourceTest, KeysDriveTheWalker) {
    SceneObject& body = world.createObject("Player");
    Walker& walker = body.addComponent<Walker>();
    walker.useInput<KeyInputSource>(world);
    InputState& input = InputState::of(world);
    run(0.5f);

    input.keyDown("W");
    input.keyDown("LeftShift");
    run(1.0f);
    EXPECT_TRUE(walker.isSprinting());
    EXPECT_NEAR(body.position().z, walker.sprintSpeed, 0.2f);

    input.keyUp("W");
    input.keyUp("LeftShift");
    input.keyDown("A");
    run(1.0f);
    EXPECT_NEAR(body.position().x, -walker.walkSpeed, 0.2f);

    input.keyUp("A");
    input.keyDown("Space");
    run(0.2f);
    EXPECT_FALSE(walker.isGrounded());
    run(1.5f);
    EXPECT_TRUE(walker.isGrounded());
    // Space is still down after the landing, so this extra half second would reveal a second jump.
    run(0.5f);
    EXPECT_TRUE(walker.isGrounded()) << "a held key is one jump, not a stream";
    input.keyUp("Space");
}

} // namespace
} // namespace dw::fps::test
