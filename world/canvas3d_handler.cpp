#include "world/canvas3d_handler.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/render/camera_component.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_space.h"

void Canvas3d_Handler::onLateUpdate() {
    const dw::CameraComponent* camera = dw::CameraComponent::main(world());
    if (!camera) return;  // nothing sees the label; it keeps its last place

    const dw::SceneObject* root = &object();
    while (root->parent()) root = root->parent();
    const glm::vec3 anchor = root->position() + glm::vec3(0.0f, showHeight, 0.0f);

    newPosi = camera->worldToScreenPoint(anchor, dw::Canvas::screenSize());
    moveTo(newPosi);

    // Exactly 0 (the anchor in the camera's plane) keeps the scale it had.
    if (newPosi.z < 0.0f) {
        object().setLocalScale(glm::vec3(0.0f));
    } else if (newPosi.z > 0.0f) {
        object().setLocalScale(glm::vec3(1.0f));
    }
}

void Canvas3d_Handler::moveTo(const glm::vec3& screenPoint) {
    dw::SceneObject& label = object();
    const dw::Canvas* canvas = dw::Canvas::of(label);
    if (!canvas || !label.parent() || dw::isCanvasRoot(label)) {
        // Outside an interface tree screen coordinates are all there is to go by.
        label.setPosition(screenPoint);
        return;
    }
    const glm::vec2 onCanvas = canvas->screenToCanvas(glm::vec2(screenPoint));
    const glm::vec2 local = dw::localToCanvasTransform(*label.parent()).unapply(onCanvas);
    label.setLocalPosition({local.x, local.y, label.localPosition().z});
}
