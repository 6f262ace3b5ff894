#include "gameplay/boat_seat.h"

#include "platform/engine/scene_object.h"
#include "platform/kits/fps/walker.h"

void BoatSeat::onStart() {
    if (dw::SceneObject* rider = passenger.get()) {
        if (auto* walker = rider->getComponent<dw::fps::Walker>()) walker->setEnabled(false);
    }
    onUpdate();
}

void BoatSeat::onUpdate() {
    dw::SceneObject* rider = passenger.get();
    if (!rider) return;
    const dw::SceneObject& boat = object();
    rider->setPosition(glm::vec3(boat.localToWorld() * glm::vec4(seat, 1.0f)));
    rider->setRotation(boat.rotation());
}
