#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/ui_types.h"

namespace dw {
class Image;
class SceneObject;
} // namespace dw

namespace frontend::hud {

// Marks on a map picture of the island (north up): the player's arrow, turned the way they face,
// and a mark for each thing the world asks the map to show: a pin over every object named or
// tagged "MinimapMarker" (the partner to rescue, the screws, ...), a flag over every "EndPoint"
// without one. A mark shows while its object does. The marks are made when play starts.
class MapView : public dw::Component {
public:
    // The world square the picture shows: its south-west corner and its side, in metres.
    glm::vec2 origin{0.0f};
    float size = 1.0f;
    dw::Ref<dw::SceneObject> player;
    dw::Ref<dw::Image> heading;
    dw::Colour markColour{1.0f, 0.85f, 0.1f, 1.0f};
    float markSize = 24.0f;

    // Where a world point lies on the picture, in its local units (origin at its centre).
    glm::vec2 mapPoint(const glm::vec3& world) const;
    // The arrow picture for a facing: "Hud/Heading0" north, then sixteen steps clockwise.
    static int headingStep(const glm::vec3& forward);

protected:
    void onStart() override;
    void onLateUpdate() override;

private:
    struct Mark {
        dw::Ref<dw::SceneObject> target;
        dw::Ref<dw::SceneObject> mark;
    };
    std::vector<Mark> m_marks;
};

} // namespace frontend::hud
