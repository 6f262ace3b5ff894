/*
 * Pins down when objects and components disappear and which callbacks they get on the way.
 * Ordinary destruction waits for the end of the frame, so tests call destroy, check that the
 * target is still there, step the world and check again, while the immediate form needs no step.
 * Recorder components write their callbacks to a journal, which gives the order and number of
 * calls.
 */
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "recorder.h"

using dw::test::Recorder;
using Journal = std::vector<std::string>;

namespace {

TEST(Destruction, ObjectStaysInItsParentUntilTheFrameEnds) {
    dw::World world;
    auto& parent = world.createObject("Parent");
    auto& a = world.createObject("A", &parent);
    world.createObject("B", &parent);
    world.destroy(a);
    // The child still counts until the step, so code that loops over children in the same frame
    // keeps seeing it.
    EXPECT_EQ(parent.childCount(), 2u);
    EXPECT_TRUE(a.isDestroyPending());
    world.step();
    ASSERT_EQ(parent.childCount(), 1u);
    EXPECT_EQ(parent.child(0)->name(), "B");
}

TEST(Destruction, ReferencesToObjectsAndComponentsReadAsAbsentAfterwards) {
    // Declared before the world, so it is destroyed after it: recorders still write to the journal
    // while the world is torn down.
    Journal journal;
    dw::World world;
    auto& parent = world.createObject("Parent");
    auto& child = world.createObject("Child", &parent);
    dw::Ref<Recorder> component(&child.addComponent<Recorder>(journal, "c"));
    dw::Ref<dw::SceneObject> childRef(&child);
    dw::Ref<dw::SceneObject> parentRef(&parent);

    // Destroying the parent takes the child and its component along, so all three refs have to
    // read as empty.
    world.destroy(parent);
    world.step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(component);
    EXPECT_EQ(component.get(), nullptr);
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Destruction, ImmediateFormRemovesAtOnceWithTheSameCallbacks) {
    Journal journal;
    dw::World world;
    auto& parent = world.createObject("Parent");
    auto& child = world.createObject("Child", &parent);
    child.addComponent<Recorder>(journal, "c");
    // Drops the entries made when the component was added, leaving just those of the destruction
    // to compare.
    journal.clear();
    dw::Ref<dw::SceneObject> ref(&child);
    world.destroyImmediate(child);
    EXPECT_FALSE(ref);
    EXPECT_EQ(parent.childCount(), 0u);
    // Disable comes before destroy, so a component can still undo what it did on being enabled
    // before its final callback.
    EXPECT_EQ(journal, (Journal{"c:disable", "c:destroy"}));
}

TEST(Destruction, DestroyingOnlyAComponentKeepsTheObject) {
    Journal journal;
    dw::World world;
    auto& object = world.createObject("A");
    auto& recorder = object.addComponent<Recorder>(journal, "a");
    world.destroy(recorder);
    EXPECT_NE(object.getComponent<Recorder>(), nullptr) << "a pending component still exists this frame";
    world.step();
    EXPECT_EQ(object.getComponent<Recorder>(), nullptr);
    // The object outlives its component and can still be found under its name.
    EXPECT_EQ(world.find("A"), &object);
}

TEST(Destruction, CallbacksThatDestroyMoreAreFlushedInTheSameFrame) {
    struct Chain : dw::Component {
        dw::Ref<dw::SceneObject> next;
        void onDestroy() override {
            // Asks for another destruction while the first is being carried out. A single step has
            // to remove both A and B, so the world must go on until no new requests are left.
            if (next) world().destroy(*next);
        }
    };
    dw::World world;
    auto& a = world.createObject("A");
    auto& b = world.createObject("B");
    a.addComponent<Chain>().next = dw::Ref<dw::SceneObject>(&b);
    dw::Ref<dw::SceneObject> bRef(&b);
    world.destroy(a);
    world.step();
    EXPECT_FALSE(bRef);
    EXPECT_TRUE(world.roots().empty());
}

TEST(Destruction, DestroyingTwiceIsHarmless) {
    Journal journal;
    dw::World world;
    auto& a = world.createObject("A");
    a.addComponent<Recorder>(journal, "a");
    world.destroy(a);
    world.destroy(a);
    world.step();
    // A second request in the same frame must not deliver the callback twice, which could release
    // something a second time.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a:destroy"), 1);
}

TEST(Destruction, WorldTeardownStillDeliversDestroy) {
    Journal journal;
    {
        // The inner block ends the world's life without a step or a destroy call, so the callback
        // can come from its destructor alone.
        dw::World world;
        world.createObject("A").addComponent<Recorder>(journal, "a");
    }
    EXPECT_EQ(journal.back(), "a:destroy");
}

} // namespace
