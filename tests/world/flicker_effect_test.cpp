/*
 * Checks an effect that leaves an object alone for four seconds, blinks its meshes ever faster for
 * four more, and then hides or destroys the object. The tests build an object with or without
 * meshes, step the world, and watch the enabled flag of the meshes and the active state of the
 * object. The effect counts game time, so a time scale of zero holds it. Activating the object
 * again starts a new run with the meshes switched on.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/render/mesh_component.h"
#include "world/flicker_effect.h"
#include "world_fixture.h"

namespace {

class FlickerEffectTest : public WorldTest {
protected:
    // A felled tree: its trunk mesh on the object, as the island's trees are built.
    dw::SceneObject& makeTree(bool destroyOnFinish = false) {
        dw::World::ConstructionScope scope(world());
        dw::SceneObject& tree = world().createObject("Tree");
        trunk = &tree.addComponent<dw::MeshComponent>();
        auto& flicker = tree.addComponent<FlickerEffect>();
        flicker.DestroyOnFinish = destroyOnFinish;
        return tree;
    }

    // Mesh state per frame from now on, until the tree is hidden or maxSeconds pass.
    struct Frame {
        double time;
        bool shown;
    };
    // The limit is compared with the world's clock, so it equals the length of the recording only
    // when that starts in a fresh world.
    std::vector<Frame> record(const dw::Ref<dw::SceneObject>& tree, double maxSeconds) {
        std::vector<Frame> frames;
        // The reference turns empty when the object is destroyed, so it has to be tested before
        // activeSelf is asked.
        while (tree && tree->activeSelf() && world().time().time < maxSeconds) {
            world().step();
            // The mesh may have gone in the step just made, and then counts as not shown.
            frames.push_back({world().time().time, trunk.get() && trunk->enabled()});
        }
        return frames;
    }
    // Counts the changes from one frame to the next, so on, off, off, on makes two. A frame
    // exactly at from is left out and one at to counts, so windows that meet share no switch.
    static int switchesBetween(const std::vector<Frame>& frames, double from, double to) {
        int switches = 0;
        for (std::size_t i = 1; i < frames.size(); ++i) {
            if (frames[i].time > from && frames[i].time <= to && frames[i].shown != frames[i - 1].shown) ++switches;
        }
        return switches;
    }

    // A reference and not a plain pointer, because the mesh can be destroyed while a test still
    // holds it.
    dw::Ref<dw::MeshComponent> trunk;
};

TEST_F(FlickerEffectTest, StillForFourSecondsThenFasterFlickerThenHiddenNotDestroyed) {
    dw::Ref<dw::SceneObject> tree = &makeTree();
    const std::vector<Frame> frames = record(tree, 20.0);

    for (const Frame& f : frames) {
        // Stops just short of four seconds, so the frame on the boundary may fall either way.
        if (f.time < 3.99) {
            EXPECT_TRUE(f.shown) << "still during the pause, at " << f.time;
        }
    }
    const int early = switchesBetween(frames, 4.0, 5.0);
    // Both windows last one second, so the two counts compare directly as rates.
    const int late = switchesBetween(frames, 7.0, 8.0);
    EXPECT_GT(early, 0) << "flickering has begun";
    EXPECT_GT(late, early) << "the flicker speeds up";

    ASSERT_TRUE(tree);
    EXPECT_FALSE(tree->activeSelf());
    EXPECT_NEAR(world().time().time, 8.0, 0.05) << "hidden after four seconds of flicker";
    stepSeconds(1.0);
    EXPECT_TRUE(tree) << "hidden, not destroyed";
}

TEST_F(FlickerEffectTest, DestroyOnFinishRemovesTheObject) {
    dw::Ref<dw::SceneObject> tree = &makeTree(true);
    // The run ends at 8 seconds: 7.9 is just before it, and 0.2 more passes it.
    stepSeconds(7.9);
    ASSERT_TRUE(tree);
    stepSeconds(0.2);
    EXPECT_FALSE(tree);
}

TEST_F(FlickerEffectTest, TimeStandsStillWhileTheGameIsPaused) {
    dw::Ref<dw::SceneObject> tree = &makeTree();
    world().setTimeScale(0.0f);
    // Far longer than the eight-second run, so the tree would be gone if the effect counted real
    // time. The 8.1 seconds further down then have to cover the run from its beginning.
    stepSeconds(20.0);
    EXPECT_TRUE(tree->activeSelf());
    world().setTimeScale(1.0f);
    stepSeconds(8.1);
    EXPECT_FALSE(tree->activeSelf());
}

TEST_F(FlickerEffectTest, ShowingTheObjectAgainStartsTheRunAnewWithTheMeshesOn) {
    dw::Ref<dw::SceneObject> tree = &makeTree();
    stepSeconds(6.0);
    tree->setActive(false);  // cut short, whatever state the trunk was left in
    // At 6 seconds the trunk may be on or off. Switching it off by hand makes sure the restart has
    // something to put right.
    trunk->setEnabled(false);
    tree->setActive(true);
    // Read without a step, so the meshes must come on during activation itself.
    EXPECT_TRUE(trunk->enabled());
    // The new run stands at 3.9 seconds here, then at 7.9 and 8.1. Carried on from 6 seconds, the
    // old run would have hidden the tree after two more.
    stepSeconds(3.9);
    EXPECT_TRUE(trunk->enabled()) << "a new pause";
    stepSeconds(4.0);
    EXPECT_TRUE(tree->activeSelf()) << "a whole new run of flicker";
    stepSeconds(0.2);
    EXPECT_FALSE(tree->activeSelf());
}

// Which meshes blink: the object's own one alone if it has one, else all of the model below it.
struct MeshCase {
    const char* name;
    bool ownMesh;
    bool ownBlinks;
    bool childrenBlink;
    friend void PrintTo(const MeshCase& c, std::ostream* os) { *os << c.name; }
};

class FlickerMeshesTest : public FlickerEffectTest, public ::testing::WithParamInterface<MeshCase> {};

TEST_P(FlickerMeshesTest, BlinksTheRightMeshes) {
    const MeshCase& c = GetParam();
    std::vector<dw::Ref<dw::MeshComponent>> children;
    dw::Ref<dw::MeshComponent> own;
    {
        dw::World::ConstructionScope scope(world());
        dw::SceneObject& palm = world().createObject("Palm");
        if (c.ownMesh) own = &palm.addComponent<dw::MeshComponent>();
        dw::SceneObject& crown = world().createObject("Crown", &palm);
        children.emplace_back(&crown.addComponent<dw::MeshComponent>());
        children.emplace_back(&world().createObject("Leaf", &crown).addComponent<dw::MeshComponent>());
        // Added last, so that the meshes are in place whenever the effect looks for them.
        palm.addComponent<FlickerEffect>();
    }
    bool ownWentOff = false;
    bool childWentOff = false;
    // Seven seconds of frames take in three seconds of flicker and stop a second before the object
    // is hidden.
    for (int i = 0; i < 7 * 60; ++i) {
        world().step();
        if (own && !own->enabled()) ownWentOff = true;
        for (const auto& m : children) {
            // One child seen off in a single frame is enough, so a false result means that both
            // stayed on throughout.
            if (!m->enabled()) childWentOff = true;
        }
    }
    EXPECT_EQ(ownWentOff, c.ownBlinks);
    EXPECT_EQ(childWentOff, c.childrenBlink);
}

// The last argument names each run after its case. Such names must be unique and made of letters
// and digits, so a new case needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Lists, FlickerMeshesTest,
                         ::testing::Values(MeshCase{"OwnMeshOnly", true, true, false},
                                           MeshCase{"WholeModelBelow", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlickerEffectTest, AnObjectWithoutMeshesIsStillHiddenOnTime) {
    dw::Ref<dw::SceneObject> marker;
    {
        dw::World::ConstructionScope scope(world());
        marker = &world().createObject("Marker");
        marker->addComponent<FlickerEffect>();
    }
    stepSeconds(8.1);
    EXPECT_FALSE(marker->activeSelf());
}

} // namespace
