#pragma once

#include <glm/vec2.hpp>

namespace dw::fps {

// One frame of the player's movement controls.
struct MoveInput {
    float horizontal = 0.0f;  // strafe, -1 left .. +1 right
    float vertical = 0.0f;    // -1 back .. +1 forward
    bool jump = false;        // pressed this frame
    bool sprint = false;      // held
    glm::vec2 look{0.0f};     // look movement this frame (x turns, y tilts)
};

// Where the walker reads its controls each frame: the keyboard and mouse, a touch-controls kit,
// or a test.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual MoveInput read() = 0;
};

// Controls set from outside and held until changed; the jump and the look movement count for
// one read only, like a key press.
class ManualInput : public InputSource {
public:
    MoveInput state;
    MoveInput read() override {
        MoveInput now = state;
        state.jump = false;
        state.look = glm::vec2(0.0f);
        return now;
    }
};

} // namespace dw::fps
