/*
 * Turns raw pointer positions and button changes into handler calls on scene objects. Each entry
 * point first brings the position and the hover chain up to date, then works on the per-button
 * state, so presses, drags and releases read the hit that was just stored in m_hovered. Events fed
 * in directly and events taken from the queue run through the same three methods. Targets are
 * fixed at the press and held as checked references until the release, while the drop target is
 * looked up at the release.
 */
#include "platform/ui/pointer_input.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "platform/engine/world.h"
#include "platform/ui/hit_testing.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_services.h"

namespace dw {

namespace {

// Disabled components and those about to be destroyed do not count, so a search up the parents
// passes over their object and can settle on an ancestor.
template <class Handler>
bool hasHandler(const SceneObject& object) {
    for (const auto& c : object.components()) {
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled() && !c->isDestroyPending()) return true;
    }
    return false;
}

template <class Handler>
SceneObject* nearestWith(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent()) {
        if (hasHandler<Handler>(*o)) return o;
    }
    return nullptr;
}

// One of the three drag interfaces is enough. An object that only handles the end of a drag
// therefore takes the whole drag from an ancestor that handles its steps.
SceneObject* nearestDragTarget(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent()) {
        if (hasHandler<DragBeginHandler>(*o) || hasHandler<DragHandler>(*o) || hasHandler<DragEndHandler>(*o)) return o;
    }
    return nullptr;
}

// Calls every live handler of the kind on the object. The list is taken first, so handlers may
// add, remove or destroy components and objects while it runs.
template <class Handler, class Call>
void deliver(const Ref<SceneObject>& target, const Call& call) {
    SceneObject* object = target.get();
    if (!object || object->isDestroyPending()) return;
    std::vector<Ref<Component>> receivers;
    for (const auto& c : object->components()) {
        // Only the type is tested while collecting; whether a component is enabled is decided at
        // its turn, because an earlier receiver may enable, disable or destroy a later one.
        if (dynamic_cast<Handler*>(c.get())) receivers.emplace_back(c.get());
    }
    for (const auto& r : receivers) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled() || c->isDestroyPending()) continue;
        call(*dynamic_cast<Handler*>(c));
    }
}

// Ordered from the object up to its root, so enter and exit reach a child before its ancestors. A
// null object gives an empty chain, which makes each object of the old chain get its exit.
std::vector<Ref<SceneObject>> chainOf(SceneObject* object) {
    std::vector<Ref<SceneObject>> chain;
    for (SceneObject* o = object; o; o = o->parent()) chain.emplace_back(o);
    return chain;
}

bool chainHas(const std::vector<Ref<SceneObject>>& chain, const SceneObject* object) {
    return std::any_of(chain.begin(), chain.end(), [&](const Ref<SceneObject>& r) { return r.get() == object; });
}

} // namespace

PointerInput& PointerInput::of(World& world) { return *uiServices(world).getComponent<PointerInput>(); }

void PointerInput::onCreate() {
    // Posted actions come before the hover check, so the check sees the objects as the handlers
    // left them. The hook captures this, which is why onDestroy() has to remove it.
    m_inputHook = world().addInputHook([this] {
        handlePosted();
        recheckHover();
    });
}

void PointerInput::onDestroy() { world().removeHook(m_inputHook); }

SceneObject* PointerInput::hitAt(glm::vec2 screenPoint) const { return hitTest(world(), screenPoint); }

// Reads the stored hover and button state, so call it after updateHover() and before the button
// state is reset.
PointerEvent PointerInput::makeEvent(PointerButton button, glm::vec2 delta) const {
    const ButtonState& s = m_buttons[index(button)];
    PointerEvent e;
    e.position = m_position.value_or(glm::vec2(0.0f));
    e.pressPosition = s.pressPosition;
    e.delta = delta;
    e.button = button;
    e.dragging = s.dragging;
    e.underPointer = m_hovered;
    e.pressTarget = s.pressTarget;
    e.clickTarget = s.clickTarget;
    e.dragTarget = s.dragTarget;
    return e;
}

void PointerInput::updateHover(glm::vec2 screenPoint, glm::vec2 delta) {
    // Layout groups are arranged before the hit test so that it works on current rectangles.
    for (SceneObject* canvas : rootCanvases(world())) LayoutGroup::arrangeAll(*canvas);
    SceneObject* hit = hitTest(world(), screenPoint);
    // The new chain and hit are stored before handlers run, so underPointer() already gives the
    // new object inside an exit handler. Moving from slot A to its sibling B in panel P compares
    // A, P with B, P: A gets an exit, B an enter and P nothing.
    auto oldChain = std::move(m_hoverChain);
    m_hoverChain = chainOf(hit);
    m_hovered = hit;
    // Hover belongs to no button; the press data in enter and exit events is that of the primary
    // button.
    PointerEvent e = makeEvent(PointerButton::Primary, delta);
    for (const auto& old : oldChain) {
        if (old && !chainHas(m_hoverChain, old.get())) {
            deliver<PointerExitHandler>(old, [&](PointerExitHandler& h) { h.onPointerExit(e); });
        }
    }
    for (const auto& now : m_hoverChain) {
        if (now && !chainHas(oldChain, now.get())) {
            deliver<PointerEnterHandler>(now, [&](PointerEnterHandler& h) { h.onPointerEnter(e); });
        }
    }
}

void PointerInput::recheckHover() {
    if (m_position) updateHover(*m_position, glm::vec2(0.0f));
}

void PointerInput::dragSteps(glm::vec2 delta) {
    for (int b = 0; b < kPointerButtonCount; ++b) {
        ButtonState& s = m_buttons[b];
        if (!s.down) continue;
        const auto button = static_cast<PointerButton>(b);
        // Distance is measured from the press, not from the previous move: after steps of (6, 0)
        // and (0, 8) the offset is (6, 8), length 10, and the drag begins. Without a drag target
        // the flag stays false, so a press that wanders can still end as a click.
        if (!s.dragging && s.dragTarget && glm::length(*m_position - s.pressPosition) >= kDragThreshold) {
            s.dragging = true;
            const PointerEvent e = makeEvent(button, delta);
            deliver<DragBeginHandler>(s.dragTarget, [&](DragBeginHandler& h) { h.onDragBegin(e); });
        }
        // Tested again rather than joined to the block above, since a begin handler may have
        // released the button.
        if (s.dragging) {
            const PointerEvent e = makeEvent(button, delta);
            deliver<DragHandler>(s.dragTarget, [&](DragHandler& h) { h.onDrag(e); });
        }
    }
}

void PointerInput::pointerMove(glm::vec2 screenPoint) {
    const glm::vec2 delta = m_position ? screenPoint - *m_position : glm::vec2(0.0f);
    m_position = screenPoint;
    updateHover(screenPoint, delta);
    dragSteps(delta);
}

void PointerInput::pointerDown(glm::vec2 screenPoint, PointerButton button) {
    ButtonState& s = m_buttons[index(button)];
    // A second press without a release finishes the first one properly, so its handlers hear the
    // end before the state is overwritten.
    if (s.down) pointerUp(m_position.value_or(screenPoint), button);
    // An unchanged position skips pointerMove(), which would send an empty drag step to other
    // buttons being dragged. The hover is still refreshed, as objects may have changed under a
    // resting pointer.
    if (!m_position || *m_position != screenPoint) {
        pointerMove(screenPoint);
    } else {
        updateHover(screenPoint, glm::vec2(0.0f));
    }
    SceneObject* hit = m_hovered.get();
    s = ButtonState{};
    s.down = true;
    s.pressPosition = screenPoint;
    s.pressHit = hit;
    s.pressTarget = nearestWith<PointerPressHandler>(hit);
    s.clickTarget = nearestWith<PointerClickHandler>(hit);
    s.dragTarget = nearestDragTarget(hit);
    // Set before the press handler runs, so the handler can change the selection and have it
    // stick. A press over empty space clears it.
    m_selected = s.pressTarget ? s.pressTarget : s.clickTarget;
    const PointerEvent e = makeEvent(button, glm::vec2(0.0f));
    deliver<PointerPressHandler>(s.pressTarget, [&](PointerPressHandler& h) { h.onPointerPress(e); });
}

void PointerInput::pointerUp(glm::vec2 screenPoint, PointerButton button) {
    // The button still counts as down during this move, so a release 30 pixels from the press,
    // with no move between, begins a drag here when there is a drag target and does not click.
    if (!m_position || *m_position != screenPoint) {
        pointerMove(screenPoint);
    } else {
        updateHover(screenPoint, glm::vec2(0.0f));
    }
    ButtonState& s = m_buttons[index(button)];
    if (!s.down) return;
    const PointerEvent e = makeEvent(button, glm::vec2(0.0f));
    const ButtonState ended = s;
    // The state is cleared before handlers run: they see the button as up, and a new press fed in
    // by one of them is not wiped afterwards. The event and the copy keep the old press data.
    s = ButtonState{};
    deliver<PointerReleaseHandler>(ended.pressTarget, [&](PointerReleaseHandler& h) { h.onPointerRelease(e); });
    if (ended.dragging) {
        const Ref<SceneObject> dropTarget = nearestWith<DropHandler>(m_hovered.get());
        deliver<DropHandler>(dropTarget, [&](DropHandler& h) { h.onDrop(e); });
        deliver<DragEndHandler>(ended.dragTarget, [&](DragEndHandler& h) { h.onDragEnd(e); });
    } else if (ended.clickTarget && nearestWith<PointerClickHandler>(m_hovered.get()) == ended.clickTarget.get()) {
        // Click handlers are compared, not the objects hit, so pressing a button's label and
        // releasing on its icon still clicks. The lookup follows the release handlers, so one that
        // disables the click handler prevents the click.
        deliver<PointerClickHandler>(ended.clickTarget, [&](PointerClickHandler& h) { h.onPointerClick(e); });
    }
}

void PointerInput::post(const Action& action) { m_posted.push_back(action); }

void PointerInput::handlePosted() {
    // Handlers may post more; those wait for the next frame.
    auto actions = std::move(m_posted);
    // A moved-from vector has unspecified contents, so it is emptied before handlers can post into
    // it.
    m_posted.clear();
    for (const Action& a : actions) {
        switch (a.kind) {
            case Action::Kind::Move: pointerMove(a.position); break;
            case Action::Kind::Down: pointerDown(a.position, a.button); break;
            case Action::Kind::Up: pointerUp(a.position, a.button); break;
        }
    }
}

} // namespace dw
