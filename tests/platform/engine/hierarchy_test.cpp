/*
 * Checks the object tree of a dw::World: sibling order, reparenting, lookups, transforms and
 * templates. Each test builds a small tree in its own world, passing a parent pointer to
 * createObject or leaving it out for a root. Lookups are compared by address, so finding another
 * object of the same name would not pass.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/world.h"

namespace {

// Keeps the order in which children() yields them, so one comparison checks the whole sibling
// order.
std::vector<std::string> childNames(const dw::SceneObject& o) {
    std::vector<std::string> names;
    for (auto* c : o.children()) names.push_back(c->name());
    return names;
}

TEST(Hierarchy, ChildPositionsFollowInsertionAndSiblingMoves) {
    dw::World world;
    auto& panel = world.createObject("Panel");
    for (const char* n : {"0", "1", "2", "3"}) world.createObject(n, &panel);
    EXPECT_EQ(panel.child(3)->name(), "3");
    // An index equal to the child count is already past the end and gives null.
    EXPECT_EQ(panel.child(4), nullptr);

    // Taking the last child to index 0 shifts the others up by one place: 0, 1, 2, 3 becomes 3, 0,
    // 1, 2.
    panel.child(3)->setSiblingIndex(0);
    EXPECT_EQ(childNames(panel), (std::vector<std::string>{"3", "0", "1", "2"}));
    panel.child(0)->setAsLastSibling();
    EXPECT_EQ(childNames(panel), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_EQ(panel.child(2)->siblingIndex(), 2);
    panel.child(1)->setSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(childNames(panel), (std::vector<std::string>{"0", "2", "3", "1"}));
}

TEST(Hierarchy, MovingToAnotherParentAppendsAndRefusesCycles) {
    dw::World world;
    auto& a = world.createObject("A");
    auto& b = world.createObject("B");
    auto& item = world.createObject("Item", &a);
    item.setParent(&b);
    EXPECT_EQ(a.childCount(), 0u);
    EXPECT_EQ(b.child(0), &item);
    EXPECT_EQ(item.parent(), &b);

    // Item already sits under b, so the request is dropped and b stays a root.
    b.setParent(&item);  // would make a loop
    EXPECT_EQ(b.parent(), nullptr);
}

TEST(Hierarchy, FindsByNameTagAndPathAmongActiveObjectsOnly) {
    dw::World world;
    auto& canvas = world.createObject("Canvas");
    canvas.setTag("Canvas");
    // Only the slash separates the steps of a path; the spaces, dash and parentheses in this name
    // are matched as they stand.
    auto& panel = world.createObject("Panel - Inventory(Clone)", &canvas);
    auto& slots = world.createObject("Slots", &panel);
    auto& third = world.createObject("3", &slots);
    third.setTag("Slot");
    auto& hidden = world.createObject("Hidden", &canvas);
    // Shares its tag with third, so findAllWithTag would return two objects if it did not leave
    // out inactive ones.
    hidden.setTag("Slot");
    hidden.setActive(false);

    EXPECT_EQ(world.find("Canvas/Panel - Inventory(Clone)/Slots/3"), &third);
    EXPECT_EQ(world.find("Slots"), &slots);
    EXPECT_EQ(world.find("Hidden"), nullptr);
    EXPECT_EQ(world.findIncludingHidden("Hidden"), &hidden);
    EXPECT_EQ(world.find("Canvas/Nope/3"), nullptr);
    EXPECT_EQ(world.findWithTag("Canvas"), &canvas);
    EXPECT_EQ(world.findAllWithTag("Slot"), (std::vector<dw::SceneObject*>{&third}));
    // The path starts below the object it is called on, so panel's own name is not part of it.
    EXPECT_EQ(panel.findChild("Slots/3"), &third);
}

TEST(Hierarchy, WorldTransformsComposeThroughParents) {
    dw::World world;
    auto& parent = world.createObject("Parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    parent.setLocalScale({2, 2, 2});
    auto& child = world.createObject("Child", &parent);
    child.setLocalPosition({0, 0, 1});

    // The parent's scale applies first, then its rotation, then its position: (0, 0, 1) becomes
    // (0, 0, 2), then (2, 0, 0), then (12, 0, 0).
    const glm::vec3 p = child.position();
    EXPECT_NEAR(p.x, 12.0f, 1e-4f);  // +z rotated 90 degrees about y is +x, scaled by 2
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);

    // Takes a world position, so the parent's transform has to be undone to get the local one:
    // here (0, 2.5, -5), which scales and turns to (-10, 5, 0) and lands on (0, 5, 0) after adding
    // 10.
    child.setPosition({0, 5, 0});
    EXPECT_NEAR(child.position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(child.position().x, 0.0f, 1e-4f);

    auto& other = world.createObject("Other");
    // The factor 2 came from the old parent, so keeping the world transform means carrying it over
    // into the child's own scale.
    child.setParent(&other, /*keepWorld=*/true);
    EXPECT_NEAR(child.position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(child.lossyScale().x, 2.0f, 1e-4f);
}

TEST(Hierarchy, TemplatesBuildASubtreeAndNameTheRootAsAClone) {
    dw::World world;
    // The callback receives a root that already belongs to a world, which is how it can create
    // children under it.
    dw::ObjectTemplate slotTemplate{"Slot", [](dw::SceneObject& root) {
                                        root.setTag("Slot");
                                        root.world().createObject("Icon", &root);
                                    }};
    auto& parent = world.createObject("Grid");
    auto& slot = world.instantiate(slotTemplate, &parent);
    EXPECT_EQ(slot.name(), "Slot(Clone)");
    EXPECT_EQ(slot.tag(), "Slot");
    EXPECT_EQ(slot.child(0)->name(), "Icon");
    EXPECT_EQ(parent.child(0), &slot);
}

} // namespace
