/*
 * Fixes both ends of the slide at start, then moves the board between them by elapsed time while
 * KeyHit is set.
 */
#include "world/scripted/move_board.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

#include <algorithm>

void MoveBoard::onStart() {
    if (dw::SceneObject* board = Board.get()) startpos = board->position();
    endpos = startpos + glm::vec3(0.0f, 0.0f, 1.0f) * distance;
}

void MoveBoard::onUpdate() {
    dw::SceneObject* board = Board.get();
    if (!KeyHit || !board) return;
    // Time stops at lerpTime; 2.5 of 5 seconds puts the board halfway, 30 of 60 units.
    currentLerptime = std::min(currentLerptime + world().time().deltaTime, lerpTime);
    // A slide of no duration is over at once.
    const float done = lerpTime > 0.0f ? std::clamp(currentLerptime / lerpTime, 0.0f, 1.0f) : 1.0f;
    board->setPosition(startpos + (endpos - startpos) * done);
}
