#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {
class RigidBody;
}

// A rope or chain: each direct child of this object becomes a segment hinged to the one before
// it, the first to a kinematic anchor body on this object, when play starts. Each hinge has its
// spring on, so the rope settles back towards the shape it was built in. Segments need a
// collider of their own to take part in the physics.
class Ropes : public dw::Component {
public:
    // The anchor, made at start.
    dw::Ref<dw::RigidBody> RBody;
    // The anchor's sensing sphere when the root has no collider: the physics only knows bodies
    // with a shape, and a trigger pushes nothing.
    static constexpr float kAnchorRadius = 0.05f;

protected:
    void onStart() override;
};
