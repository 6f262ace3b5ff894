/*
 * Draws markers over a map picture. At start the whole scene is walked once for objects to mark,
 * and an image is created under this object for each, paired with its target in m_marks. Each late
 * update then moves the marks and the player's arrow through mapPoint and hides marks whose target
 * is not showing.
 */
#include "frontend/hud/map_view.h"

#include <cmath>
#include <string>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"

namespace frontend::hud {
namespace {

constexpr float kPi = 3.14159265f;

bool marksMap(const dw::SceneObject& object) { return object.name() == "MinimapMarker" || object.tag() == "MinimapMarker"; }

// Every object below root, hidden ones too, that the map marks: (object, is it an end point).
void collect(dw::SceneObject& root, std::vector<std::pair<dw::SceneObject*, bool>>& into) {
    for (dw::SceneObject* child : root.children()) {
        if (marksMap(*child)) {
            // The marker the world puts on an end point still shows as the end point's flag.
            into.emplace_back(child, root.name() == "EndPoint");
        } else if (child->name() == "EndPoint") {
            // The recursion below flags a marker that is a direct child of this end point, so the
            // end point gets its own flag only without one; otherwise two flags would stand here.
            bool marked = false;
            for (const dw::SceneObject* below : child->children()) marked = marked || marksMap(*below);
            if (!marked) into.emplace_back(child, true);
        }
        collect(*child, into);
    }
}

} // namespace

glm::vec2 MapView::mapPoint(const glm::vec3& world) const {
    const auto* rect = object().getComponent<dw::LayoutRect>();
    const glm::vec2 picture = rect ? rect->size() : glm::vec2(0.0f);
    // With origin 0, size 100 and a picture 200 wide, x = 75 is a share of 0.75 and lands 50 right
    // of the centre. World z runs up the picture, and points outside the square are held at its
    // edge.
    const glm::vec2 share = (glm::vec2(world.x, world.z) - origin) / (size > 0.0f ? size : 1.0f);
    return (glm::clamp(share, 0.0f, 1.0f) - 0.5f) * picture;
}

int MapView::headingStep(const glm::vec3& forward) {
    // Clockwise from north (+z) towards east (+x).
    float angle = std::atan2(forward.x, forward.z);
    if (angle < 0.0f) angle += 2.0f * kPi;
    // East is a quarter turn, so step 4. An angle of 350 degrees rounds up to 16, which the
    // remainder brings back to 0, north.
    return static_cast<int>(std::lround(angle / (2.0f * kPi) * 16.0f)) % 16;
}

void MapView::onStart() {
    std::vector<std::pair<dw::SceneObject*, bool>> found;
    for (dw::SceneObject* root : world().roots()) {
        // collect looks only below the object it is given, so the roots are tested here.
        if (marksMap(*root)) found.emplace_back(root, false);
        collect(*root, found);
    }
    // Objects are created only after the walk has ended, so no child list changes while it is
    // being iterated.
    for (const auto& [target, endPoint] : found) {
        dw::SceneObject& mark = world().createObject(endPoint ? "EndPointMark" : "Mark", &object());
        auto& rect = mark.addComponent<dw::LayoutRect>();
        rect.setSize(glm::vec2(markSize));
        // A pin's point and a flag's foot stand on the spot.
        rect.setPivot({endPoint ? 0.3f : 0.5f, 0.05f});
        auto& picture = mark.addComponent<dw::Image>();
        picture.setSprite(endPoint ? "Hud/EndFlag" : "Hud/MapMarker");
        picture.setColour(markColour);
        picture.setCatchesHits(false);
        m_marks.push_back({target, &mark});
    }
    // The player's arrow goes on top of the marks.
    if (dw::Image* arrow = heading.get()) arrow->object().setAsLastSibling();
}

void MapView::onLateUpdate() {
    for (const Mark& entry : m_marks) {
        dw::SceneObject* mark = entry.mark.get();
        if (!mark) continue;
        const dw::SceneObject* target = entry.target.get();
        // Uses the state in the hierarchy, so a target under a hidden parent loses its mark too.
        const bool shown = target && target->activeInHierarchy();
        if (mark->activeSelf() != shown) mark->setActive(shown);
        if (shown) mark->getComponent<dw::LayoutRect>()->setAnchoredPosition(mapPoint(target->position()));
    }
    const dw::SceneObject* body = player.get();
    dw::Image* arrow = heading.get();
    if (!body || !arrow) return;
    arrow->setSprite("Hud/Heading" + std::to_string(headingStep(body->forward())));
    if (auto* rect = arrow->object().getComponent<dw::LayoutRect>()) rect->setAnchoredPosition(mapPoint(body->position()));
}

} // namespace frontend::hud
