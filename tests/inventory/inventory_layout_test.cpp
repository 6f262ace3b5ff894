/*
 * Checks the shape of a grid and the place of stacks within it: sorting, resizing, count texts,
 * lookups, removal and the defaults each kind of panel is built with. Most checks compare the
 * slots read in order, because the slot objects and the grid's item list are separate records that
 * can disagree until updateItemList reads the slots again. Resizing is the step that can leave
 * stacks without a slot, so its return value matters as much as the grid it leaves behind.
 */
#include "inventory_fixture.h"

#include "inventory/panel_markers.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

using GridLayoutTest = InventoryTest;

TEST_F(GridLayoutTest, SortMovesItemsToTheFrontKeepingTheirOrder) {
    Inventory& grid = panel(5, 1);
    fill(grid, "Wood 1, -, -, Stone 2, Apple 3");
    grid.sortItems();
    EXPECT_EQ(contents(grid), "Wood 1, Stone 2, Apple 3, -, -");
    for (dw::SceneObject* slot : grid.slots()) {
        if (slot->childCount() > 0) {
            // A moved item has to sit at the origin of its new slot, with no offset left over from
            // the move.
            EXPECT_EQ(slot->child(0)->localPosition(), glm::vec3(0.0f));
        }
    }
}

// Shrinking puts a removed stack back whole, and hands back what finds no room.
TEST_F(GridLayoutTest, ShrinkingKeepsEveryStack) {
    struct Case {
        int width, height;
        const char* before;
        const char* after;
        std::vector<std::string> unplaced;
    };
    // Going from six slots to four, Wood 7 loses the sixth slot and takes the first empty one, the
    // second. Going to two slots leaves no room, so the removed stacks are returned, the one from
    // the later slot first. Asking for the present size moves nothing, even with gaps in the grid.
    const Case cases[] = {
        {2, 2, "Stone 1, -, -, -, -, Wood 7", "Stone 1, Wood 7, -, -", {}},
        {1, 2, "Stone 1, Apple 2, -, Wood 7, Sand 4, -", "Stone 1, Apple 2", {"Sand 4", "Wood 7"}},
        {3, 2, "Stone 1, -, -, -, -, Wood 7", "Stone 1, -, -, -, -, Wood 7", {}},
    };
    for (const Case& c : cases) {
        Inventory& grid = panel(3, 2);
        fill(grid, c.before);
        const auto unplaced = grid.updateSlotAmount(c.width, c.height);
        EXPECT_EQ(contents(grid), c.after) << c.before;
        std::vector<std::string> handed;
        for (const auto& stack : unplaced) handed.push_back(stack->itemName + " " + std::to_string(stack->itemValue));
        EXPECT_EQ(handed, c.unplaced) << c.before;
        // The list must already match the slots when the call returns, with no updateItemList by
        // the caller.
        EXPECT_EQ(grid.ItemsInInventory.size(), grid.getItemList().size());
        world().destroyImmediate(grid.object());
    }
}

TEST_F(GridLayoutTest, GrowingAddsSlotsNamedByPosition) {
    Inventory& grid = panel(2, 1);
    fill(grid, "Wood 2, Stone 1");
    auto unplaced = grid.updateSlotAmount(3, 2);
    EXPECT_TRUE(unplaced.empty());
    std::vector<std::string> names;
    for (dw::SceneObject* slot : grid.slots()) {
        names.push_back(slot->name());
        EXPECT_EQ(slot->tag(), "Slot");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(contents(grid), "Wood 2, Stone 1, -, -, -, -");
    auto* layout = grid.slotContainer()->getComponent<dw::GridLayout>();
    EXPECT_EQ(layout->constraintCount(), 3);
    grid.adjustInventorySize();
    // Three slots of 50, two gaps of 5 and a padding of 10 on both sides give a width of 180.
    EXPECT_FLOAT_EQ(grid.slotContainer()->getComponent<dw::LayoutRect>()->size().x, 3 * 50 + 5 * 2 + 10 + 10);
}

TEST_F(GridLayoutTest, CountTextsFollowTheStackLimitAndTheStackableFlag) {
    Inventory& grid = panel(3, 1);
    grid.positionNumberX = 12;
    grid.positionNumberY = -8;
    fill(grid, "Wood 7, Helmet 1, -");
    grid.stackableSettings();
    // Reaches the count text through the slot's item object, whose second child carries it; the
    // slot must be filled.
    auto count = [&](std::size_t slot) { return grid.slots()[slot]->child(0)->child(1)->getComponent<dw::Text>(); };
    EXPECT_EQ(count(0)->text(), "7");
    EXPECT_TRUE(count(0)->enabled());
    EXPECT_EQ(grid.slots()[0]->child(0)->child(1)->localPosition(), glm::vec3(12.0f, -8.0f, 0.0f));
    // A Helmet has a stack limit of 1, so its count is hidden even while the grid is stackable.
    EXPECT_FALSE(count(1)->enabled());
    grid.stackable = false;
    grid.stackableSettings();
    EXPECT_FALSE(count(0)->enabled());
}

TEST_F(GridLayoutTest, LookupsAreByIdentityOrByName) {
    Inventory& grid = panel(3, 1);
    fill(grid, "Wood 1, -, Wood 2");
    const auto second = grid.ItemsInInventory[1];
    EXPECT_EQ(grid.getPositionOfItem(second), 2);
    EXPECT_EQ(grid.getItemObject(second), grid.slots()[2]->child(0));
    Item lookalike = *second;
    // A copy with equal fields is a different object, so the identity lookup gives -1.
    EXPECT_EQ(grid.getPositionOfItem(std::make_shared<Item>(lookalike)), -1);
    // By name the first Wood wins, in slot index 0, although the copy was made from the one in
    // index 2.
    EXPECT_EQ(grid.getItemObjectByName(lookalike), grid.slots()[0]->child(0));

    // Takes the stack off the list only; its object stays in the slot, so updateItemList can list
    // it again for the next removal.
    grid.deleteItemFromInventory(second);
    EXPECT_EQ(grid.ItemsInInventory.size(), 1u);
    EXPECT_EQ(contents(grid), "Wood 1, -, Wood 2");
    grid.updateItemList();
    grid.deleteItemFromInventoryWithObject(second);
    // The removal is checked after a frame has run, not straight after the call.
    world().step();
    EXPECT_EQ(contents(grid), "Wood 1, -, -");
    grid.deleteAllItems();
    world().step();
    EXPECT_EQ(contents(grid), "-, -, -");
}

TEST_F(GridLayoutTest, PanelKindsGetTheirDefaults) {
    struct Case {
        inventory::PanelKind kind;
        int width, height, slotSize, paddingTop;
        const char* tag;
        bool staysShown;
    };
    const Case cases[] = {
        {inventory::PanelKind::Plain, 5, 5, 50, 35, "Panel", false},
        {inventory::PanelKind::Hotbar, 9, 1, 50, 10, "Panel", true},
        {inventory::PanelKind::CraftSystem, 3, 3, 55, 35, "CraftSystem", false},
        {inventory::PanelKind::Equipment, 2, 4, 50, 35, "EquipmentSystem", false},
    };
    for (const Case& c : cases) {
        inventory::PanelSettings settings;
        settings.kind = c.kind;
        // Only the kind is set, so the sizes, paddings and tag checked below are the builder's own
        // defaults.
        Inventory& grid = inventory::buildPanel(world(), &canvas(), settings);
        EXPECT_EQ(grid.width, c.width);
        EXPECT_EQ(grid.height, c.height);
        EXPECT_EQ(grid.slotSize, c.slotSize);
        EXPECT_EQ(grid.paddingTop, c.paddingTop);
        EXPECT_EQ(grid.iconSize, 100);
        EXPECT_EQ(grid.object().tag(), c.tag);
        EXPECT_EQ(grid.slots().size(), static_cast<std::size_t>(c.width * c.height));
        // Nothing here activates the panel, so this is the state the builder leaves: the hotbar is
        // shown, the others are hidden.
        EXPECT_EQ(grid.object().activeSelf(), c.staysShown);
        world().destroyImmediate(grid.object());
    }
    inventory::PanelSettings craft;
    craft.kind = inventory::PanelKind::CraftSystem;
    Inventory& grid = inventory::buildPanel(world(), &canvas(), craft);
    EXPECT_EQ(grid.paddingLeft, 25);
    EXPECT_EQ(grid.paddingBottom, 95);
    inventory::PanelSettings equipment;
    equipment.kind = inventory::PanelKind::Equipment;
    Inventory& gear = inventory::buildPanel(world(), &canvas(), equipment);
    EXPECT_EQ(gear.paddingBetweenX, 100);
    EXPECT_EQ(gear.paddingBetweenY, 20);
    // The slot total follows from the default size of 2 by 4.
    EXPECT_EQ(gear.object().getComponent<EquipmentSystem>()->slotsInTotal, 8);
}
