/*
 * Sets KeyHit on the referenced board when a collider tagged "Player" enters; others are ignored.
 */
#include "world/scripted/release_board_trigger.h"

#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "world/scripted/move_board.h"

void ReleaseBoardTrigger::onTriggerEnter(dw::Collider& other) {
    MoveBoard* released = board.get();
    if (released && other.object().tag() == "Player") released->KeyHit = true;
}
