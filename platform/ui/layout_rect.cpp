/*
 * Works out where an interface element lies from its anchors, pivot and size offset, and maps that
 * to canvas and screen. frameIn yields the anchor box and the reference point in it; size and
 * position are measured from these. The position exists twice, as the anchored position and in the
 * object's transform, and syncWith reconciles them using the last local position this class
 * recorded. Even const queries may therefore write to the transform.
 */
#include "platform/ui/layout_rect.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_space.h"

namespace dw {

namespace {

glm::vec2 lerp(glm::vec2 a, glm::vec2 b, glm::vec2 t) { return a + (b - a) * t; }

// Re-sorts the corners, since a negative scale swaps minimum and maximum.
UiRect normalised(glm::vec2 a, glm::vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

} // namespace

void LayoutRect::setAnchorMin(glm::vec2 fractions) {
    // A direct transform move still waiting must be expressed against the old anchors; after the
    // change the reference point would differ. The other anchor and pivot setters sync first for
    // the same reason.
    syncWithTransform();
    m_anchorMin = fractions;
}

void LayoutRect::setAnchorMax(glm::vec2 fractions) {
    syncWithTransform();
    m_anchorMax = fractions;
}

void LayoutRect::setAnchors(glm::vec2 min, glm::vec2 max) {
    syncWithTransform();
    m_anchorMin = min;
    m_anchorMax = max;
}

void LayoutRect::setPivot(glm::vec2 fractions) {
    syncWithTransform();
    m_pivot = fractions;
}

glm::vec2 LayoutRect::anchoredPosition() const {
    syncWithTransform();
    return m_anchoredPosition;
}

void LayoutRect::setAnchoredPosition(glm::vec2 position) {
    glm::vec2 reference, box;
    anchorFrame(reference, box);
    m_anchoredPosition = position;
    // Recording the value written keeps the next sync from mistaking it for a move made from
    // outside. No sync is needed beforehand, as this position replaces any pending move.
    m_writtenLocal = reference + position;
    m_synced = true;
    SceneObject& o = object();
    o.setLocalPosition({m_writtenLocal.x, m_writtenLocal.y, o.localPosition().z});
}

void LayoutRect::setCanvasPosition(glm::vec2 canvasPoint) {
    if (isCanvasRoot(object())) return;
    const SceneObject* parent = object().parent();
    // Local positions live in the direct parent's space, so the point is taken there before the
    // reference is subtracted.
    const glm::vec2 local = parent ? localToCanvasTransform(*parent).unapply(canvasPoint) : canvasPoint;
    glm::vec2 reference, box;
    anchorFrame(reference, box);
    setAnchoredPosition(local - reference);
}

void LayoutRect::setScreenPosition(glm::vec2 screenPoint) {
    const Canvas* c = canvas();
    setCanvasPosition(c ? c->screenToCanvas(screenPoint) : screenPoint);
}

glm::vec2 LayoutRect::size() const {
    if (isCanvasRoot(object())) return object().getComponent<Canvas>()->size();
    glm::vec2 reference, box;
    anchorFrame(reference, box);
    return box + m_sizeOffset;
}

void LayoutRect::setSize(glm::vec2 size) {
    glm::vec2 reference, box;
    anchorFrame(reference, box);
    // With an anchor box 200 wide, a size of 150 stores -50; if the box later grows to 300, the
    // element becomes 250 wide.
    m_sizeOffset = size - box;
}

UiRect LayoutRect::localRect() const {
    const glm::vec2 s = size();
    // The canvas root takes its size from the Canvas and is always centred on its origin, whatever
    // pivot is set.
    const glm::vec2 pivot = isCanvasRoot(object()) ? glm::vec2(0.5f) : m_pivot;
    const glm::vec2 min = -pivot * s;
    return {min, min + s};
}

UiRect LayoutRect::canvasRect() const {
    const UiTransform t = localToCanvasTransform(object());
    const UiRect local = localRect();
    return normalised(t.apply(local.min), t.apply(local.max));
}

std::array<glm::vec2, 4> LayoutRect::canvasCorners() const {
    const UiRect r = canvasRect();
    return {r.min, glm::vec2(r.min.x, r.max.y), r.max, glm::vec2(r.max.x, r.min.y)};
}

UiRect LayoutRect::screenRect() const {
    const UiRect r = canvasRect();
    const Canvas* c = canvas();
    const float scale = c ? c->scaleFactor() : 1.0f;
    return {r.min * scale, r.max * scale};
}

std::array<glm::vec2, 4> LayoutRect::screenCorners() const {
    const UiRect r = screenRect();
    return {r.min, glm::vec2(r.min.x, r.max.y), r.max, glm::vec2(r.max.x, r.min.y)};
}

glm::vec2 LayoutRect::localToCanvas(glm::vec2 localPoint) const { return localToCanvasTransform(object()).apply(localPoint); }

glm::vec2 LayoutRect::canvasToLocal(glm::vec2 canvasPoint) const {
    return localToCanvasTransform(object()).unapply(canvasPoint);
}

glm::vec2 LayoutRect::screenToLocal(glm::vec2 screenPoint) const {
    const Canvas* c = canvas();
    return canvasToLocal(c ? c->screenToCanvas(screenPoint) : screenPoint);
}

glm::vec2 LayoutRect::localToScreen(glm::vec2 localPoint) const {
    const Canvas* c = canvas();
    const glm::vec2 p = localToCanvas(localPoint);
    return c ? c->canvasToScreen(p) : p;
}

Canvas* LayoutRect::canvas() const { return Canvas::of(object()); }

LayoutRect* LayoutRect::parentRect() const {
    if (isCanvasRoot(object())) return nullptr;
    // Objects without a LayoutRect are skipped, so the result need not be the direct parent;
    // anchorFrame corrects for that.
    for (const SceneObject* o = object().parent(); o; o = o->parent()) {
        if (auto* r = o->getComponent<LayoutRect>()) return r;
    }
    return nullptr;
}

void LayoutRect::anchorFrame(glm::vec2& reference, glm::vec2& boxSize) const {
    const LayoutRect* parent = parentRect();
    if (!parent) {
        frameIn(nullptr, reference, boxSize);
        return;
    }
    UiRect rect = parent->localRect();
    const SceneObject* direct = object().parent();
    if (direct != &parent->object()) {
        // Plain objects between the two: express the parent rectangle in the direct parent's space.
        const UiTransform up = localToCanvasTransform(parent->object());
        const UiTransform down = localToCanvasTransform(*direct);
        // Goes up to canvas space and down again, so the scales and offsets of the objects in
        // between are accounted for.
        rect = normalised(down.unapply(up.apply(rect.min)), down.unapply(up.apply(rect.max)));
    }
    frameIn(&rect, reference, boxSize);
}

void LayoutRect::frameIn(const UiRect* parentRect, glm::vec2& reference, glm::vec2& boxSize) const {
    if (!parentRect) {
        // Without a parent rectangle the anchors have no effect: the anchored position equals the
        // local position and the size equals the size offset.
        reference = glm::vec2(0.0f);
        boxSize = glm::vec2(0.0f);
        return;
    }
    const glm::vec2 boxMin = lerp(parentRect->min, parentRect->max, m_anchorMin);
    const glm::vec2 boxMax = lerp(parentRect->min, parentRect->max, m_anchorMax);
    boxSize = boxMax - boxMin;
    // For a parent from -100 to 100, anchors 0.25 and 0.75 give a box from -50 to 50; a pivot of 0
    // puts the reference at -50, one of 0.5 at 0. With equal anchors the pivot makes no
    // difference.
    reference = lerp(boxMin, boxMax, m_pivot);
}

UiRect LayoutRect::resolveIn(const UiRect* parentRect) const {
    glm::vec2 reference, box;
    frameIn(parentRect, reference, box);
    // The reference comes from the rectangle passed in, so a wrong parent rectangle here would
    // also move the element's transform.
    syncWith(reference);
    const glm::vec2 s = box + m_sizeOffset;
    const glm::vec2 min = -m_pivot * s;
    return {min, min + s};
}

void LayoutRect::placeAgainst(const UiRect& parentRect, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 size,
                              glm::vec2 anchoredPosition) {
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    glm::vec2 reference, box;
    // frameIn reads the anchors, so they must be assigned before this call.
    frameIn(&parentRect, reference, box);
    m_sizeOffset = size - box;
    m_anchoredPosition = anchoredPosition;
    m_writtenLocal = reference + anchoredPosition;
    m_synced = true;
    SceneObject& o = object();
    // Groups arrange each frame, so an unchanged position is not written again. The depth (z) is
    // kept.
    if (glm::vec2(o.localPosition()) != m_writtenLocal) o.setLocalPosition({m_writtenLocal.x, m_writtenLocal.y, o.localPosition().z});
}

void LayoutRect::syncWithTransform() const {
    // The canvas root is not placed by anchors, so its transform is left alone.
    if (isCanvasRoot(object())) return;
    glm::vec2 reference, box;
    anchorFrame(reference, box);
    syncWith(reference);
}

void LayoutRect::syncWith(glm::vec2 reference) const {
    SceneObject& o = object();
    const glm::vec2 local{o.localPosition().x, o.localPosition().y};
    // The exact comparison works because m_writtenLocal holds the very values last written or
    // read. Suppose the anchored position is 10 and the reference moves from 0 to 20: an untouched
    // transform at 10 is moved to 30, while one set to 0 by other code stays there and the
    // anchored position becomes -20.
    if (!m_synced || local != m_writtenLocal) {
        // First look, or the transform was moved directly: that move wins.
        m_anchoredPosition = local - reference;
        m_writtenLocal = local;
        m_synced = true;
        return;
    }
    const glm::vec2 wanted = reference + m_anchoredPosition;
    if (wanted != local) o.setLocalPosition({wanted.x, wanted.y, o.localPosition().z});
    m_writtenLocal = wanted;
}

} // namespace dw
