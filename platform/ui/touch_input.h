#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"

namespace dw {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger on the screen during a frame, in screen pixels.
struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// The fingers on the screen of one world, for gestures that need more than the one pointer of
// PointerInput. The front end (or a test) feeds finger events at any time; they take effect at
// the start of the next frame, so a frame sees every finger down during it, in the order they
// went down: a finger that lifted is listed, as Ended, for the one frame after it lifted.
//
// One lives on the world's interface service object, added on first use.
class TouchInput : public Component {
public:
    static TouchInput& of(World& world);

    void fingerDown(int fingerId, glm::vec2 screenPoint);
    void fingerMove(int fingerId, glm::vec2 screenPoint);
    void fingerUp(int fingerId, glm::vec2 screenPoint);

    int touchCount() const { return static_cast<int>(m_touches.size()); }
    const std::vector<Touch>& touches() const { return m_touches; }

    // Applies what was fed in since the last frame (the input step calls it).
    void beginFrame();
    void clear();

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    enum class Kind { Down, Move, Up };
    struct Change {
        Kind kind;
        int fingerId;
        glm::vec2 position;
    };
    Touch* find(int fingerId);

    std::vector<Touch> m_touches;
    std::vector<Change> m_pending;
    std::uint64_t m_inputHook = 0;
};

} // namespace dw
