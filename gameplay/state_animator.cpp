/*
 * Records the request before looking up a pose, so unknown states count as plays too.
 */
#include "gameplay/state_animator.h"

#include "platform/engine/scene_object.h"

void StateAnimator::play(std::string_view state) {
    m_current = std::string(state);
    ++m_plays;
    if (auto pose = poses.find(state); pose != poses.end()) {
        object().setLocalPosition(pose->second);
    }
}
