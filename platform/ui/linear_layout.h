#pragma once

#include "platform/ui/layout_group.h"

namespace dw {

// Children in one row (horizontal) or one column (vertical), each keeping its own size, with
// spacing between them. The run is aligned inside the padded rectangle by the child alignment
// along both axes. With expandAcross, each child is stretched across the run (to the padded
// height of a row, the padded width of a column).
class LinearLayout : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void setSpacing(float spacing) { m_spacing = spacing; }
    bool expandAcross() const { return m_expandAcross; }
    void setExpandAcross(bool expand) { m_expandAcross = expand; }

    void arrange() override;

protected:
    explicit LinearLayout(bool horizontal) : m_horizontal(horizontal) {}

private:
    bool m_horizontal;
    float m_spacing = 0.0f;
    bool m_expandAcross = false;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(true) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(false) {}
};

} // namespace dw
