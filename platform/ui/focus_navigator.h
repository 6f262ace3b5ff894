#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace dw {

class SceneObject;
class World;

// The pad's way through menus and panels: while a pad is the device in use and the pointer is
// free (a menu, a panel, a dialog), a focus ring sits on one control and the pad moves it and
// presses it, through the same pointer events a mouse would make.
//
//  - A panel that opens takes the focus to its top left control.
//  - The d-pad or the left stick moves the focus to the nearest control in that direction.
//    Controls are the shown elements that take pointer events and that a press at their centre
//    would reach (so a covered button is skipped); a slot holding an item gives way to the item.
//  - A presses and releases on the focus (a click). On a thing that can be dragged (an item in a
//    slot) A picks it up instead: the focus then carries it, and A again puts it down on the focus,
//    as a drag and drop with the mouse would; B puts it back where it came from.
//  - X is the secondary click (what a right click does on an item).
//  - Left and right on a slider move its value a twentieth of its range.
//  - B (or Start) is the back key (Escape: close the panel, or pause).
// While it steers, the pad presses none of the game's keys. It lives on the world's interface
// service object with its ring on a canvas of its own over every other; both are kept across loads.
class FocusNavigator : public Component {
public:
    static FocusNavigator& install(World& world, const std::string& ringSprite, std::vector<std::string> placeTags = {});
    static FocusNavigator* find(World& world);

    std::string backKey = "Escape";
    // Objects with these tags are places the focus may go although they take no pointer events
    // themselves: the game's inventory slots, where a carried item is put down.
    std::vector<std::string> placeTags;

    SceneObject* focused() const { return m_focus.get(); }
    bool steering() const { return m_steering; }
    bool carrying() const { return m_carrying; }
    // Every control the focus can go to now.
    std::vector<SceneObject*> controls() const;

protected:
    void onUpdate() override;
    void onLateUpdate() override;

private:
    bool wantsToSteer() const;
    void move(glm::vec2 direction);
    void pressFocus();
    void dropOrCancel(bool cancel);
    glm::vec2 stickStep();

    Ref<SceneObject> m_focus;
    std::vector<Ref<SceneObject>> m_seen;  // the controls there were last frame
    int m_sinceLook = 0;
    Ref<SceneObject> m_ring;
    bool m_steering = false;
    bool m_carrying = false;
    glm::vec2 m_carriedFrom{0.0f};
    glm::vec2 m_heldDirection{0.0f};
    double m_nextRepeat = 0.0;
};

} // namespace dw
