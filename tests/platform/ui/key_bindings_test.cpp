// What the player presses becomes the game's keys through the bindings: unbound keys as
// themselves, a rebound action from its new key only, pad buttons only where bound.
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/input_state.h"
#include "platform/ui/key_bindings.h"

namespace dw {
namespace {

// Four actions, each starting on its usual key. Forward has no pad button, and Pause is the one
// entry with the last flag set, which goes with its key being fixed in the test below.
KeyBindings standard() {
    return KeyBindings({
        {"Forward", "Walk forward", "W", "W", "", false},
        {"Jump", "Jump", "Space", "Space", "a", false},
        {"Use", "Pick up", "E", "E", "x", false},
        {"Pause", "Pause", "Escape", "Escape", "start", true},
    });
}

TEST(KeyBindingsTest, KeysAndButtonsPressTheGameKeysTheyAreBoundTo) {
    KeyBindings bindings = standard();
    ASSERT_TRUE(bindings.setKey("Forward", "Z"));
    // E already belongs to Use, and the change is accepted all the same. Sharing a key is reported
    // by keyConflicts() instead of being refused.
    ASSERT_TRUE(bindings.setKey("Jump", "E"));
    const struct {
        const char* key;
        std::vector<std::string> gameKeys;
    } cases[] = {
        {"Z", {"W"}},           // the new key walks
        {"w", {}},              // the old one walks no more
        {"E", {"Space", "E"}},  // a key shared by two actions presses both
        {"Space", {}},          // Jump moved away from it
        {"Up", {"Up"}},         // a key no action names is itself
        {"Escape", {"Escape"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(bindings.gameKeysForKey(c.key), c.gameKeys);
    }
    // The binding is written as a small "a", so names are matched whatever their case.
    EXPECT_EQ(bindings.gameKeysForPad("A"), std::vector<std::string>{"Space"});
    EXPECT_EQ(bindings.gameKeysForPad("rightshoulder"), std::vector<std::string>{}) << "an unbound button does nothing";
    EXPECT_EQ(bindings.keyConflicts("Jump"), std::vector<std::string>{"Use"});
    EXPECT_EQ(bindings.keyConflicts("Forward"), std::vector<std::string>{});
    EXPECT_FALSE(bindings.setKey("Pause", "P")) << "the way back cannot be taken away";
    EXPECT_FALSE(bindings.setKey("Nothing", "P"));
    EXPECT_FALSE(bindings.setKey("Use", ""));
}

TEST(KeyBindingsTest, TheInputStateReadsThroughTheBindingsAndCapturesAKeyToBind) {
    World world;
    InputState& input = InputState::of(world);
    KeyBindings bindings = standard();
    bindings.setKey("Jump", "J");
    input.setBindings(bindings);
    // J stands in for Space through the new binding and the pad's x for E. J itself must not
    // appear as a key, because an action has claimed it.
    input.keyDown("J");
    input.padDown("x");
    world.step();
    EXPECT_TRUE(input.wasPressedThisFrame("Space"));
    EXPECT_TRUE(input.wasPressedThisFrame("E")) << "the pad's x picks up";
    EXPECT_TRUE(input.wasPadPressedThisFrame("x"));
    EXPECT_FALSE(input.isKeyDown("J"));

    // J and the pad's x are still held at this point. Replacing the bindings must release the game
    // keys they were pressing, or Space would stay down with nothing left to lift it.
    input.setBindings(standard());
    world.step();
    EXPECT_FALSE(input.isKeyDown("Space")) << "new bindings let go of what the old ones held";

    bool menus = true;
    // The callback is asked again as frames go by, so changing the local flag is enough to switch
    // the pad between menus and play.
    input.setPadSteersUi([&menus] { return menus; });
    input.padDown("a");
    world.step();
    EXPECT_TRUE(input.isPadDown("a"));
    EXPECT_FALSE(input.isKeyDown("Space")) << "a pad steering the menus presses no game keys";
    menus = false;
    // The button is still down from the menu stage, so it is let go and pressed anew to give play
    // a press of its own.
    input.padUp("a");
    input.padDown("a");
    world.step();
    EXPECT_TRUE(input.isKeyDown("Space")) << "back in play it does";
    // The callback refers to a local variable that is destroyed before the world, so it is removed
    // while that variable still exists.
    input.setPadSteersUi({});

    // The next key goes to the waiting capture and not to the game. Down and up fall within one
    // frame here, and the tap must still be caught.
    input.captureNext();
    input.keyDown("K");
    input.keyUp("K");
    world.step();
    EXPECT_FALSE(input.isKeyDown("K"));
    auto captured = input.takeCaptured();
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->name, "K");
    EXPECT_FALSE(captured->pad);
    EXPECT_FALSE(input.takeCaptured()) << "read once";
    // Escape ends the wait as a cancelled result instead of being offered as a key to bind.
    input.captureNext();
    input.keyDown("Escape");
    world.step();
    EXPECT_TRUE(input.takeCaptured()->cancelled);
    EXPECT_FALSE(input.wasPressedThisFrame("Escape")) << "the Escape that ends the wait closes nothing";
}

} // namespace
} // namespace dw
