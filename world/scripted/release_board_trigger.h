#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/trigger_receiver.h"

class MoveBoard;

// Lets a board go when the player comes into this trigger: the scene's event that sets KeyHit.
class ReleaseBoardTrigger : public dw::Component, public dw::TriggerReceiver {
public:
    dw::Ref<MoveBoard> board;

    void onTriggerEnter(dw::Collider& other) override;
};
