/*
 * Finds and places the children of layout groups. An arrange() calls beginArrangement first, as
 * place() measures from the rectangle cached there.
 */
#include "platform/ui/layout_group.h"

#include "platform/engine/scene_object.h"
#include "platform/ui/layout_rect.h"

namespace dw {

void LayoutGroup::arrangeAll(SceneObject& root) {
    if (!root.activeInHierarchy() || root.isDestroyPending()) return;
    for (LayoutGroup* group : root.getComponents<LayoutGroup>()) {
        // A disabled group leaves its children where they are, but groups below it are still
        // arranged. Parents go first because they set the sizes their children arrange within.
        if (group->enabled()) group->arrange();
    }
    for (SceneObject* child : root.children()) arrangeAll(*child);
}

std::vector<LayoutRect*> LayoutGroup::laidOutChildren() const {
    std::vector<LayoutRect*> found;
    for (SceneObject* child : object().children()) {
        if (!child->activeSelf() || child->isDestroyPending()) continue;
        if (auto* rect = child->getComponent<LayoutRect>()) found.push_back(rect);
    }
    return found;
}

void LayoutGroup::beginArrangement() {
    const auto* rect = object().getComponent<LayoutRect>();
    m_ownRect = rect ? rect->localRect() : UiRect{};
}

void LayoutGroup::place(LayoutRect& child, glm::vec2 offsetFromTopLeft, glm::vec2 size) const {
    const glm::vec2 pivot = child.pivot();
    // Converts a downward corner offset into an upward pivot position: offset (10, 20), size (100,
    // 40) and a centred pivot give (60, -40).
    child.placeAgainst(m_ownRect, {0.0f, 1.0f}, {0.0f, 1.0f}, size,
                       {offsetFromTopLeft.x + pivot.x * size.x, -offsetFromTopLeft.y - (1.0f - pivot.y) * size.y});
}

glm::vec2 LayoutGroup::ownSize() const {
    const auto* rect = object().getComponent<LayoutRect>();
    return rect ? rect->size() : glm::vec2(0.0f);
}

} // namespace dw
