#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/trigger_receiver.h"

namespace dw {
class RigidBody;
class SceneObject;
} // namespace dw

// The partner waiting in the sea in mission 1, an object named "Rssy" with a trigger, a rigid
// body (kinematic while she waits) and a fixed joint. When the player swims into her she is
// put on the player's float and tied to it, so that she is towed to the shore.
class MissionControl : public dw::Component, public dw::TriggerReceiver {
public:
    dw::Ref<dw::RigidBody> joint;        // the float the partner is tied to
    dw::Ref<dw::SceneObject> Next;       // shown once she is rescued
    // Her marker on the minimap, hidden once she is rescued. Scene content, may be unset.
    dw::Ref<dw::SceneObject> minimapMarker;

    // Ties her to the float: her body starts to move and follows it through the fixed joint.
    void JoinWithWatertube();
    void onTriggerEnter(dw::Collider& other) override;
};
