#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/component.h"
#include "platform/ui/ui_types.h"

namespace dw {

class SceneObject;
class LayoutRect;

// The root of an interface tree. Everything below it is laid out in design units against a
// reference resolution and drawn scaled to the screen: the scale factor blends the width ratio
// and the height ratio of screen to reference (logarithmically, by matchWidthOrHeight), so a
// 1280 x 720 design fills a 1920 x 1080 screen at scale 1.5 whatever the blend.
//
// The canvas object also carries a LayoutRect; that rectangle always covers the whole canvas,
// whatever its own anchors say. In the game's scenes the canvas object is tagged "Canvas".
class Canvas : public Component {
public:
    static constexpr glm::vec2 kDefaultReferenceResolution{1280.0f, 720.0f};
    static constexpr glm::vec2 kDefaultScreenSize{1920.0f, 1080.0f};

    // The screen every canvas draws on, in pixels; one per process. The front end reports the
    // window's size here; headless runs keep 1920 x 1080. Sizes below 1 x 1 are raised to it.
    static void setScreenSize(glm::vec2 pixels);
    static glm::vec2 screenSize();
    // Back to the default screen; tests call it between cases.
    static void resetScreenSize();

    glm::vec2 referenceResolution() const { return m_reference; }
    void setReferenceResolution(glm::vec2 designUnits);
    // 0 follows the width ratio only, 1 the height ratio only.
    float matchWidthOrHeight() const { return m_match; }
    void setMatchWidthOrHeight(float match);

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas's extent in canvas units: the screen divided by the scale factor.
    glm::vec2 size() const;
    UiRect canvasRect() const { return {glm::vec2(0.0f), size()}; }

    glm::vec2 screenToCanvas(glm::vec2 screenPoint) const { return screenPoint / scaleFactor(); }
    glm::vec2 canvasToScreen(glm::vec2 canvasPoint) const { return canvasPoint * scaleFactor(); }

    // Canvases draw in ascending order (the highest is on top); equal orders in tree order.
    int sortOrder() const { return m_sortOrder; }
    void setSortOrder(int order) { m_sortOrder = order; }

    // The canvas a scene object is drawn on: the outermost Canvas among it and its ancestors.
    // nullptr for objects outside any interface tree.
    static Canvas* of(const SceneObject& object);

private:
    glm::vec2 m_reference = kDefaultReferenceResolution;
    float m_match = 0.5f;
    int m_sortOrder = 0;
};

} // namespace dw
