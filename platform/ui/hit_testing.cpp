/*
 * Finds which interface objects lie under a screen point. The outermost canvases are gathered and
 * sorted by order, each is walked with the point converted to its own space, and the hits,
 * collected back to front, are reversed so that the topmost comes first. The single-object check
 * skips that walk and therefore does not tell whether something else covers the object.
 */
#include "platform/ui/hit_testing.h"

#include <algorithm>

#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/hit_test_group.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/ui_space.h"

namespace dw {

bool catchesHitAt(const SceneObject& object, glm::vec2 screenPoint) {
    if (object.isDestroyPending() || !object.activeInHierarchy()) return false;
    const auto graphics = object.getComponents<Graphic>();
    // One enabled, hit-catching graphic is enough, even beside others that let hits through.
    const bool catches = std::any_of(graphics.begin(), graphics.end(),
                                     [](const Graphic* g) { return g->enabled() && g->catchesHits(); });
    if (!catches) return false;
    const auto* rect = object.getComponent<LayoutRect>();
    if (!rect || !rect->containsScreenPoint(screenPoint)) return false;
    return HitTestGroup::hitsAllowed(object);
}

namespace {

// The outermost enabled canvases of a shown subtree, in tree order.
void findCanvases(SceneObject& object, std::vector<SceneObject*>& found) {
    if (!object.activeSelf() || object.isDestroyPending()) return;
    if (const auto* canvas = object.getComponent<Canvas>(); canvas && canvas->enabled()) {
        found.push_back(&object);
        // The search ends at an enabled canvas, so canvases nested in it are not listed as roots;
        // a disabled canvas is searched through instead.
        return;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) findCanvases(*object.child(i), found);
}

} // namespace

std::vector<SceneObject*> rootCanvases(const World& world) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : world.roots()) findCanvases(*root, found);
    // A stable sort keeps canvases of equal order in tree order, so the later one counts as on
    // top.
    std::stable_sort(found.begin(), found.end(), [](SceneObject* a, SceneObject* b) {
        return a->getComponent<Canvas>()->sortOrder() < b->getComponent<Canvas>()->sortOrder();
    });
    return found;
}

std::vector<SceneObject*> hitTestAll(const World& world, glm::vec2 screenPoint) {
    std::vector<SceneObject*> hits;
    for (SceneObject* canvasObject : rootCanvases(world)) {
        if (!canvasObject->activeInHierarchy()) continue;
        const glm::vec2 point = canvasObject->getComponent<Canvas>()->screenToCanvas(screenPoint);
        walkCanvas(*canvasObject, [&](const SceneObject& o, const UiWalkState& state) {
            if (!state.rect || !state.hitsAllowed) return true;
            bool catches = false;
            for (const auto& c : o.components()) {
                const auto* g = dynamic_cast<const Graphic*>(c.get());
                catches = catches || (g && g->enabled() && g->catchesHits() && !g->isDestroyPending());
            }
            // The rectangle is brought into canvas space by the walk's transform, matching the
            // point converted above.
            if (catches && state.toCanvas.applyTo(*state.rect).contains(point)) hits.push_back(const_cast<SceneObject*>(&o));
            return true;
        });
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

SceneObject* hitTest(const World& world, glm::vec2 screenPoint) {
    // Builds the full list even though only its first entry is used.
    const auto hits = hitTestAll(world, screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

} // namespace dw
