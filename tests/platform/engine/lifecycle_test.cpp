/*
 * Pins the order in which dw::World calls the hooks of its components. Recorder components write
 * "label:hook" lines into a shared journal, and comparing the whole journal makes an extra call
 * fail as surely as a missing one. On a shown object, create and enable run as soon as the
 * component is added, unless a ConstructionScope holds them back, while start waits for the next
 * world.step(). A step runs the pending starts, then the updates, then the late updates, and
 * objects destroyed during it are torn down at its end.
 */
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "recorder.h"

using dw::test::Recorder;
using Journal = std::vector<std::string>;

namespace {

// Members are destroyed in reverse order of declaration, so swapping these two would leave
// components reporting into a vector that is already gone.
struct LifecycleTest : ::testing::Test {
    Journal journal;  // outlives the world, whose teardown still reports
    dw::World world;
};

TEST_F(LifecycleTest, RunsInOrderFromCreationToDestruction) {
    auto& object = world.createObject("A");
    object.addComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a:create", "a:enable"}));
    world.step();
    world.step();
    world.destroy(object);  // from here on it takes no part in frames
    world.step();
    // start appears once although there are three steps, and the third step adds no update because
    // the object was destroyed before it.
    EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "a:start", "a:update", "a:late", "a:update", "a:late",
                                "a:disable", "a:destroy"}));
}

TEST_F(LifecycleTest, HiddenObjectWakesOnlyWhenShown) {
    auto& parent = world.createObject("Parent");
    auto& child = world.createObject("Child", &parent);
    parent.setActive(false);
    // The object is hidden through its parent, which holds back create as well as enable. Its own
    // flag is untouched, so activeSelf stays true while activeInHierarchy is false.
    child.addComponent<Recorder>(journal, "c");
    world.step();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());

    // Showing the parent delivers both calls at once, without waiting for a step.
    parent.setActive(true);
    EXPECT_EQ(journal, (Journal{"c:create", "c:enable"}));
}

TEST_F(LifecycleTest, HideThenShowPairsDisableAndEnableWithoutSecondCreateOrStart) {
    auto& object = world.createObject("A");
    object.addComponent<Recorder>(journal, "a");
    world.step();
    // Drops the first create, enable and start, so a repeated one would show up below.
    journal.clear();

    object.setActive(false);
    world.step();  // no update while hidden
    object.setActive(true);
    world.step();
    EXPECT_EQ(journal, (Journal{"a:disable", "a:enable", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, HidingAParentDisablesTheWholeSubtreeButNotHiddenChildrenTwice) {
    auto& root = world.createObject("Root");
    auto& shown = world.createObject("Shown", &root);
    auto& hidden = world.createObject("Hidden", &root);
    shown.addComponent<Recorder>(journal, "shown");
    hidden.addComponent<Recorder>(journal, "hidden");
    // This child is now hidden by its own flag, so hiding the root has nothing left to disable in
    // it and showing the root does not bring it back.
    hidden.setActive(false);
    journal.clear();

    root.setActive(false);
    root.setActive(true);
    EXPECT_EQ(journal, (Journal{"shown:disable", "shown:enable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNeitherEnabledNorStartedNorUpdated) {
    auto& object = world.createObject("A");
    {
        // The scope holds the hooks back until its closing brace, so setEnabled(false) comes
        // before enable is due. Without it the journal would read create, enable, disable.
        dw::World::ConstructionScope scope(world);
        object.addComponent<Recorder>(journal, "a").setEnabled(false);
    }
    world.step();
    EXPECT_EQ(journal, (Journal{"a:create"}));
    // The component was created long ago, so only enable follows here; its first start then comes
    // with the next step.
    object.getComponent<Recorder>()->setEnabled(true);
    world.step();
    EXPECT_EQ(journal, (Journal{"a:create", "a:enable", "a:start", "a:update", "a:late"}));
}

TEST_F(LifecycleTest, ConstructionScopeDeliversAfterFieldsAreSetInCreationOrder) {
    // onCreate copies width as it stands at that moment: -1 would mean it was not called, 0 that
    // it was called too early, and 5 that it came after the field was set.
    struct Configured : dw::Component {
        int width = 0;
        int seenAtCreate = -1;
        void onCreate() override { seenAtCreate = width; }
    };
    Configured* configured = nullptr;
    {
        dw::World::ConstructionScope scope(world);
        auto& object = world.createObject("Panel");
        object.addComponent<Recorder>(journal, "first");
        configured = &object.addComponent<Configured>();
        configured->width = 5;
        world.createObject("Other").addComponent<Recorder>(journal, "second");
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(configured->seenAtCreate, 5);
    // Delivery goes component by component: the first gets both its calls before the second gets
    // create.
    EXPECT_EQ(journal, (Journal{"first:create", "first:enable", "second:create", "second:enable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    auto& object = world.createObject("A");
    auto& spawner = object.addComponent<Recorder>(journal, "spawner");
    bool spawned = false;
    spawner.onUpdateDo = [&] {
        // The callback runs on every update, so without this flag the second step would create
        // another B.
        if (spawned) return;
        spawned = true;
        world.createObject("B").addComponent<Recorder>(journal, "late");
    };
    world.step();
    // The new component gets create and enable in the middle of the spawner's update, but no
    // start, update or late update in this frame.
    EXPECT_EQ(journal, (Journal{"spawner:create", "spawner:enable", "spawner:start", "spawner:update", "late:create",
                                "late:enable", "spawner:late"}));
    journal.clear();
    world.step();
    // Every pending start runs before the frame's first update.
    EXPECT_EQ(journal, (Journal{"late:start", "spawner:update", "late:update", "spawner:late", "late:late"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateWaitsForTheEndOfTheFrame) {
    auto& a = world.createObject("A");
    auto& b = world.createObject("B");
    // a's object and component are both made before b's, so a updates first and can mark b before
    // b's turn comes.
    auto& killer = a.addComponent<Recorder>(journal, "a");
    b.addComponent<Recorder>(journal, "b");
    world.step();
    journal.clear();

    // A Ref turns false once its object has been torn down, so it can still be tested after the
    // step, where the plain reference b no longer refers to anything.
    dw::Ref<dw::SceneObject> victim(&b);
    killer.onUpdateDo = [&] {
        if (victim) world.destroy(*victim);
        EXPECT_TRUE(victim);  // still there until the frame ends
        EXPECT_EQ(world.find("B"), victim.get());
    };
    world.step();
    EXPECT_FALSE(victim);
    EXPECT_EQ(world.find("B"), nullptr);
    // b was marked before its update, so it is skipped, then torn down at the frame's end.
    EXPECT_EQ(journal, (Journal{"a:update", "a:late", "b:disable", "b:destroy"}));
}

TEST_F(LifecycleTest, SetEnabledTogglesTheEnablePairOnlyWhileShown) {
    auto& object = world.createObject("A");
    auto& recorder = object.addComponent<Recorder>(journal, "a");
    journal.clear();
    recorder.setEnabled(false);
    // Setting the state it already has does nothing, so the journal holds a single disable.
    recorder.setEnabled(false);
    object.setActive(false);
    recorder.setEnabled(true);  // hidden: no call yet
    object.setActive(true);
    EXPECT_EQ(journal, (Journal{"a:disable", "a:enable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAHiddenParentDisables) {
    auto& hiddenParent = world.createObject("Hidden");
    hiddenParent.setActive(false);
    auto& object = world.createObject("A");
    object.addComponent<Recorder>(journal, "a");
    journal.clear();
    // The object's own flag stays on; only the new parent hides it. Moving it back to the root is
    // therefore enough to enable it again.
    object.setParent(&hiddenParent);
    EXPECT_EQ(journal, (Journal{"a:disable"}));
    object.setParent(nullptr);
    EXPECT_EQ(journal, (Journal{"a:disable", "a:enable"}));
}

// Components without an update of their own are left out of the frame; the others keep their
// creation order, whichever phase they take part in and whoever declared the override.
class UpdatesOnly : public dw::Component {
public:
    explicit UpdatesOnly(Journal& journal, std::string label) : m_journal(journal), m_label(std::move(label)) {}

protected:
    void onUpdate() override { m_journal.push_back(m_label + ":update"); }
    // Held by reference, so the journal must outlive the component; the fixture sees to that by
    // declaring it before the world.
    Journal& m_journal;
    std::string m_label;
};
// Takes onUpdate from its base and adds onLateUpdate, so it must be called in both phases although
// it declares only one of them itself.
class InheritsUpdate : public UpdatesOnly {
public:
    using UpdatesOnly::UpdatesOnly;

protected:
    void onLateUpdate() override { m_journal.push_back(m_label + ":late"); }
};
// Overrides no hook, yet still takes a place among the object's components, between the ones that
// do.
class Idle : public dw::Component {};

TEST_F(LifecycleTest, OnlyComponentsWithAnUpdateAreCalledAndInCreationOrder) {
    auto& object = world.createObject("A");
    object.addComponent<Idle>();
    object.addComponent<UpdatesOnly>(journal, "u");
    object.addComponent<Idle>();
    object.addComponent<InheritsUpdate>(journal, "i");
    world.createObject("B").addComponent<Recorder>(journal, "r");
    journal.clear();
    for (int frame = 0; frame < 3; ++frame) world.step();
    // Creation order holds within each phase and across objects: u, i, r for the updates, then i,
    // r for the late updates, as u has none. With the single start in front, three frames give 1 +
    // 3 * 5 = 16 entries.
    const Journal frame{"u:update", "i:update", "r:update", "i:late", "r:late"};
    Journal expected{"r:start"};
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
    EXPECT_EQ(journal, expected);
}

} // namespace
