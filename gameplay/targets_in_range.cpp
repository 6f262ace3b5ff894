#include "gameplay/targets_in_range.h"

#include "gameplay/game_controller.h"
#include "gameplay/pick_up_item.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/prefs/preference_store.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <algorithm>

namespace {

bool autoMode() { return dw::prefs().getString("PickItemMode", "Mannual") == "Auto"; }

void showPickupButton(bool shown) {
    if (GameController* controller = GameController::_instance.get()) {
        if (dw::SceneObject* button = controller->Pickup_Button.get()) {
            button->setActive(shown);
        }
    }
}

PickUpItem* pickupOf(dw::Collider& other) { return other.object().getComponentInParent<PickUpItem>(); }

} // namespace

void TargetsInRange::onTriggerEnter(dw::Collider& other) {
    if (!enabled()) {
        return;
    }
    PickUpItem* pickup = pickupOf(other);
    if (!pickup) {
        return;
    }
    if (autoMode() && !pickup->waitsForThePlayer()) {
        GameController::dailyrewardflg = true;
        pickup->Test_Pickup();
        return;
    }
    showPickupButton(true);
    targets.emplace_back(pickup);
}

void TargetsInRange::onTriggerExit(dw::Collider& other) {
    PickUpItem* pickup = pickupOf(other);
    if (!pickup) {
        return;
    }
    showPickupButton(false);
    pickup->playerLeft();
    // Forgotten in either mode: an entry kept after its object left would later be picked up
    // from wherever it lies.
    std::erase_if(targets, [pickup](const dw::Ref<PickUpItem>& entry) { return entry.get() == pickup; });
}

bool TargetsInRange::reaches(const glm::vec3& point, float radius) const {
    const auto* sense = object().getComponent<dw::SphereCollider>();
    if (!sense) {
        return false;
    }
    const glm::vec3 centre(object().localToWorld() * glm::vec4(sense->center(), 1.0f));
    return glm::distance(centre, point) <= sense->radius() + radius;
}

void TargetsInRange::PickItemsFromGround() {
    if (targets.empty()) {
        return;
    }
    // Off the list before the pickup: hiding the object ends its contact, and the exit that
    // follows must not take a second entry with it.
    const dw::Ref<PickUpItem> first = targets.front();
    targets.erase(targets.begin());
    PickUpItem* pickup = first.get();
    if (pickup && pickup->object().activeInHierarchy()) {
        pickup->Test_Pickup();
    }
    showPickupButton(!targets.empty());
}
