/*
 * Links the object's direct children into a hanging chain when play starts. The root's body
 * becomes a fixed anchor, and each child is hinged to the body before it, so child order decides
 * the order of the links.
 */
#include "world/scripted/ropes.h"

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigid_body.h"

namespace {

// Reuses a body already on the object, keeping its settings, and adds one only if there is none.
dw::RigidBody& bodyOf(dw::SceneObject& object) {
    if (auto* body = object.getComponent<dw::RigidBody>()) return *body;
    return object.addComponent<dw::RigidBody>();
}

} // namespace

void Ropes::onStart() {
    // The joints are built once every field is set, not piecemeal.
    dw::World::ConstructionScope scope(world());
    dw::SceneObject& root = object();
    dw::RigidBody& anchor = bodyOf(root);
    anchor.setKinematic(true);
    RBody = &anchor;
    if (!root.getComponent<dw::Collider>()) {
        auto& sense = root.addComponent<dw::SphereCollider>();
        sense.setTrigger(true);
        sense.setRadius(kAnchorRadius);
    }
    dw::RigidBody* previous = &anchor;
    for (dw::SceneObject* segment : root.children()) {
        // The missing collider is only reported; the segment still gets its body and hinge, so
        // later ones stay linked.
        if (!segment->getComponent<dw::Collider>()) {
            dw::log::error("rope '{}': segment '{}' has no collider, so it cannot hang; give it one",
                           root.name(), segment->name());
        }
        dw::RigidBody& body = bodyOf(*segment);
        auto& hinge = segment->addComponent<dw::HingeJoint>();
        hinge.setConnectedBody(previous);
        hinge.setUseSpring(true);
        hinge.setEnableCollision(true);
        previous = &body;
    }
}
