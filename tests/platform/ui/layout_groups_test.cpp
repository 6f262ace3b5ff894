/*
 * Checks where grid, row and column layouts put the children of a container, and what sizes they
 * give them. The tests create a container, set up a layout on it, add children and call arrange(),
 * except the last, which lets a world frame do the arranging. Results are compared as offsets from
 * the container's upper-left corner, so the numbers do not depend on where it stands on the
 * canvas.
 */
#include <gtest/gtest.h>

#include "platform/ui/grid_layout.h"
#include "platform/ui/linear_layout.h"
#include "platform/ui/testing/ui_fixture.h"

namespace dw {
namespace {

// Upper-left corner of a child relative to the container's upper-left corner, y downwards.
glm::vec2 offsetInParent(const LayoutRect& child, const LayoutRect& parent) {
    const UiRect c = child.canvasRect();
    const UiRect p = parent.canvasRect();
    // Canvas y grows upwards, so the distance down is the parent's top minus the child's top.
    return {c.min.x - p.min.x, p.max.y - c.max.y};
}

class LayoutGroupTest : public ::testing::Test {
protected:
    LayoutRect& container(glm::vec2 size) { return ui.rect("Slots", {640, 360}, size); }
    // The children all start at the parent's centre, so any other place they end up in comes from
    // the layout. They are named from "1" upwards.
    std::vector<LayoutRect*> children(LayoutRect& parent, int n, glm::vec2 size = {10, 10}) {
        std::vector<LayoutRect*> made;
        for (int i = 0; i < n; ++i) made.push_back(&ui.rect(std::to_string(i + 1), {0, 0}, size, &parent.object()));
        return made;
    }

    UiFixture ui;
};

TEST_F(LayoutGroupTest, GridWithFixedColumnsFillsRowsWithPaddingAndSpacing) {
    LayoutRect& slots = container({300, 300});
    auto& grid = slots.object().addComponent<GridLayout>();
    grid.setCellSize({50, 50});
    grid.setSpacing({5, 5});
    // The order is left, right, top, bottom: the first cell starts at {10, 35}.
    grid.setPadding({10, 10, 35, 10});
    grid.setConstraint(GridLayout::Constraint::FixedColumnCount, 5);
    auto cells = children(slots, 7);
    grid.arrange();
    struct Case {
        int index;
        glm::vec2 offset;
    };
    // Cells repeat every 55 units, 50 plus 5 of spacing. Index 4 ends the first row at 10 + 4 x 55
    // = 230, and index 5 wraps to the left edge one row down, at 35 + 55 = 90.
    for (const Case& c : {Case{0, {10, 35}}, Case{1, {65, 35}}, Case{4, {230, 35}}, Case{5, {10, 90}}, Case{6, {65, 90}}}) {
        const glm::vec2 got = offsetInParent(*cells[c.index], slots);
        EXPECT_NEAR(got.x, c.offset.x, 1e-3f) << c.index;
        EXPECT_NEAR(got.y, c.offset.y, 1e-3f) << c.index;
        EXPECT_NEAR(cells[c.index]->size().x, 50.0f, 1e-3f);
    }
    EXPECT_EQ(grid.rowsFor(7), 2);
    // Five columns need 250 for cells, 20 for the gaps between them and 20 for padding, 290 in
    // all.
    EXPECT_NEAR(grid.requiredSize(25).x, 5 * 50 + 4 * 5 + 20, 1e-3f);
}

TEST_F(LayoutGroupTest, GridSkipsHiddenChildrenAndAlignsTheBlock) {
    LayoutRect& slots = container({200, 100});
    auto& grid = slots.object().addComponent<GridLayout>();
    grid.setCellSize({40, 40});
    grid.setConstraint(GridLayout::Constraint::FixedColumnCount, 2);
    grid.setChildAlignment(Alignment::UpperCenter);
    auto cells = children(slots, 3);
    // The hidden child takes up no cell, so the two others move up into a single row instead of
    // leaving a gap at its place.
    cells[0]->object().setActive(false);
    grid.arrange();
    // Two shown cells, 80 wide, centred in 200.
    EXPECT_NEAR(offsetInParent(*cells[1], slots).x, 60.0f, 1e-3f);
    // The block starts at (200 - 80) / 2 = 60, and the second cell follows one cell width later.
    EXPECT_NEAR(offsetInParent(*cells[2], slots).x, 100.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    LayoutRect& slots = container({170, 300});
    auto& grid = slots.object().addComponent<GridLayout>();
    grid.setCellSize({50, 50});
    grid.setSpacing({10, 0});
    EXPECT_EQ(grid.columnsFor(9), 3);  // 3 x 50 + 2 x 10 = 170
    // One unit short of three columns drops the third. Below the width of a single cell the count
    // still stays at 1, so the grid always has a column to fill.
    slots.setSize({169, 300});
    EXPECT_EQ(grid.columnsFor(9), 2);
    slots.setSize({10, 300});
    EXPECT_EQ(grid.columnsFor(9), 1);
}

TEST_F(LayoutGroupTest, HorizontalRowKeepsSizesAndAlignsAcross) {
    LayoutRect& row = container({400, 100});
    auto& layout = row.object().addComponent<HorizontalLayout>();
    layout.setSpacing(10);
    layout.setPadding({5, 5, 5, 5});
    layout.setChildAlignment(Alignment::MiddleLeft);
    // Two calls are used because the children differ in size. Their order in the row follows the
    // order of creation, so the second starts at 5 + 50 + 10 = 65.
    auto a = children(row, 1, {50, 20});
    auto b = children(row, 1, {80, 40});
    layout.arrange();
    EXPECT_NEAR(offsetInParent(*a[0], row).x, 5.0f, 1e-3f);
    EXPECT_NEAR(offsetInParent(*a[0], row).y, 40.0f, 1e-3f);  // (90 - 20) / 2 + 5
    EXPECT_NEAR(offsetInParent(*b[0], row).x, 65.0f, 1e-3f);
    EXPECT_NEAR(offsetInParent(*b[0], row).y, 30.0f, 1e-3f);
    EXPECT_NEAR(b[0]->size().x, 80.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalColumnStacksDownwardsAndCanStretchAcross) {
    LayoutRect& column = container({200, 300});
    auto& layout = column.object().addComponent<VerticalLayout>();
    layout.setSpacing(4);
    // Expanding across replaces the children's width of 30 with the column's 200. Their height of
    // 20 is kept, so with the spacing they follow each other every 24 units.
    layout.setExpandAcross(true);
    auto items = children(column, 3, {30, 20});
    layout.arrange();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(offsetInParent(*items[i], column).y, i * 24.0f, 1e-3f);
        EXPECT_NEAR(items[i]->size().x, 200.0f, 1e-3f);
    }
}

TEST_F(LayoutGroupTest, GroupsArrangeThemselvesEachFrame) {
    LayoutRect& slots = container({300, 300});
    auto& grid = slots.object().addComponent<GridLayout>();
    grid.setConstraint(GridLayout::Constraint::FixedColumnCount, 3);
    auto cells = children(slots, 2);
    // arrange() is not called here, so the frame must do it. The second cell lands at 100 because
    // the cell size is left at its default.
    ui.world().step();
    EXPECT_NEAR(offsetInParent(*cells[1], slots).x, 100.0f, 1e-3f);
}

} // namespace
} // namespace dw
