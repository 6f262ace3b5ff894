#pragma once

#include <glm/vec2.hpp>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"

namespace dw {

enum class PointerButton { Primary, Secondary, Middle };
inline constexpr int kPointerButtonCount = 3;

// What a pointer handler is told. Positions are screen pixels (see ui_types.h). The objects are
// checked references: a handler may destroy any of them.
struct PointerEvent {
    glm::vec2 position{0.0f};       // where the pointer is now
    glm::vec2 pressPosition{0.0f};  // where the button went down
    glm::vec2 delta{0.0f};          // movement since the previous pointer event
    PointerButton button = PointerButton::Primary;
    bool dragging = false;          // a drag has begun for this press
    // The topmost object catching hits under the pointer at the moment of this event (for an
    // end of drag: at the release), or none over empty space.
    Ref<SceneObject> underPointer;
    // The object whose press handler took the press, the object whose click handler may get the
    // click, and the object that receives the drag, each the nearest handler of its kind at or
    // above the object under the pointer when the button went down.
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> clickTarget;
    Ref<SceneObject> dragTarget;

    bool isPrimary() const { return button == PointerButton::Primary; }
    SceneObject* hit() const { return underPointer.get(); }
};

// Components implement the interfaces for the events they want. Each event goes to the nearest
// object, at or above the object under the pointer, that has a component implementing its
// interface; every such component on that object is called, in component order.

// A button went down over the object.
class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void onPointerPress(const PointerEvent& event) = 0;
};

// The button that pressed the object went up, wherever the pointer is now.
class PointerReleaseHandler {
public:
    virtual ~PointerReleaseHandler() = default;
    virtual void onPointerRelease(const PointerEvent& event) = 0;
};

// Press and release over the same object without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& event) = 0;
};

// The pointer moved past the drag threshold while pressed.
class DragBeginHandler {
public:
    virtual ~DragBeginHandler() = default;
    virtual void onDragBegin(const PointerEvent& event) = 0;
};

// Every pointer move of a begun drag, the first one included.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& event) = 0;
};

// The button of a begun drag went up. underPointer names what the drag was released over.
class DragEndHandler {
public:
    virtual ~DragEndHandler() = default;
    virtual void onDragEnd(const PointerEvent& event) = 0;
};

// A begun drag was released over the object (before the drag's own end is reported).
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void onDrop(const PointerEvent& event) = 0;
};

// The pointer came over the object or one of its descendants.
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(const PointerEvent& event) = 0;
};

// The pointer left the object and all of its descendants.
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(const PointerEvent& event) = 0;
};

} // namespace dw
