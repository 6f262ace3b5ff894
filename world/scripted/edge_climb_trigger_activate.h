#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/trigger_receiver.h"

namespace dw {
class Collider;
}

// Arms another trigger: the first collider to enter this object's trigger switches
// triggerToActivate on for good.
class EdgeClimbTriggerActivate : public dw::Component, public dw::TriggerReceiver {
public:
    dw::Ref<dw::Collider> triggerToActivate;

    void onTriggerEnter(dw::Collider& other) override;
};
