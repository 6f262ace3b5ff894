/*
 * Checks that toggling swaps the corner map and the full map, and that the map button counts as
 * shown only while it and the map above it are active.
 */
#include "platform/kits/minimap/minimap.h"

#include "platform/engine/world.h"

#include <gtest/gtest.h>

namespace {

TEST(Minimap, TogglingSwapsTheMapsAndTellsListenersAfterwards) {
    dw::World world;
    dw::World::ConstructionScope scope(world);
    auto& map = world.createObject("MiniMap").addComponent<dw::minimap::Minimap>();
    dw::SceneObject& corner = world.createObject("Corner");
    dw::SceneObject& full = world.createObject("FullMap");
    // A child of the full map, so it is hidden along with it.
    dw::SceneObject& button = world.createObject("Back", &full);
    full.setActive(false);
    map.cornerMap = &corner;
    map.fullMap = &full;
    map.mapButton = &button;
    std::vector<bool> seen;
    // The listener asks the map for its state, so seeing true on the first toggle proves that the
    // swap came first.
    auto subscription = map.fullMapToggled.subscribeScoped([&] { seen.push_back(map.isFullMapOpen()); });

    EXPECT_FALSE(map.mapButtonShown());
    map.toggleFullMap();
    EXPECT_TRUE(full.activeSelf());
    EXPECT_FALSE(corner.activeSelf());
    EXPECT_TRUE(map.mapButtonShown());
    button.setActive(false);
    EXPECT_FALSE(map.mapButtonShown());  // the button itself hidden counts as not shown
    map.toggleFullMap();
    EXPECT_TRUE(corner.activeSelf());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(map.stepFlag);  // the map never touches the game's flag
}

} // namespace
