// Lookups by component type read lists the world keeps as components come and go. Whatever
// happens to the tree, they must answer exactly what a walk of the tree answers: the same
// components, in tree order, hidden ones only when asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace {

// A parent and a child type, so that lookups by a base class are compared with the walk as well as
// lookups by the exact class.
class Base : public dw::Component {};
class Derived : public Base {};
class Other : public dw::Component {};
class Late : public dw::Component {};  // first asked for halfway through

// The reference answer, worked out afresh on each call: roots in order, each contributing its
// whole subtree before the next one starts.
template <class T>
std::vector<T*> walked(const dw::World& world, bool includeHidden) {
    std::vector<T*> found;
    for (dw::SceneObject* root : world.roots()) {
        auto below = root->getComponentsInChildren<T>(includeHidden);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Compares the three ways of asking (the full list, the first match and the visitor) with a fresh
// walk. The ASSERT macros return from this helper alone, so the caller has to check for a fatal
// failure itself.
template <class T>
void expectSameAsWalk(const dw::World& world, const std::string& what) {
    for (bool hidden : {false, true}) {
        const auto expected = walked<T>(world, hidden);
        ASSERT_EQ(world.findComponents<T>(hidden), expected) << what << (hidden ? ", hidden included" : "");
        // The single lookup must give the first in tree order, or null when there is none.
        ASSERT_EQ(world.findComponent<T>(hidden), expected.empty() ? nullptr : expected.front()) << what;
    }
    std::vector<T*> visited;
    // The visitor takes no flag for hidden components and is held to the walk that leaves them
    // out.
    world.forEachComponent<T>([&](T& c) { visited.push_back(&c); });
    ASSERT_EQ(visited, walked<T>(world, false)) << what << ", visited";
}

TEST(ComponentLists, AnswerAsAWalkOfTheTreeThroughRandomChanges) {
    dw::World world;
    // The fixed seed repeats the same sequence on each run, so the step number in a failure
    // message leads back to the same change.
    dw::Random random(5);
    // Refs instead of pointers, because entries stay in the list after their object is destroyed
    // and then read as null.
    std::vector<dw::Ref<dw::SceneObject>> objects;
    // Tries up to eight random entries for one that is still alive. It returns null for an empty
    // list or eight dead entries, which is why the cases below test o first.
    auto pick = [&]() -> dw::SceneObject* {
        for (int tries = 0; tries < 8 && !objects.empty(); ++tries) {
            if (dw::SceneObject* o = objects[static_cast<std::size_t>(random.range(0, static_cast<int>(objects.size())))].get()) return o;
        }
        return nullptr;
    };
    for (int step = 0; step < 1500; ++step) {
        const std::string what = "step " + std::to_string(step);
        dw::SceneObject* o = pick();
        switch (random.range(0, 12)) {
            case 0:
            // About one object in three becomes a root on purpose. The others go under o, or also
            // become roots when o is null.
            case 1: objects.push_back(world.createObject("o", random.range(0, 3) == 0 ? nullptr : o).ref()); break;
            case 2:
                if (o) o->addComponent<Base>();
                break;
            case 3:
                if (o) o->addComponent<Derived>();
                break;
            case 4:
                if (o) o->addComponent<Other>();
                break;
            case 5:
                if (o) o->addComponent<Late>();
                break;
            case 6:
                if (o) o->setActive(!o->activeSelf());
                break;
            case 7:
                // A null parent is allowed and moves o to the top level. Moving o under itself or
                // one of its descendants is ruled out, since that would make the tree a cycle.
                if (dw::SceneObject* parent = pick(); o && parent != o && !(parent && parent->isChildOf(*o))) o->setParent(parent);
                break;
            case 8:
                // Changes nothing but the order among siblings, which a list kept in order of
                // creation would get wrong.
                if (o) o->setSiblingIndex(random.range(0, 4));
                break;
            case 9:
                if (o && random.range(0, 3) == 0) world.destroy(*o);  // stays until the frame ends
                break;
            case 10:
                if (o && !o->components().empty()) {
                    dw::Component& c = *o->components()[static_cast<std::size_t>(random.range(0, static_cast<int>(o->components().size())))];
                    // Mixes removal at the end of the frame with removal at once, so the lists are
                    // compared both while a component is pending and right after one has gone.
                    if (random.range(0, 2) == 0) {
                        world.destroy(c);
                    } else {
                        world.destroyImmediate(c);
                    }
                }
                break;
            default: world.step(); break;
        }
        expectSameAsWalk<Base>(world, what);
        expectSameAsWalk<Derived>(world, what);
        expectSameAsWalk<Other>(world, what);
        // Late components are added from the first steps on but not looked up until step 700, so
        // the first lookup has to find those that existed before anyone asked for the type.
        if (step >= 700) expectSameAsWalk<Late>(world, what);
        // Stops at the first step that differs, as later steps would just repeat the failure.
        if (HasFatalFailure()) return;
    }
}

} // namespace
