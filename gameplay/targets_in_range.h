#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/trigger_receiver.h"

#include <glm/vec3.hpp>

#include <vector>

class PickUpItem;

// On the player's pickup trigger: the pickable objects in reach, oldest first. In "Auto" pickup
// mode an object is taken as it comes into reach (a stack the player has just put down there
// once the player has left it); in "Mannual" mode it waits for the pickup button.
class TargetsInRange : public dw::Component, public dw::TriggerReceiver {
public:
    // Empty from the start: contacts of the first physics step may arrive before the first update.
    std::vector<dw::Ref<PickUpItem>> targets;

    // The pickup button: takes the oldest target still in reach.
    void PickItemsFromGround();

    // Whether a pickup of the given radius at point would be in reach now.
    bool reaches(const glm::vec3& point, float radius) const;

    void onTriggerEnter(dw::Collider& other) override;
    void onTriggerExit(dw::Collider& other) override;
};
