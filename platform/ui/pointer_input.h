#pragma once

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_events.h"

namespace dw {

class World;

// The pointer of one world: the front end (or the script runner) feeds it button and move events
// in screen pixels and it hit-tests the canvases and calls the handlers of pointer_events.h.
//
//  - down: the press goes to the nearest press handler at or above the topmost object that
//    catches hits; the currently selected element becomes the object that took the press (or,
//    without a press handler, the object that may take the click), or none.
//  - move: enter/exit as the object under the pointer changes; while a button is held, a drag
//    begins once the pointer is kDragThreshold pixels from where it went down, then every move
//    is a drag step for the drag target.
//  - up: release to the press target; over a begun drag, drop to the nearest drop handler under
//    the pointer and end of drag to the drag target; without a drag, a click when the pointer is
//    still over the object whose click handler was found at the press.
//
// Events fed in are handled at once. post() instead queues them for the start of the next frame
// (the world's input step), for callers outside the frame that want handlers to run in it. While
// the pointer rests, the object under it is checked again each frame, so panels opening under a
// still pointer still get their enter and exit.
//
// One lives on the world's interface service object, made on first use and kept across loads.
class PointerInput : public Component {
public:
    static constexpr float kDragThreshold = 10.0f;  // pixels

    // The pointer of this world, created when missing.
    static PointerInput& of(World& world);

    void pointerMove(glm::vec2 screenPoint);
    // Moves there first when the pointer is elsewhere. A button that is already down is first
    // released where the pointer is.
    void pointerDown(glm::vec2 screenPoint, PointerButton button = PointerButton::Primary);
    void pointerUp(glm::vec2 screenPoint, PointerButton button = PointerButton::Primary);

    struct Action {
        enum class Kind { Move, Down, Up } kind = Kind::Move;
        glm::vec2 position{0.0f};
        PointerButton button = PointerButton::Primary;
    };
    void post(const Action& action);
    // Handles what was posted, in order (the input step calls it).
    void handlePosted();

    std::optional<glm::vec2> position() const { return m_position; }
    bool isDown(PointerButton button) const { return m_buttons[index(button)].down; }
    bool isDragging(PointerButton button) const { return m_buttons[index(button)].dragging; }
    SceneObject* underPointer() const { return m_hovered.get(); }

    // The element last pressed (see above); code may also select one, or none.
    SceneObject* selected() const { return m_selected.get(); }
    void setSelected(SceneObject* object) { m_selected = object; }

    // The drop target a dragged element would be released over: the hit below the pointer.
    SceneObject* hitAt(glm::vec2 screenPoint) const;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    struct ButtonState {
        bool down = false;
        bool dragging = false;
        glm::vec2 pressPosition{0.0f};
        Ref<SceneObject> pressHit;
        Ref<SceneObject> pressTarget;
        Ref<SceneObject> clickTarget;
        Ref<SceneObject> dragTarget;
    };
    static int index(PointerButton button) { return static_cast<int>(button); }
    PointerEvent makeEvent(PointerButton button, glm::vec2 delta) const;
    void updateHover(glm::vec2 screenPoint, glm::vec2 delta);
    void dragSteps(glm::vec2 delta);
    void recheckHover();

    std::optional<glm::vec2> m_position;
    Ref<SceneObject> m_hovered;
    std::vector<Ref<SceneObject>> m_hoverChain;  // the hovered object and its ancestors
    Ref<SceneObject> m_selected;
    std::array<ButtonState, kPointerButtonCount> m_buttons{};
    std::vector<Action> m_posted;
    std::uint64_t m_inputHook = 0;
};

} // namespace dw
