#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"

namespace dw {

namespace {
glm::vec2 g_screenSize = Canvas::kDefaultScreenSize;
} // namespace

void Canvas::setScreenSize(glm::vec2 pixels) { g_screenSize = glm::max(pixels, glm::vec2(1.0f)); }
glm::vec2 Canvas::screenSize() { return g_screenSize; }
void Canvas::resetScreenSize() { g_screenSize = kDefaultScreenSize; }

void Canvas::setReferenceResolution(glm::vec2 designUnits) { m_reference = glm::max(designUnits, glm::vec2(1.0f)); }

void Canvas::setMatchWidthOrHeight(float match) { m_match = std::clamp(match, 0.0f, 1.0f); }

float Canvas::scaleFactor() const {
    const glm::vec2 ratio = g_screenSize / m_reference;
    // Blending the logarithms keeps a screen twice as wide and half as high at scale 1 for an
    // even match, where a plain average would not.
    const float logScale = std::log2(ratio.x) * (1.0f - m_match) + std::log2(ratio.y) * m_match;
    return std::exp2(logScale);
}

glm::vec2 Canvas::size() const { return g_screenSize / scaleFactor(); }

Canvas* Canvas::of(const SceneObject& object) {
    Canvas* outermost = nullptr;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        if (auto* c = o->getComponent<Canvas>()) outermost = c;
    }
    return outermost;
}

} // namespace dw
