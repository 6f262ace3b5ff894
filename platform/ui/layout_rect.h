#pragma once

#include <glm/vec2.hpp>

#include <array>

#include "platform/engine/component.h"
#include "platform/ui/ui_types.h"

namespace dw {

class Canvas;

// The rectangle of an interface element, placed against its parent's rectangle (the rectangle of
// the nearest ancestor that has one).
//
// Model: the anchors name a box inside the parent's rectangle as fractions of it (min = lower-left
// corner, max = upper-right; equal anchors give a single point). The element's size is that box's
// size plus sizeOffset, so an element anchored to a point has exactly sizeOffset as its size and an
// element stretched over the parent grows with it. The pivot is a point of the element as
// fractions of its own size (0.5, 0.5 = centre); anchoredPosition is where the pivot sits,
// measured from the point of the anchor box at the same fractions.
//
// The element's scene-object transform stays in step: its local position (x, y) is the pivot in
// the parent's local space, whose origin is the parent's pivot, and its local scale scales the
// element about its pivot. Code may move an element either way: setAnchoredPosition, or
// SceneObject::setLocalPosition (placing an item "at local position zero" in a slot); the next
// query notices a transform move and re-expresses it as an anchored position, so anchors keep
// following a parent that changes size. Rotation plays no part in interface layout.
class LayoutRect : public Component {
public:
    glm::vec2 anchorMin() const { return m_anchorMin; }
    glm::vec2 anchorMax() const { return m_anchorMax; }
    void setAnchorMin(glm::vec2 fractions);
    void setAnchorMax(glm::vec2 fractions);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    glm::vec2 pivot() const { return m_pivot; }
    void setPivot(glm::vec2 fractions);

    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(glm::vec2 position);

    // The pivot in canvas space or on the screen, and moving the element so its pivot lands on a
    // given point there (a label following a world object, a panel dragged by its title bar).
    glm::vec2 canvasPosition() const { return localToCanvas(glm::vec2(0.0f)); }
    void setCanvasPosition(glm::vec2 canvasPoint);
    glm::vec2 screenPosition() const { return localToScreen(glm::vec2(0.0f)); }
    void setScreenPosition(glm::vec2 screenPoint);

    // The actual size, in this element's local units (before its own scale).
    glm::vec2 size() const;
    // Keeps the anchors and changes sizeOffset so the size becomes exactly this.
    void setSize(glm::vec2 size);
    glm::vec2 sizeOffset() const { return m_sizeOffset; }
    void setSizeOffset(glm::vec2 offset) { m_sizeOffset = offset; }

    // The rectangle in this element's local space (origin at the pivot).
    UiRect localRect() const;
    // The rectangle in canvas space, and its four corners there: lower-left, upper-left,
    // upper-right, lower-right.
    UiRect canvasRect() const;
    std::array<glm::vec2, 4> canvasCorners() const;
    // The same on the screen, in pixels.
    UiRect screenRect() const;
    std::array<glm::vec2, 4> screenCorners() const;

    bool containsScreenPoint(glm::vec2 screenPoint) const { return screenRect().contains(screenPoint); }

    // Conversions between this element's local space (the space its children's local positions
    // are in) and the canvas or the screen. A point maps back only while the element's scale is
    // not zero on that axis; otherwise the element's pivot is returned.
    glm::vec2 localToCanvas(glm::vec2 localPoint) const;
    glm::vec2 canvasToLocal(glm::vec2 canvasPoint) const;
    glm::vec2 screenToLocal(glm::vec2 screenPoint) const;
    glm::vec2 localToScreen(glm::vec2 localPoint) const;

    // For walks down a tree that already know the parent's rectangle (in the direct parent's
    // local space; nullptr when there is none): brings the transform in step and returns
    // localRect() without looking up the tree.
    UiRect resolveIn(const UiRect* parentRect) const;
    // For layout groups, which know their own rectangle (this element's parent rectangle):
    // anchors, size and anchored position in one step.
    void placeAgainst(const UiRect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                      glm::vec2 anchoredPosition);

    // The canvas this element is drawn on, or nullptr.
    Canvas* canvas() const;
    // The rectangle this one is placed against, or nullptr for the canvas root and loose elements.
    LayoutRect* parentRect() const;

private:
    // Brings anchoredPosition and the transform into step (see the class comment).
    void syncWithTransform() const;
    void syncWith(glm::vec2 reference) const;
    // The point of the anchor box at the pivot's fractions, and the anchor box's size, both in
    // the parent object's local space.
    void anchorFrame(glm::vec2& reference, glm::vec2& boxSize) const;
    void frameIn(const UiRect* parentRect, glm::vec2& reference, glm::vec2& boxSize) const;

    glm::vec2 m_anchorMin{0.5f};
    glm::vec2 m_anchorMax{0.5f};
    glm::vec2 m_pivot{0.5f};
    glm::vec2 m_sizeOffset{100.0f};
    mutable glm::vec2 m_anchoredPosition{0.0f};
    mutable glm::vec2 m_writtenLocal{0.0f};
    mutable bool m_synced = false;
};

} // namespace dw
