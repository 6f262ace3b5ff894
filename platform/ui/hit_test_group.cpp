/*
 * Combines the groups on an object and its ancestors into one answer, using a single upward walk
 * for all three queries. The two permission queries end at the first refusal, while alpha is
 * multiplied over the whole walk.
 */
#include "platform/ui/hit_test_group.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"

namespace dw {

void HitTestGroup::setAlpha(float alpha) { m_alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

namespace {

// Calls visit on every enabled group from the object upwards until one ignores its parents or
// visit returns false.
template <class Visit>
void forEachGroup(const SceneObject& object, const Visit& visit) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (HitTestGroup* g : o->getComponents<HitTestGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            // Stopping waits until this object's other groups have been visited; only its
            // ancestors are skipped.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}

} // namespace

bool HitTestGroup::hitsAllowed(const SceneObject& object) {
    bool allowed = true;
    // The assignment is intended: it stores the answer and, when false, ends the walk.
    forEachGroup(object, [&](const HitTestGroup& g) { return allowed = g.blocksHits(); });
    return allowed;
}

bool HitTestGroup::interactableAt(const SceneObject& object) {
    bool allowed = true;
    forEachGroup(object, [&](const HitTestGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

float HitTestGroup::alphaAt(const SceneObject& object) {
    float alpha = 1.0f;
    forEachGroup(object, [&](const HitTestGroup& g) {
        // Two nested groups at 0.5 give 0.25.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

} // namespace dw
