/*
 * Polls the world's input state afresh on each read; a jump shows only in the frame of its press,
 * so a frame without a read misses it, whereas sprint lasts as long as its key is held.
 */
#include "platform/kits/fps/key_input_source.h"

#include "platform/ui/input_state.h"

namespace dw::fps {

MoveInput KeyInputSource::read() {
    const InputState& input = InputState::of(m_world);
    MoveInput now;
    now.horizontal = input.axis("Horizontal");
    now.vertical = input.axis("Vertical");
    now.jump = input.wasPressedThisFrame(jumpKey);
    now.sprint = input.isKeyDown(sprintKey);
    now.look = input.lookDelta();
    return now;
}

} // namespace dw::fps
