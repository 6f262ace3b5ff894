/*
 * Turns finger events that arrive at any time into a touch list that changes once per frame. The
 * feed methods only queue changes; beginFrame, run by the hook that onCreate registers, replays
 * the queue in order over the touches kept from the last frame.
 */
#include "platform/ui/touch_input.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_services.h"

namespace dw {

TouchInput& TouchInput::of(World& world) {
    SceneObject& services = uiServices(world);
    if (TouchInput* touches = services.getComponent<TouchInput>()) return *touches;
    return services.addComponent<TouchInput>();
}

void TouchInput::onCreate() {
    m_inputHook = world().addInputHook([this] { beginFrame(); });
}

void TouchInput::onDestroy() { world().removeHook(m_inputHook); }

void TouchInput::fingerDown(int fingerId, glm::vec2 screenPoint) { m_pending.push_back({Kind::Down, fingerId, screenPoint}); }
void TouchInput::fingerMove(int fingerId, glm::vec2 screenPoint) { m_pending.push_back({Kind::Move, fingerId, screenPoint}); }
void TouchInput::fingerUp(int fingerId, glm::vec2 screenPoint) { m_pending.push_back({Kind::Up, fingerId, screenPoint}); }

Touch* TouchInput::find(int fingerId) {
    for (Touch& touch : m_touches) {
        // Ended touches are passed over, so a finger that lifts and lands again within one frame
        // is found as its new touch.
        if (touch.fingerId == fingerId && touch.phase != TouchPhase::Ended) return &touch;
    }
    return nullptr;
}

void TouchInput::beginFrame() {
    std::erase_if(m_touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : m_touches) {
        touch.deltaPosition = glm::vec2(0.0f);
        touch.phase = TouchPhase::Stationary;
    }
    for (const Change& change : m_pending) {
        Touch* touch = find(change.fingerId);
        if (change.kind == Kind::Down) {
            // A finger that goes down again without having lifted is taken as having lifted.
            if (touch) touch->phase = TouchPhase::Ended;
            // Adding may move the vector's storage, so touch must not be used after this; the next
            // change looks its own up again.
            m_touches.push_back({change.fingerId, change.position, glm::vec2(0.0f), TouchPhase::Began});
            continue;
        }
        if (!touch) continue;  // never went down: nothing to move or lift
        // Deltas add up over the frame: moves from x 10 to 14 and then to 20 give 4 + 6 = 10.
        touch->deltaPosition += change.position - touch->position;
        touch->position = change.position;
        // A touch that began this frame stays Began even if it moves, but one that also lifts in
        // it is listed only as Ended.
        if (change.kind == Kind::Up) {
            touch->phase = TouchPhase::Ended;
        } else if (touch->phase == TouchPhase::Stationary) {
            touch->phase = TouchPhase::Moved;
        }
    }
    m_pending.clear();
}

void TouchInput::clear() {
    m_touches.clear();
    m_pending.clear();
}

} // namespace dw
