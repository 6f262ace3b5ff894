/*
 * Decides each frame which panel is on top and what follows from it. onUpdate handles the keys,
 * and onLateUpdate then settles the play-only parts and the pointer from the panels as they stand
 * after the frame's updates. m_lastTop carries the top panel from one frame's end into the next
 * frame's key handling. pressControl, which closeTop uses, sends a press through the pointer path,
 * and HidesWithControls separately hides and restores HUD parts.
 */
#include "frontend/hud/panel_stack.h"

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/hit_testing.h"
#include "platform/ui/input_state.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_input.h"

namespace frontend::hud {

bool pressControl(dw::SceneObject& control) {
    if (!control.activeInHierarchy()) return false;
    const auto* rect = control.getComponent<dw::LayoutRect>();
    if (rect) {
        const glm::vec2 centre = rect->screenRect().center();
        dw::World& world = control.world();
        // The press goes where a finger would land: on the control, or on what covers it.
        for (const dw::SceneObject* hit = dw::hitTest(world, centre); hit; hit = hit->parent()) {
            // The hit may be a child such as the button's label, so the walk climbs the parents
            // until it meets the control.
            if (hit != &control) continue;
            dw::PointerInput& pointer = dw::PointerInput::of(world);
            pointer.pointerDown(centre);
            pointer.pointerUp(centre);
            return true;
        }
    }
    // Reached when the control has no rect, or when its centre hits something outside it. A
    // control without a Button then reports failure.
    if (auto* button = control.getComponent<dw::Button>()) return button->click();
    return false;
}

const PanelStack::Panel* PanelStack::top() const {
    for (const Panel& entry : panels) {
        const dw::SceneObject* shown = entry.panel.get();
        if (shown && shown->activeInHierarchy()) return &entry;
    }
    return nullptr;
}

bool PanelStack::closeTop() {
    const Panel* open = top();
    dw::SceneObject* close = open ? open->close.get() : nullptr;
    return close && pressControl(*close);
}

void PanelStack::onUpdate() {
    const dw::InputState& input = dw::InputState::of(world());
    // The free-pointer key is ignored while a panel shows, as the pointer is already free then.
    if (input.wasPressedThisFrame(freePointerKey) && !anyOpen()) m_freed = !m_freed;
    if (!input.wasPressedThisFrame(backKey)) return;
    if (anyOpen()) {
        closeTop();
    } else if (pause && !m_lastTop) {
        // A panel open at the end of the last frame was what this Escape was for, even when
        // another handler of the key has closed it already.
        pause();
    }
}

void PanelStack::onLateUpdate() {
    const Panel* open = top();
    // Each panel opening or closing hands the pointer back to the rule.
    const void* now = open ? open->panel.get() : nullptr;
    // m_lastTop serves only as an identity to compare and is never dereferenced. One panel
    // replacing another also counts as a change.
    if (now != m_lastTop) m_freed = false;
    m_lastTop = now;
    for (const dw::Ref<dw::SceneObject>& shown : playOnly) {
        // Matches only objects in the wrong state, so setActive is called just on a change.
        if (dw::SceneObject* object = shown.get(); object && object->activeSelf() == (open != nullptr)) {
            object->setActive(open == nullptr);
        }
    }
    if (!holdsPointer) return;
    const bool touch = dw::InputState::of(world()).device() == dw::InputDevice::Touch;
    holdPointer(!touch && !open && !m_freed);
}

void HidesWithControls::onLateUpdate() {
    const dw::SceneObject* layer = controls.get();
    const bool hidden = layer && !layer->activeSelf();
    // An empty m_wasShown means nothing is hidden yet, so the states are recorded once, on the
    // first hidden frame. Recording again later would store every part as hidden, and none would
    // come back.
    if (hidden && m_wasShown.empty()) {
        for (const dw::Ref<dw::SceneObject>& part : parts) {
            dw::SceneObject* shown = part.get();
            m_wasShown.push_back(shown && shown->activeSelf());
            if (shown) shown->setActive(false);
        }
    } else if (!hidden && !m_wasShown.empty()) {
        // Parts that were already hidden stay so. The second bound covers a parts list that has
        // grown since the states were recorded.
        for (std::size_t i = 0; i < parts.size() && i < m_wasShown.size(); ++i) {
            if (dw::SceneObject* part = parts[i].get(); part && m_wasShown[i]) part->setActive(true);
        }
        m_wasShown.clear();
    }
}

void PanelStack::holdPointer(bool held) {
    // m_held starts false, so m_applied is what lets a first request to free the pointer reach the
    // cursor.
    if (m_applied && held == m_held) return;
    m_applied = true;
    m_held = held;
    dw::CursorState& cursor = dw::CursorState::of(world());
    cursor.setLocked(held);
    cursor.setVisible(!held);
}

} // namespace frontend::hud
