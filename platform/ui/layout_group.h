#pragma once

#include <glm/vec2.hpp>

#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/ui_types.h"

namespace dw {

class LayoutRect;
class SceneObject;

// Places the shown children of its object that have a LayoutRect, in child order. Each child is
// anchored to the group's upper-left corner; its pivot is kept. Groups arrange themselves every
// frame before rendering (late update) and whenever arrange() is called; the pointer arranges the
// canvases before each of its hit tests, so pointer events always see current positions.
class LayoutGroup : public Component {
public:
    const Padding& padding() const { return m_padding; }
    void setPadding(const Padding& padding) { m_padding = padding; }
    Alignment childAlignment() const { return m_alignment; }
    void setChildAlignment(Alignment alignment) { m_alignment = alignment; }

    virtual void arrange() = 0;

    // Arranges every enabled group in a subtree, parents before children.
    static void arrangeAll(SceneObject& root);

protected:
    void onLateUpdate() override { arrange(); }
    // The children taking part, in order.
    std::vector<LayoutRect*> laidOutChildren() const;
    // Places a child with its upper-left corner at this offset from the group's upper-left corner
    // (x to the right, y downwards) and gives it this size.
    void place(LayoutRect& child, glm::vec2 offsetFromTopLeft, glm::vec2 size) const;
    // The group's own size, or zero without a LayoutRect.
    glm::vec2 ownSize() const;
    // Reads the group's rectangle for place(); each arrange() starts with it.
    void beginArrangement();

private:
    UiRect m_ownRect;

    Padding m_padding;
    Alignment m_alignment = Alignment::UpperLeft;
};

} // namespace dw
