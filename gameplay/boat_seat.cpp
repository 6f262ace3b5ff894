/*
 * Pins a passenger to a point on the boat by overwriting its position and rotation on each update,
 * with its Walker disabled from the start.
 */
#include "gameplay/boat_seat.h"

#include "platform/engine/scene_object.h"
#include "platform/kits/fps/walker.h"

void BoatSeat::onStart() {
    if (dw::SceneObject* rider = passenger.get()) {
        if (auto* walker = rider->getComponent<dw::fps::Walker>()) walker->setEnabled(false);
    }
    onUpdate();
}

// The w of 1 makes the boat's translation apply, not just its rotation.
glm::vec3 BoatSeat::seatPosition() const { return glm::vec3(object().localToWorld() * glm::vec4(seat, 1.0f)); }

void BoatSeat::onUpdate() {
    dw::SceneObject* rider = passenger.get();
    if (!rider) return;
    rider->setPosition(seatPosition());
    rider->setRotation(object().rotation());
}
