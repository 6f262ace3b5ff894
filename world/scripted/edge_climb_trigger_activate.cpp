/*
 * Enables the referenced collider whenever any collider enters, with no tag check.
 */
#include "world/scripted/edge_climb_trigger_activate.h"

#include "platform/physics/collider.h"

void EdgeClimbTriggerActivate::onTriggerEnter(dw::Collider& /*other*/) {
    if (dw::Collider* trigger = triggerToActivate.get()) trigger->setEnabled(true);
}
