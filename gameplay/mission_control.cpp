/*
 * Moves the partner onto the player's float when the player touches her trigger, then ties the two
 * bodies together. The work is split in two: onTriggerEnter places her and switches the scene
 * objects, and JoinWithWatertube, scheduled from it, builds the physical link. Both need the float
 * in joint and give up with an error when it is unset.
 */
#include "gameplay/mission_control.h"

#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"

using persistence::SlotKeys;

void MissionControl::onTriggerEnter(dw::Collider& other) {
    if (SlotKeys::getInt("Mission") != 1 || object().name() != "Rssy" || !other.object().compareTag("Player")) {
        return;
    }
    // Tested before anything is changed, so without a float she keeps her place and her minimap
    // marker stays visible.
    dw::RigidBody* tube = joint.get();
    if (!tube) {
        dw::log::error("MissionControl on '{}': no float to tie the partner to; the rescue waits", object().name());
        return;
    }
    object().setPosition(tube->object().position());
    tube->object().setActive(true);
    if (dw::SceneObject* marker = minimapMarker.get()) {
        marker->setActive(false);
    }
    if (dw::SceneObject* next = Next.get()) {
        next->setActive(true);
    }
    // After this frame's contacts: the float has joined the physics by then.
    scheduleCall("JoinWithWatertube", 0.0f, [this] { JoinWithWatertube(); });
}

void MissionControl::JoinWithWatertube() {
    // Looked up afresh because this runs from a scheduled call, after the trigger's own check.
    dw::RigidBody* tube = joint.get();
    dw::RigidBody* body = object().getComponent<dw::RigidBody>();
    if (!tube || !body) {
        dw::log::error("MissionControl on '{}': {} missing; the partner stays where she is", object().name(),
                       body ? "the float is" : "her rigid body is");
        return;
    }
    // The joint holds the bodies as they stand when it is built: take her move to the float
    // into the physics first.
    if (dw::PhysicsWorld* physics = dw::PhysicsWorld::find(world())) {
        physics->syncTransforms();
    }
    // An existing joint is reused, so a repeated call does not add a second one.
    dw::FixedJoint* tie = object().getComponent<dw::FixedJoint>();
    if (!tie) {
        tie = &object().addComponent<dw::FixedJoint>();
    }
    // Joints do not move a kinematic body, so she must become dynamic to be towed. The float is
    // set as the connected body before the joint is enabled, so that enabling it finds both ends
    // in place.
    body->setKinematic(false);
    tie->setConnectedBody(tube);
    tie->setEnabled(true);
}
