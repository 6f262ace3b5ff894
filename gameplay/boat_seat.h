#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class SceneObject;
} // namespace dw

// Carries a passenger on the boat for the opening trip: the passenger cannot walk while seated,
// and every frame it is put back on its seat, facing the way the boat faces. It sits on the boat
// after the boat's path mover, so the seat is where the boat has just moved to.
class BoatSeat : public dw::Component {
public:
    dw::Ref<dw::SceneObject> passenger;
    glm::vec3 seat{0.45f, 0.5f, -1.2f};  // on the deck, beside and behind the mast, in the boat's own space

    // Where the passenger sits now, in the world.
    glm::vec3 seatPosition() const;

protected:
    void onStart() override;
    void onUpdate() override;
};
