#pragma once

#include "platform/ui/layout_group.h"

namespace dw {

// Cells of one size in rows, filled left to right and top to bottom. The number of columns is
// fixed (FixedColumnCount), follows from a fixed number of rows (FixedRowCount), or is as many
// as fit the group's width (Flexible, at least one). The block of cells is aligned inside the
// padded rectangle by the child alignment.
class GridLayout : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize() const { return m_cellSize; }
    void setCellSize(glm::vec2 size) { m_cellSize = size; }
    glm::vec2 spacing() const { return m_spacing; }
    void setSpacing(glm::vec2 spacing) { m_spacing = spacing; }
    Constraint constraint() const { return m_constraint; }
    // Counts below 1 become 1.
    void setConstraint(Constraint constraint, int count = 1);
    int constraintCount() const { return m_count; }

    // Columns and rows for n children under the current settings.
    int columnsFor(int childCount) const;
    int rowsFor(int childCount) const;
    // The size the grid's cells and padding take for n children.
    glm::vec2 requiredSize(int childCount) const;

    void arrange() override;

private:
    glm::vec2 m_cellSize{100.0f};
    glm::vec2 m_spacing{0.0f};
    Constraint m_constraint = Constraint::Flexible;
    int m_count = 2;
};

} // namespace dw
