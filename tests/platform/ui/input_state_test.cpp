#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/ui/input_state.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/ui_services.h"

#include <optional>

namespace dw {
namespace {

TEST(InputStateTest, PressedAndReleasedHoldForExactlyOneFrame) {
    World world;
    InputState& input = InputState::of(world);
    input.keyDown("I");
    EXPECT_FALSE(input.isKeyDown("I"));  // not before the frame starts
    world.step();
    EXPECT_TRUE(input.isKeyDown("i"));
    EXPECT_TRUE(input.wasPressedThisFrame("I"));
    world.step();
    EXPECT_TRUE(input.isKeyDown("I"));
    EXPECT_FALSE(input.wasPressedThisFrame("I"));
    input.keyUp("I");
    world.step();
    EXPECT_FALSE(input.isKeyDown("I"));
    EXPECT_TRUE(input.wasReleasedThisFrame("I"));
}

TEST(InputStateTest, TapBetweenTwoFramesIsStillSeenAsAPress) {
    World world;
    InputState& input = InputState::of(world);
    input.keyDown("Escape");
    input.keyUp("Escape");
    world.step();
    EXPECT_TRUE(input.wasPressedThisFrame("Escape"));
    EXPECT_TRUE(input.wasReleasedThisFrame("Escape"));
    EXPECT_FALSE(input.isKeyDown("Escape"));
}

TEST(InputStateTest, AxesCombineKeysAndAnalogValues) {
    World world;
    InputState& input = InputState::of(world);
    input.keyDown("D");
    input.keyDown("W");
    input.keyDown("Down");
    input.addLookDelta({3, -2});
    input.addLookDelta({1, 0});
    world.step();
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(input.axis("Vertical"), 0.0f);  // up and down cancel
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 4.0f);
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), -2.0f);
    input.setAxis("Horizontal", 0.5f);
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), 1.0f);  // clamped
    input.setAxis("Horizontal", -0.5f);
    EXPECT_FLOAT_EQ(input.axis("Horizontal"), 0.5f);
    world.step();
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 0.0f);  // the look delta is per frame
}

// The look settings are the mouse's and the stick's; a touch pad's drag keeps its own scale.
TEST(InputStateTest, DeviceLookFollowsTheSensitivityAndInvertSettings) {
    World world;
    InputState& input = InputState::of(world);
    input.setLookSettings({2.0f, true});
    input.addDeviceLook({3.0f, 1.0f});
    input.addLookDelta({1.0f, 1.0f});
    world.step();
    EXPECT_FLOAT_EQ(input.lookDelta().x, 7.0f);
    EXPECT_FLOAT_EQ(input.lookDelta().y, -1.0f) << "inverted: pushing forwards looks down";
    input.clear();
    EXPECT_FLOAT_EQ(input.lookSettings().sensitivity, 2.0f) << "settings outlive a clear";
}

TEST(InputStateTest, ServicesSurviveSceneLoadsAndAreSharedPerWorld) {
    World world;
    world.scenes().registerScene("A", [](World& w) { w.createObject("Thing"); });
    world.scenes().registerScene("B", [](World& w) { w.createObject("Other"); });
    world.scenes().loadScene("A");
    InputState& input = InputState::of(world);
    PointerInput& pointer = PointerInput::of(world);
    EXPECT_EQ(&input.object(), &pointer.object());
    world.scenes().loadScene("B");
    EXPECT_EQ(&InputState::of(world), &input);
    input.keyDown("Space");
    world.step();
    EXPECT_TRUE(input.wasPressedThisFrame("Space"));
}

// A component that asks for the input services while its world closes (as one that lets go of
// the pointer in onDisable would) must not leave an object behind that outlives the world.
class AsksForInputWhenDestroyed : public Component {
public:
    inline static Ref<SceneObject> servicesSeen;

protected:
    void onDestroy() override {
        servicesSeen = &uiServices(world());
        InputState::of(world()).keyDown("A");
    }
};

TEST(InputStateTest, ServicesAskedForWhileTheWorldClosesDieWithIt) {
    std::optional<World> world;
    world.emplace();
    // The services come first, so they are gone when the component below asks again.
    InputState::of(*world);
    world->createObject("Late").addComponent<AsksForInputWhenDestroyed>();
    world.reset();
    EXPECT_FALSE(AsksForInputWhenDestroyed::servicesSeen.get()) << "a services root outlived its world";

    // The next world, most likely at the same address, gets services of its own that work.
    world.emplace();
    InputState& input = InputState::of(*world);
    input.keyDown("I");
    world->step();
    EXPECT_TRUE(input.wasPressedThisFrame("I"));
    world.reset();
}

} // namespace
} // namespace dw
