/*
 * Steers the interface from a gamepad by turning pad input into pointer events at the centre of a
 * focused control. Each update decides whether the pad steers, rescans the reachable controls,
 * repairs or relocates the focus, and only then applies the stick and buttons; the late update
 * fits the ring to the result. Picking up a draggable leaves the pointer pressed, so moves drag it
 * along until dropOrCancel releases it. The last seen controls are kept between updates to tell a
 * newly opened panel from what was there before. Scanning needs the ring that install creates.
 */
#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/cursor_state.h"
#include "platform/ui/graphic.h"
#include "platform/ui/hit_testing.h"
#include "platform/ui/image.h"
#include "platform/ui/input_state.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/selectable.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_services.h"

namespace dw {
namespace {

constexpr int kRingSortOrder = 1000;  // over the game's canvases and the ad overlay
// Compared with the length of the stick vector, so a diagonal push of (0.5, 0.5), about 0.71 long,
// counts although neither axis reaches 0.6 alone.
constexpr float kStickPush = 0.6f;
// Seconds from the first step to the first repeat; later repeats come kRepeat apart, so a held
// stick steps at about 0, 0.35, 0.47 and 0.59 seconds, rounded up to whole frames.
constexpr double kFirstRepeat = 0.35;
constexpr double kRepeat = 0.12;
constexpr float kRingMargin = 6.0f;   // pixels of ring round the focus
constexpr int kLookEvery = 20;        // frames between two looks at the HUD during play
constexpr std::size_t kPanelControls = 3;  // controls appearing at once that make a panel opening

bool takesPointer(const SceneObject& object) {
    for (const auto& c : object.components()) {
        // Disabled or dying components are passed over, so an object whose only handler is
        // switched off is no control.
        if (!c->isActiveAndEnabled() || c->isDestroyPending()) continue;
        if (auto* selectable = dynamic_cast<const Selectable*>(c.get()); selectable && !selectable->interactable()) return false;
        // The handlers are interfaces beside the component base, as on Dropdown, so each is looked
        // for by a cast across the object's bases.
        if (dynamic_cast<PointerPressHandler*>(c.get()) || dynamic_cast<PointerClickHandler*>(c.get()) ||
            dynamic_cast<DragBeginHandler*>(c.get()) || dynamic_cast<DragHandler*>(c.get()) ||
            dynamic_cast<DropHandler*>(c.get())) {
            return true;
        }
    }
    return false;
}

template <class Handler>
bool has(const SceneObject& object) {
    for (const auto& c : object.components()) {
        if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled()) return true;
    }
    return false;
}

// An object without a LayoutRect yields the screen origin; collect admits only objects that have
// one.
glm::vec2 centreOf(const SceneObject& object) {
    const auto* rect = object.getComponent<LayoutRect>();
    return rect ? rect->screenRect().center() : glm::vec2(0.0f);
}

// A hidden object cuts off its whole subtree. Parents and their children may both be listed, a
// slot and its item for instance; controls() settles which of them a press would reach.
void collect(SceneObject& object, const std::vector<std::string>& placeTags, std::vector<SceneObject*>& into) {
    if (!object.activeInHierarchy()) return;
    const bool place = std::find(placeTags.begin(), placeTags.end(), object.tag()) != placeTags.end();
    if (object.getComponent<LayoutRect>() && (place || takesPointer(object))) into.push_back(&object);
    for (SceneObject* child : object.children()) collect(*child, placeTags, into);
}

} // namespace

FocusNavigator& FocusNavigator::install(World& world, const std::string& ringSprite, std::vector<std::string> placeTags) {
    // Installing twice is harmless to the first setup: the existing navigator comes back and the
    // new sprite and tags are ignored.
    if (FocusNavigator* existing = find(world)) return *existing;
    World::ConstructionScope scope(world);
    auto& navigator = uiServices(world).addComponent<FocusNavigator>();
    navigator.placeTags = std::move(placeTags);
    SceneObject& layer = world.createObject("FocusRing");
    layer.addComponent<Canvas>().setSortOrder(kRingSortOrder);
    layer.addComponent<LayoutRect>();
    world.scenes().keepAcrossLoads(layer);
    SceneObject& ring = world.createObject("Ring", &layer);
    ring.addComponent<LayoutRect>();
    auto& picture = ring.addComponent<Image>();
    picture.setSprite(ringSprite);
    picture.setSliced(true);
    picture.setFillCentre(false);
    picture.setColour({1.0f, 0.85f, 0.2f, 1.0f});
    // The ring lies over the focus on the topmost canvas. If it caught hits, the hit test at the
    // focus's centre would find the ring and the focus would count as unreachable.
    picture.setCatchesHits(false);
    ring.setActive(false);
    navigator.m_ring = &ring;
    // The callback looks the navigator up through a Ref on each call, and answers that the pad
    // does not steer when there is none.
    Ref<FocusNavigator> steering = &navigator;
    InputState::of(world).setPadSteersUi([steering] {
        const FocusNavigator* n = steering.get();
        return n && n->wantsToSteer();
    });
    return navigator;
}

FocusNavigator* FocusNavigator::find(World& world) { return uiServices(world).getComponent<FocusNavigator>(); }

bool FocusNavigator::wantsToSteer() const {
    return InputState::of(world()).device() == InputDevice::Gamepad && !CursorState::of(world()).locked();
}

std::vector<SceneObject*> FocusNavigator::controls() const {
    std::vector<SceneObject*> all;
    for (SceneObject* canvas : rootCanvases(world())) {
        if (canvas != m_ring->parent()) collect(*canvas, placeTags, all);
    }
    std::vector<SceneObject*> reachable;
    for (SceneObject* control : all) {
        // What a press at its centre would reach: the control, not what covers it; a slot gives
        // way to the item lying in it.
        SceneObject* hit = hitTest(world(), centreOf(*control));
        // The object hit is often a mere child, such as a button's label, so the search climbs to
        // the nearest listed ancestor. From a label it ends at the button; from an item in a slot
        // it ends at the item, which leaves the slot out. No hit at all means unreachable.
        SceneObject* owner = hit;
        while (owner && std::find(all.begin(), all.end(), owner) == all.end()) owner = owner->parent();
        if (owner == control) reachable.push_back(control);
    }
    return reachable;
}

glm::vec2 FocusNavigator::stickStep() {
    const InputState& input = InputState::of(world());
    glm::vec2 direction(0.0f);
    // Positive y is up. Later checks overwrite earlier ones, so up and right pressed together give
    // right, never a diagonal.
    if (input.wasPadPressedThisFrame("dpup")) direction = {0.0f, 1.0f};
    if (input.wasPadPressedThisFrame("dpdown")) direction = {0.0f, -1.0f};
    if (input.wasPadPressedThisFrame("dpleft")) direction = {-1.0f, 0.0f};
    if (input.wasPadPressedThisFrame("dpright")) direction = {1.0f, 0.0f};
    if (direction != glm::vec2(0.0f)) return direction;
    // The stick steps once when pushed, then again and again while held.
    const glm::vec2 stick = input.leftStick();
    glm::vec2 held(0.0f);
    if (glm::length(stick) > kStickPush) {
        // Snaps the push to its stronger axis: (0.5, 0.7) becomes up. An exact tie goes to the
        // vertical.
        held = std::fabs(stick.x) > std::fabs(stick.y) ? glm::vec2(stick.x > 0 ? 1.0f : -1.0f, 0.0f)
                                                       : glm::vec2(0.0f, stick.y > 0 ? 1.0f : -1.0f);
    }
    const double now = world().time().unscaledTime;
    // Forgetting the direction on release makes the next push count as new and step at once, even
    // the same way.
    if (held == glm::vec2(0.0f)) {
        m_heldDirection = held;
        return held;
    }
    // Turning the stick to another direction also steps at once and restarts the longer first
    // delay.
    if (held != m_heldDirection) {
        m_heldDirection = held;
        m_nextRepeat = now + kFirstRepeat;
        return held;
    }
    if (now < m_nextRepeat) return glm::vec2(0.0f);
    m_nextRepeat = now + kRepeat;
    return held;
}

void FocusNavigator::move(glm::vec2 direction) {
    SceneObject* focus = m_focus.get();
    // Sideways steps on a focused slider change its value and leave the focus alone; up and down
    // still move away from it. While something is carried, the slider is only a place to pass
    // over.
    if (auto* slider = focus ? focus->getComponent<Slider>() : nullptr; slider && direction.y == 0.0f && !m_carrying) {
        // A range of 0 to 5 moves by 0.25 per step, whole-number sliders by 1. The floor of 1e-4
        // below keeps the step above zero when the range is empty.
        const float step = slider->wholeNumbers() ? 1.0f : (slider->maxValue() - slider->minValue()) / 20.0f;
        slider->setValue(slider->value() + direction.x * std::max(step, 1e-4f));
        return;
    }
    const glm::vec2 from = focus ? centreOf(*focus) : glm::vec2(0.0f);
    SceneObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (SceneObject* control : controls()) {
        if (control == focus) continue;
        const glm::vec2 to = centreOf(*control) - from;
        const float along = glm::dot(to, direction);
        // Only controls more than a pixel ahead qualify, which rules out those behind or level
        // with the focus.
        if (along <= 1.0f) continue;
        const float across = std::fabs(to.x * direction.y - to.y * direction.x);
        // Sideways offset costs double, favouring controls in line. Moving right, one 100 ahead
        // and 30 off scores 160 and loses to one 150 straight ahead, which scores 150.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = control;
        }
    }
    if (!best) return;
    m_focus = best;
    if (m_carrying) {
        // Carried over in steps, as a mouse would: the first one starts the drag.
        PointerInput& pointer = PointerInput::of(world());
        const glm::vec2 start = pointer.position().value_or(from);
        const glm::vec2 end = centreOf(*best);
        // Quarter steps: a carry from x 100 to 300 visits 150, 200, 250 and 300, so the last move
        // ends on the new focus.
        for (int i = 1; i <= 4; ++i) pointer.pointerMove(start + (end - start) * (static_cast<float>(i) / 4.0f));
    }
}

void FocusNavigator::pressFocus() {
    SceneObject* focus = m_focus.get();
    if (!focus) return;
    PointerInput& pointer = PointerInput::of(world());
    const glm::vec2 at = centreOf(*focus);
    // For a draggable the pointer goes down and stays down. The pick-up point is stored because a
    // cancelled carry is released there.
    if (has<DragBeginHandler>(*focus) || has<DragHandler>(*focus)) {
        pointer.pointerMove(at);
        pointer.pointerDown(at);
        m_carrying = true;
        m_carriedFrom = at;
        return;
    }
    pointer.pointerDown(at);
    pointer.pointerUp(at);
}

void FocusNavigator::dropOrCancel(bool cancel) {
    PointerInput& pointer = PointerInput::of(world());
    SceneObject* focus = m_focus.get();
    // Cancelling is also a drop, made at the pick-up point; a focus that has gone is treated the
    // same way. The pointer moves there before the release so that the drop lands at that spot.
    const glm::vec2 at = cancel || !focus ? m_carriedFrom : centreOf(*focus);
    pointer.pointerMove(at);
    pointer.pointerUp(at);
    m_carrying = false;
}

void FocusNavigator::onUpdate() {
    InputState& input = InputState::of(world());
    const bool steer = wantsToSteer();
    if (!steer) {
        // Without this the pointer would stay pressed after the pad stops steering, for example
        // when the cursor locks in mid-carry.
        if (m_carrying) dropOrCancel(true);
        m_steering = false;
        // What is on screen during play, looked at now and then while a pad is held: a panel
        // that opens is then told apart from the HUD that was there already.
        if (input.device() == InputDevice::Gamepad && ++m_sinceLook >= kLookEvery) {
            m_sinceLook = 0;
            const std::vector<SceneObject*> all = controls();
            m_seen.assign(all.begin(), all.end());
        }
        return;
    }
    m_steering = true;
    // A panel that opens takes the focus to its top left; a focus that went away (its panel
    // closed) starts again at the top left of what is there.
    const std::vector<SceneObject*> all = controls();
    std::vector<SceneObject*> appeared;
    for (SceneObject* control : all) {
        if (std::find_if(m_seen.begin(), m_seen.end(), [control](const Ref<SceneObject>& r) { return r.get() == control; }) ==
            m_seen.end()) {
            appeared.push_back(control);
        }
    }
    // Replaced only after the comparison above; done earlier, nothing would ever count as new.
    m_seen.assign(all.begin(), all.end());
    SceneObject* focus = m_focus.get();
    const bool lost = !focus || std::find(all.begin(), all.end(), focus) == all.end();
    // A couple of buttons that come with what was pressed (an item's Consume and Delete) are no
    // panel opening; nor is anything that appears while an item is carried.
    const bool opened = appeared.size() >= kPanelControls && !m_carrying;
    if (lost || opened) {
        // An opened panel is searched among its new controls only, so older ones higher on the
        // screen cannot win the focus.
        const std::vector<SceneObject*>& from = opened ? appeared : all;
        SceneObject* first = nullptr;
        for (SceneObject* control : from) {
            const glm::vec2 c = centreOf(*control);
            // Higher wins, then further left. Centres within a pixel in height count as one row:
            // at heights 500 and 500.6 the left one is taken.
            if (!first || c.y > centreOf(*first).y + 1.0f || (std::fabs(c.y - centreOf(*first).y) <= 1.0f && c.x < centreOf(*first).x)) {
                first = control;
            }
        }
        // The carry is ended at its pick-up point before the focus jumps, since the held item was
        // not moved to the new place.
        if (first != focus && m_carrying) dropOrCancel(true);
        m_focus = first;
    }
    // Input comes after the focus is settled, so a step or press in the same frame acts on a
    // control found in this scan.
    if (const glm::vec2 step = stickStep(); step != glm::vec2(0.0f)) move(step);
    if (input.wasPadPressedThisFrame("a")) {
        if (m_carrying) {
            dropOrCancel(false);
        } else {
            pressFocus();
        }
    }
    // Ignored during a carry, when the primary button is still held.
    if (input.wasPadPressedThisFrame("x") && !m_carrying) {
        if (SceneObject* on = m_focus.get()) {
            PointerInput& pointer = PointerInput::of(world());
            pointer.pointerDown(centreOf(*on), PointerButton::Secondary);
            pointer.pointerUp(centreOf(*on), PointerButton::Secondary);
        }
    }
    if (input.wasPadPressedThisFrame("b") || input.wasPadPressedThisFrame("start")) {
        if (m_carrying) {
            dropOrCancel(true);
        } else {
            input.tapGameKey(backKey);
        }
    }
}

void FocusNavigator::onLateUpdate() {
    SceneObject* ring = m_ring.get();
    if (!ring) return;
    SceneObject* focus = m_steering ? m_focus.get() : nullptr;
    const bool shown = focus && focus->activeInHierarchy();
    if (ring->activeSelf() != shown) ring->setActive(shown);
    if (!shown) return;
    const UiRect area = focus->getComponent<LayoutRect>()->screenRect();
    auto* rect = ring->getComponent<LayoutRect>();
    const Canvas* layer = Canvas::of(*ring);
    const float scale = layer ? layer->scaleFactor() : 1.0f;
    // The area is in screen pixels but the size is in canvas units, hence the division: a 100
    // pixel wide focus at scale 2 gives (100 + 12) / 2 = 56. The position is set in screen terms
    // and stays undivided.
    rect->setSize((area.size() + glm::vec2(2.0f * kRingMargin)) / scale);
    rect->setScreenPosition(area.center());
    if (auto* picture = ring->getComponent<Image>()) {
        picture->setColour(m_carrying ? Colour{0.4f, 0.95f, 0.5f, 1.0f} : Colour{1.0f, 0.85f, 0.2f, 1.0f});
    }
}

} // namespace dw
