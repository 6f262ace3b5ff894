/*
 * Works out a grid's columns, rows and size, and places a layout group's children in equal cells
 * row by row. The column count is the basis: the row count, the required size and the placement
 * all derive from it, so they agree for the same number of children.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/layout_rect.h"

namespace dw {

void GridLayout::setConstraint(Constraint constraint, int count) {
    m_constraint = constraint;
    // At least 1, because the count is a divisor for fixed rows.
    m_count = std::max(count, 1);
}

int GridLayout::columnsFor(int childCount) const {
    const int n = std::max(childCount, 1);
    switch (m_constraint) {
        case Constraint::FixedColumnCount: return m_count;
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case Constraint::FixedRowCount: return (n + m_count - 1) / m_count;
        case Constraint::Flexible: break;
    }
    const float width = ownSize().x - padding().horizontal();
    const float step = m_cellSize.x + m_spacing.x;
    // Columns have one gap fewer than cells, so one spacing is added to the width: 320 wide with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 absorbs rounding just below a
    // whole number.
    const int fit = step > 0.0f ? static_cast<int>(std::floor((width + m_spacing.x + 0.001f) / step)) : n;
    return std::max(fit, 1);
}

int GridLayout::rowsFor(int childCount) const {
    if (childCount <= 0) return 0;
    const int columns = columnsFor(childCount);
    return (childCount + columns - 1) / columns;
}

glm::vec2 GridLayout::requiredSize(int childCount) const {
    // Two children in five fixed columns span only two, so alignment works on the cells in use.
    const int columns = childCount > 0 ? std::min(columnsFor(childCount), childCount) : 0;
    const int rows = rowsFor(childCount);
    const auto span = [](int cells, float cell, float gap) {
        return cells > 0 ? static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap : 0.0f;
    };
    return {span(columns, m_cellSize.x, m_spacing.x) + padding().horizontal(),
            span(rows, m_cellSize.y, m_spacing.y) + padding().vertical()};
}

void GridLayout::arrange() {
    beginArrangement();
    const auto children = laidOutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    const int columns = columnsFor(n);
    const glm::vec2 block = requiredSize(n) - glm::vec2(padding().horizontal(), padding().vertical());
    const glm::vec2 room = ownSize() - glm::vec2(padding().horizontal(), padding().vertical());
    const glm::vec2 align = alignmentFractions(childAlignment());
    const glm::vec2 start = glm::vec2(padding().left, padding().top) + (room - block) * align;
    for (int i = 0; i < n; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const glm::vec2 offset = start + glm::vec2(static_cast<float>(column), static_cast<float>(row)) * (m_cellSize + m_spacing);
        place(*children[i], offset, m_cellSize);
    }
}

} // namespace dw
