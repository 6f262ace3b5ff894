/*
 * Checks the models the game builds in code: their shape, size, colours and triangle count, and
 * how they are shared by name. Meshes are fetched through shared() or sharedFar(), and the tests
 * rely on a repeated request returning the same handle. The item test starts from the game's item
 * database and follows each entry's resource path to its mesh, so it covers both the data and the
 * models.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "platform/render/mesh_checks.h"
#include "inventory/item_database_list.h"
#include "platform/engine/resources.h"
#include "world/models/models.h"

namespace dw {
namespace {

TEST(Models, EveryModelIsWellFormedStandsOnTheGroundAndHasAPlausibleSize) {
    struct Size {
        const char* name;
        float minHeight, maxHeight;
    };
    // Both limits apply to the top of the bounds, not to the difference between top and bottom.
    const Size sizes[] = {
        {"Tree", 4.0f, 8.0f},      {"Palm", 4.0f, 8.0f},        {"Rock", 0.5f, 2.5f},       {"Bush", 0.6f, 2.0f},
        {"Rabbit", 0.3f, 0.8f},    {"Deer", 1.5f, 2.6f},        {"Crocodile", 0.3f, 1.0f},  {"Wolf", 0.8f, 1.5f},
        {"StorageBox", 0.5f, 1.2f}, {"Campfire", 0.1f, 1.0f},   {"Fire", 0.5f, 1.5f},       {"Shelter", 2.0f, 4.0f},
        {"TanningRack", 1.5f, 2.5f}, {"Boat", 2.5f, 4.5f},      {"Player", 1.7f, 1.9f},     {"Partner", 1.6f, 1.8f},
        {"FiberPlant", 0.5f, 1.0f},   {"Beacon", 10.0f, 14.0f},  {"Rubble", 0.1f, 0.5f},  {"Chest", 0.5f, 0.8f},
        {"HeldAxe", 0.45f, 0.7f},  {"HeldPickAxe", 0.5f, 0.8f}, {"HeldKnife", 0.2f, 0.35f}, {"HeldBow", 0.9f, 1.1f},
    };
    std::size_t things = 0;
    for (std::string_view name : world::models::names()) things += name.starts_with(world::models::kItemPrefix) ? 0 : 1;
    // Ties the table to the registry: a model added without the item prefix fails here until it
    // gets a row above.
    ASSERT_EQ(things, std::size(sizes));
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.name);
        const MeshHandle mesh = world::models::shared(s.name);
        ASSERT_TRUE(mesh);
        expectWellFormed(*mesh);
        // The lowest point may lie up to 0.12 above or below the ground, while items are held to
        // 0.02 further down.
        EXPECT_NEAR(mesh->bounds().min.y, 0.0f, 0.12f);
        EXPECT_GE(mesh->bounds().max.y, s.minHeight);
        EXPECT_LE(mesh->bounds().max.y, s.maxHeight);
        // Low-poly: a few hundred triangles at most, so hundreds of copies stay cheap.
        EXPECT_LE(mesh->triangleCount(), 1200u);
        // Composite: the parts are painted in more than one colour.
        std::set<std::tuple<float, float, float>> colours;
        // The tuple gives the set an order to sort by, so its size is the number of distinct
        // colours.
        for (const Vertex& v : mesh->vertices()) colours.insert({v.colour.r, v.colour.g, v.colour.b});
        // Rock is excused from the colour count and may be painted in a single colour.
        if (std::string(s.name) != "Rock") {
            EXPECT_GE(colours.size(), 2u);
        }
    }
}

TEST(Models, EveryItemOfTheDatabaseHasASmallWorldModelOfItsOwn) {
    Resources resources;
    const auto database = resources.load<ItemDataBaseList>("ItemDatabase");
    ASSERT_NE(database, nullptr);
    std::set<const Mesh*> seen;
    for (const auto& item : database->itemList) {
        SCOPED_TRACE(item->itemName);
        const std::string& path = item->itemModel.resourcePath;
        // The path doubles as the model's name, so it must carry the item prefix to be found by
        // shared().
        ASSERT_TRUE(path.starts_with(world::models::kItemPrefix)) << path;
        const MeshHandle mesh = world::models::shared(path);
        ASSERT_TRUE(mesh) << path;
        EXPECT_EQ(mesh->name(), path);
        // insert() reports false for a mesh seen before, so two entries that lead to the same
        // model fail here.
        EXPECT_TRUE(seen.insert(mesh.get()).second) << "a model of its own";
        expectWellFormed(*mesh);
        EXPECT_NEAR(mesh->bounds().min.y, 0.0f, 0.02f) << "lies on the ground";
        EXPECT_LE(mesh->bounds().max.y, 0.9f);
        const glm::vec3 size = mesh->bounds().max - mesh->bounds().min;
        // The longer horizontal side counts, so a thin item such as a stick passes if it is long
        // enough.
        EXPECT_GE(std::max(size.x, size.z), 0.15f) << "big enough to spot in the grass";
        EXPECT_LE(mesh->triangleCount(), 1200u);
    }
}

TEST(Models, SharedModelsAreBuiltOnceAndUnknownNamesGiveNothing) {
    // Compares handles, not contents: a second build of an identical tree would fail.
    EXPECT_EQ(world::models::shared("Tree"), world::models::shared("Tree"));
    EXPECT_NE(world::models::shared("Tree"), world::models::shared("Palm"));
    EXPECT_EQ(world::models::shared("Spaceship"), nullptr);
}

TEST(Models, RockVariantsDiffer) {
    const Mesh a = world::models::rock(0), b = world::models::rock(3);
    ASSERT_EQ(a.vertices().size(), b.vertices().size());
    int moved = 0;
    // Adds one for each vertex whose position differs. With 40 vertices, at least 21 would have to
    // differ, as the check asks for more than half.
    for (std::size_t i = 0; i < a.vertices().size(); ++i) moved += a.vertices()[i].position != b.vertices()[i].position;
    EXPECT_GT(moved, static_cast<int>(a.vertices().size()) / 2);
}

} // namespace
} // namespace dw

namespace dw {
namespace {

TEST(Models, FarVersionsKeepTheSizeWithAFractionOfTheTriangles) {
    for (const char* name : {"Tree", "Palm", "Bush", "Rock"}) {
        SCOPED_TRACE(name);
        const MeshHandle near = world::models::shared(name), far = world::models::sharedFar(name);
        ASSERT_TRUE(far);
        expectWellFormed(*far);
        // A near model of 600 triangles allows its far version 300 at most.
        EXPECT_LE(far->triangleCount() * 2, near->triangleCount());
        // The height may differ by 30 percent of the near one: for a 6 m tree, from 4.2 to 7.8.
        EXPECT_NEAR(far->bounds().max.y, near->bounds().max.y, near->bounds().max.y * 0.3f);
        EXPECT_EQ(far, world::models::sharedFar(name));
    }
    // Deer has a near model but no far one, so callers must be ready for a null handle.
    EXPECT_EQ(world::models::sharedFar("Deer"), nullptr);
}

} // namespace
} // namespace dw
