/*
 * Works out where interface objects lie on their canvas and what their hit-test groups allow.
 * localToCanvasTransform climbs from one object to its canvas root, while walkCanvas goes down
 * from the root and builds each child's state from its parent's, so a full pass does not climb
 * again for every object.
 */
#include "platform/ui/ui_space.h"

#include "platform/engine/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test_group.h"
#include "platform/ui/layout_rect.h"

namespace dw {

namespace {

// A negative scale swaps corners, so they are sorted per axis: x 0..10 under scale -1 gives 0 and
// -10, kept as -10..0.
UiRect normalised(glm::vec2 a, glm::vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

UiTransform transformStep(const SceneObject& object) {
    const glm::vec3 p = object.localPosition();
    const glm::vec3 s = object.localScale();
    return {{s.x, s.y}, {p.x, p.y}};
}

void applyGroups(const SceneObject& object, UiWalkState& state) {
    bool blocks = true, interactable = true, restart = false;
    float alpha = 1.0f;
    bool any = false;
    // Groups on the same object combine first: alphas 0.5 and 0.5 give 0.25, and one refusal is
    // enough. If one of them ignores its parents, the combined values replace the inherited ones
    // instead of narrowing them.
    for (const auto& c : object.components()) {
        const auto* g = dynamic_cast<const HitTestGroup*>(c.get());
        if (!g || !g->enabled() || g->isDestroyPending()) continue;
        any = true;
        blocks = blocks && g->blocksHits();
        interactable = interactable && g->interactable();
        alpha *= g->alpha();
        restart = restart || g->ignoreParentGroups();
    }
    if (!any) return;
    if (restart) {
        state.hitsAllowed = blocks;
        state.interactable = interactable;
        state.alpha = alpha;
    } else {
        state.hitsAllowed = state.hitsAllowed && blocks;
        state.interactable = state.interactable && interactable;
        state.alpha *= alpha;
    }
}

void walkBelow(const SceneObject& object, const UiWalkState& state,
               const std::function<bool(const SceneObject&, const UiWalkState&)>& visit) {
    const std::size_t count = object.childCount();
    // Children that visit appends are not walked, since the count is taken beforehand; the second
    // test keeps the index in range if visit removes some.
    for (std::size_t i = 0; i < count && i < object.childCount(); ++i) {
        const SceneObject* child = object.child(i);
        if (!child->activeSelf() || child->isDestroyPending()) continue;
        UiWalkState next = state;
        if (const auto* rect = child->getComponent<LayoutRect>()) {
            next.rect = rect->resolveIn(state.frame ? &*state.frame : nullptr);
            next.frame = next.rect;
        } else {
            // next began as a copy of the parent's state, so without this the child would report
            // its parent's rectangle as its own.
            next.rect.reset();
        }
        const UiTransform step = transformStep(*child);
        next.toCanvas = state.toCanvas.then(step);
        // A child without a rectangle hands the frame on in its own space: x -50..50 through scale
        // 2 and offset 10 becomes -30..20.
        if (!next.rect && state.frame) next.frame = normalised(step.unapply(state.frame->min), step.unapply(state.frame->max));
        applyGroups(*child, next);
        if (visit(*child, next)) walkBelow(*child, next, visit);
    }
}

} // namespace

glm::vec2 UiTransform::unapply(glm::vec2 p) const {
    const glm::vec2 d = p - offset;
    return {scale.x != 0.0f ? d.x / scale.x : 0.0f, scale.y != 0.0f ? d.y / scale.y : 0.0f};
}

UiRect UiTransform::applyTo(const UiRect& r) const { return normalised(apply(r.min), apply(r.max)); }

bool isCanvasRoot(const SceneObject& object) {
    const Canvas* own = object.getComponent<Canvas>();
    return own && Canvas::of(object) == own;
}

UiTransform localToCanvasTransform(const SceneObject& object) {
    if (isCanvasRoot(object)) {
        const Canvas* canvas = object.getComponent<Canvas>();
        // The root's own position and scale play no part. Its local origin is the middle of the
        // canvas, so at 800 by 600 the point (0, 0) maps to (400, 300).
        return {glm::vec2(1.0f), canvas->size() * 0.5f};
    }
    if (auto* rect = object.getComponent<LayoutRect>()) (void)rect->anchoredPosition();  // brings the transform in step
    const UiTransform step = transformStep(object);
    if (!object.parent()) return step;
    // The object's own step applies first: with scale 2 and offset (10, 0) below that root, the
    // point (5, 0) becomes (20, 0) and then (420, 300).
    return localToCanvasTransform(*object.parent()).then(step);
}

void walkCanvas(const SceneObject& canvasRoot, const std::function<bool(const SceneObject&, const UiWalkState&)>& visit) {
    if (!canvasRoot.activeSelf() || canvasRoot.isDestroyPending()) return;
    UiWalkState state;
    state.toCanvas = localToCanvasTransform(canvasRoot);
    if (const auto* rect = canvasRoot.getComponent<LayoutRect>()) {
        state.rect = rect->localRect();
        state.frame = state.rect;
    }
    applyGroups(canvasRoot, state);
    if (visit(canvasRoot, state)) walkBelow(canvasRoot, state, visit);
}

} // namespace dw
