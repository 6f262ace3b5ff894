#pragma once

// The gameplay fixture with the player's pickup zone: a trigger sphere around the player
// carrying TargetsInRange, the pickup button wired to it, and pickable objects that walk in
// and out of reach.

#include "gameplay/crafting/controller_fixture.h"
#include "gameplay/pick_up_item.h"
#include "gameplay/targets_in_range.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"

class PickupFixture : public ControllerFixture {
protected:
    static constexpr glm::vec3 kFarAway{50.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kInReach{1.0f, 0.0f, 0.0f};

    void buildWithZone(std::int32_t mission = 5) {
        build(mission);
        {
            dw::World::ConstructionScope scope(world());
            dw::SceneObject& zoneObject = world().createObject("PickupZone", world().find("Player"));
            auto& sphere = zoneObject.addComponent<dw::SphereCollider>();
            sphere.setRadius(2.0f);
            sphere.setTrigger(true);
            m_zone = &zoneObject.addComponent<TargetsInRange>();
        }
        TargetsInRange* zone = m_zone;
        control("Pickup").onClick.subscribe([zone] { zone->PickItemsFromGround(); });
    }

    TargetsInRange& zone() { return *m_zone; }

    // A hand-placed pickup of a database item, out of reach.
    dw::SceneObject& pickable(const std::string& name, std::int32_t itemId) {
        dw::SceneObject* object = nullptr;
        {
            dw::World::ConstructionScope scope(world());
            object = &world().createObject(name);
            object->setPosition(kFarAway);
            object->addComponent<dw::SphereCollider>().setRadius(0.4f);
            object->addComponent<PickUpItem>()._ItemID = itemId;
        }
        // Lying on the ground for a moment, as placed pickups do: a collider that moves before
        // its first physics step is not seen by a still trigger until it moves again.
        advance(0.1f);
        return *object;
    }

    // Moves an object and lets the physics notice.
    void moveTo(dw::SceneObject& object, const glm::vec3& where) {
        object.setPosition(where);
        advance(0.1f);
    }

    bool pickupButtonShown() { return gc().Pickup_Button->activeSelf(); }

private:
    TargetsInRange* m_zone = nullptr;
};
