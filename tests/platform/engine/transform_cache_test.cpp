// World transforms are kept between reads; these check that a kept value never goes stale and is
// exactly what deriving it up the parent chain gives.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/random.h"
#include "platform/engine/world.h"

namespace {

// The world values derived from scratch, the way the objects compose them.
glm::mat4 derivedMatrix(const dw::SceneObject& o) {
    // Composes from the root down, so Hand is (Root * Arm) * Hand. The tests compare exactly, and
    // another grouping of the same product could differ in the last bits.
    const glm::mat4 local = o.localMatrix();
    return o.parent() ? derivedMatrix(*o.parent()) * local : local;
}
glm::quat derivedRotation(const dw::SceneObject& o) {
    return o.parent() ? derivedRotation(*o.parent()) * o.localRotation() : o.localRotation();
}
// Scales multiply component by component; rotations between parent and child play no part.
glm::vec3 derivedScale(const dw::SceneObject& o) { return o.parent() ? derivedScale(*o.parent()) * o.localScale() : o.localScale(); }

// A chain Root > Arm > Hand, each read once so every value is kept.
struct Chain {
    dw::World world;
    dw::SceneObject& root = world.createObject("Root");
    dw::SceneObject& arm = world.createObject("Arm", &root);
    dw::SceneObject& hand = world.createObject("Hand", &arm);
    Chain() {
        // With the root at the origin, these offsets put the hand at (1, 0, 2), the starting point
        // for the positions expected in the cases below.
        arm.setLocalPosition({0, 0, 2});
        hand.setLocalPosition({1, 0, 0});
        readAll();
    }
    void readAll() {
        // Reading fills the kept values. Without it the first read after a move would be worked
        // out fresh, and a stale value could not show up.
        for (dw::SceneObject* o : {&root, &arm, &hand}) (void)o->localToWorld();
    }
};

TEST(TransformCache, AKeptWorldValueFollowsEveryKindOfMoveAbove) {
    struct Case {
        const char* what;
        std::function<void(Chain&)> move;
        // Where the hand should be afterwards. Turning the root 90 degrees about y takes (x, z) to
        // (z, -x), so (1, 0, 2) becomes (2, 0, -1); doubling the root's scale gives (2, 0, 4).
        glm::vec3 handAt;
    };
    const Case cases[] = {
        {"root moved", [](Chain& c) { c.root.setLocalPosition({10, 0, 0}); }, {11, 0, 2}},
        {"root turned", [](Chain& c) { c.root.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))); }, {2, 0, -1}},
        {"root scaled", [](Chain& c) { c.root.setLocalScale({2, 2, 2}); }, {2, 0, 4}},
        {"arm moved in world space", [](Chain& c) { c.arm.setPosition({0, 5, 0}); }, {1, 5, 0}},
        {"arm turned in world space",
         [](Chain& c) { c.arm.setRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0))); },
         {-1, 0, 2}},
        {"arm moved under another parent", [](Chain& c) {
             auto& other = c.world.createObject("Other");
             other.setPosition({0, 0, -20});
             // Without the flag the arm keeps its local offset: 2 under a parent at -20 puts it at
             // z = -18.
             c.arm.setParent(&other);
         }, {1, 0, -18}},
        {"arm moved under another parent keeping its place", [](Chain& c) {
             auto& other = c.world.createObject("Other");
             other.setPosition({0, 0, -20});
             // With the flag the arm stays at (0, 0, 2) in the world, so its local z becomes 22.
             // Raising the new parent by 3 afterwards then lifts the hand to (1, 3, 2).
             c.arm.setParent(&other, true);
             other.setPosition({0, 3, -20});
         }, {1, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chain chain;
        c.move(chain);
        const glm::vec3 at = chain.hand.position();
        // The tolerance is for the numbers worked out by hand; the matrix check below has to match
        // exactly.
        EXPECT_NEAR(at.x, c.handAt.x, 1e-4f);
        EXPECT_NEAR(at.y, c.handAt.y, 1e-4f);
        EXPECT_NEAR(at.z, c.handAt.z, 1e-4f);
        EXPECT_EQ(chain.hand.localToWorld(), derivedMatrix(chain.hand));
    }
}

TEST(TransformCache, TheVersionMovesWithTheObjectOrAnAncestorOnly) {
    Chain chain;
    auto& sibling = chain.world.createObject("Sibling", &chain.root);
    auto version = [&] { return chain.hand.transformVersion(); };
    std::uint64_t seen = version();
    EXPECT_EQ(version(), seen) << "reading changes nothing";
    sibling.setLocalPosition({5, 5, 5});
    EXPECT_EQ(version(), seen) << "a sibling of the arm moved";
    chain.world.createObject("Finger", &chain.hand).setLocalPosition({0, 1, 0});
    EXPECT_EQ(version(), seen) << "a child moved";
    chain.hand.setLocalPosition({2, 0, 0});
    EXPECT_NE(version(), seen) << "the object moved";
    seen = version();
    chain.root.setLocalRotation(glm::angleAxis(0.5f, glm::vec3(0, 0, 1)));
    chain.root.setLocalPosition({0, 1, 0});  // twice before anyone reads: still a change
    EXPECT_NE(version(), seen) << "the root moved";
    seen = version();
    // The flag keeps the arm's place in the world, yet the version has to change: a new parent
    // counts as a change even where nothing visibly moves.
    chain.arm.setParent(&sibling, true);
    EXPECT_NE(version(), seen) << "the arm changed parent";
}

// Whatever order objects move and are read in, a kept value is bit for bit the derived one, so
// runs with the same seed stay identical.
TEST(TransformCache, KeptValuesEqualDerivedOnesThroughRandomMovesAndReads) {
    dw::World world;
    // A fixed seed repeats the same moves on each run, so the step number in a failure can be
    // reached again.
    dw::Random random(11);
    std::vector<dw::SceneObject*> objects{&world.createObject("0")};
    for (int i = 1; i < 40; ++i) {
        // The integer range leaves out its upper end, so range(0, i) is a valid index among the i
        // objects made so far. About one object in four starts without a parent.
        dw::SceneObject* parent = random.range(0, 4) == 0 ? nullptr : objects[static_cast<std::size_t>(random.range(0, i))];
        objects.push_back(&world.createObject(std::to_string(i), parent));
    }
    auto pick = [&]() -> dw::SceneObject& { return *objects[static_cast<std::size_t>(random.range(0, static_cast<int>(objects.size())))]; };
    auto vec = [&] { return glm::vec3(random.range(-5.0f, 5.0f), random.range(-5.0f, 5.0f), random.range(-5.0f, 5.0f)); };
    for (int step = 0; step < 2000; ++step) {
        dw::SceneObject& o = pick();
        switch (random.range(0, 7)) {
            case 0: o.setLocalPosition(vec()); break;
            // The small offset keeps an all-zero vector from being normalised, which would give
            // NaN.
            case 1: o.setLocalRotation(glm::angleAxis(random.range(0.0f, 6.28f), glm::normalize(vec() + glm::vec3(0.01f)))); break;
            // Stays well away from zero, because placing a child in world space has to undo its
            // parent's scale.
            case 2: o.setLocalScale(glm::vec3(random.range(0.5f, 2.0f))); break;
            case 3: o.setPosition(vec()); break;
            case 4: o.setRotation(glm::angleAxis(random.range(0.0f, 6.28f), glm::vec3(0, 1, 0))); break;
            case 5: {
                dw::SceneObject* parent = random.range(0, 5) == 0 ? nullptr : &pick();
                // The parent may be the object itself or lie below it, and either would close a
                // loop in the chain.
                if (parent && (parent == &o || parent->isChildOf(o))) break;  // a loop, refused
                o.setParent(parent, random.range(0, 2) == 0);
                break;
            }
            // Reached only by a 6, about one step in seven, so several moves usually pile up
            // between reads and values are read in varied states of staleness.
            default: {
                dw::SceneObject& read = pick();
                ASSERT_EQ(read.localToWorld(), derivedMatrix(read)) << "step " << step;
                ASSERT_EQ(read.rotation(), derivedRotation(read)) << "step " << step;
                ASSERT_EQ(read.lossyScale(), derivedScale(read)) << "step " << step;
            }
        }
    }
    // Reads each object once more, to catch a stale value that the random reads did not hit.
    for (dw::SceneObject* o : objects) EXPECT_EQ(o->localToWorld(), derivedMatrix(*o)) << o->name();
}

} // namespace
