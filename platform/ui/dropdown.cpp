/*
 * Keeps a selected index into a list of options and builds the open list from scene objects on
 * demand. Value changes go through assign, which clamps, updates the caption and raises the event.
 * show puts a click catcher and a list of toggles on the canvas; a toggle leads to choose and the
 * catcher to hide, and hide destroys both objects. While options exist the value is a valid index,
 * otherwise it is -1.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/pointer_input.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace dw {

namespace {

// The full-canvas catcher behind a shown list: a click anywhere else closes the list.
class DropdownBlocker : public Component, public PointerClickHandler {
public:
    explicit DropdownBlocker(Ref<Component> owner) : m_owner(std::move(owner)) {}
    void onPointerClick(const PointerEvent&) override {
        if (auto* dropdown = dynamic_cast<Dropdown*>(m_owner.get())) dropdown->hide();
    }

private:
    // Held as a Ref and checked at each click, since the blocker sits on the canvas and not under
    // its drop-down.
    Ref<Component> m_owner;
};

// Anchors at opposite corners with no size offset make the rectangle follow its parent's size.
LayoutRect& stretchOver(SceneObject& object) {
    auto& rect = object.addComponent<LayoutRect>();
    rect.setAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rect.setSizeOffset(glm::vec2(0.0f));
    rect.setAnchoredPosition(glm::vec2(0.0f));
    return rect;
}

} // namespace

std::string Dropdown::optionElementName(int index, const std::string& text) {
    return "Item " + std::to_string(index) + ": " + text;
}

void Dropdown::setOptions(std::vector<std::string> options) {
    m_options = std::move(options);
    // Fits the old index to the new list: index 4 becomes 2 when three options remain, and -1
    // becomes 0 when the list was empty. Listeners are told if it moved.
    assign(m_value, true);
    // Needed even after assign, which returns early on an unchanged index although the text there
    // may be new.
    refreshCaption();
}

void Dropdown::addOption(std::string option) {
    m_options.push_back(std::move(option));
    if (m_value < 0) assign(0, true);
    refreshCaption();
}

void Dropdown::clearOptions() { setOptions({}); }

void Dropdown::assign(int index, bool notify) {
    const int count = static_cast<int>(m_options.size());
    // With three options, 7 becomes 2 and -5 becomes 0. The empty case is split off because clamp
    // requires an upper bound that is not below the lower one.
    const int v = count == 0 ? -1 : std::clamp(index, 0, count - 1);
    if (v == m_value) return;
    m_value = v;
    // The caption is updated before the event, so handlers already see the new text.
    refreshCaption();
    if (notify) onValueChanged.raise(m_value);
}

void Dropdown::setValue(int index) { assign(index, true); }
void Dropdown::setValueWithoutNotify(int index) { assign(index, false); }

std::string Dropdown::valueText() const {
    return m_value >= 0 && m_value < static_cast<int>(m_options.size()) ? m_options[m_value] : std::string();
}

void Dropdown::setCaptionText(Text* caption) {
    m_caption = caption;
    refreshCaption();
}

void Dropdown::refreshCaption() {
    if (Text* caption = m_caption.get()) caption->setText(valueText());
}

void Dropdown::onPointerClick(const PointerEvent& event) {
    if (!event.isPrimary() || !isInteractable()) return;
    if (isShown()) {
        hide();
    } else {
        show();
    }
}

void Dropdown::show() {
    if (isShown() || !isActiveAndEnabled()) return;
    const auto* ownRect = object().getComponent<LayoutRect>();
    Canvas* canvas = Canvas::of(object());
    if (!ownRect || !canvas) {
        log::error("drop-down '{}' has no rectangle on a canvas; its list cannot be shown", object().name());
        return;
    }
    World& w = world();
    SceneObject& canvasObject = canvas->object();
    World::ConstructionScope scope(w);

    // Created before the list, so as the earlier sibling it lies behind the list and leaves the
    // rows clickable.
    SceneObject& blocker = w.createObject("Blocker", &canvasObject);
    stretchOver(blocker);
    // Alpha 0 keeps the catcher out of the draw list.
    blocker.addComponent<Image>().setColour({0.0f, 0.0f, 0.0f, 0.0f});
    blocker.addComponent<DropdownBlocker>(ref());
    m_blocker = &blocker;

    // Anchored to the canvas's lower-left corner, so the anchored position is a canvas point.
    const UiRect own = ownRect->canvasRect();
    const float height = m_itemHeight * static_cast<float>(m_options.size());
    // The list opens downwards if it fits above the canvas's lower edge, otherwise upwards. With
    // 30-unit rows and the control's bottom at 100, three options leave 10 and open below; four
    // would reach -20 and open above.
    const bool below = own.min.y - height >= 0.0f;
    SceneObject& list = w.createObject("Dropdown List", &canvasObject);
    auto& listRect = list.addComponent<LayoutRect>();
    listRect.setAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    // The pivot is the corner that touches the control: the list's top left hangs from the
    // control's lower edge, or its bottom left stands on the upper edge.
    listRect.setPivot(below ? glm::vec2(0.0f, 1.0f) : glm::vec2(0.0f, 0.0f));
    listRect.setSize({own.size().x, height});
    listRect.setAnchoredPosition(below ? own.min : glm::vec2(own.min.x, own.max.y));
    list.addComponent<Image>();
    m_list = &list;

    for (int i = 0; i < static_cast<int>(m_options.size()); ++i) {
        SceneObject& item = w.createObject(optionElementName(i, m_options[i]), &list);
        auto& itemRect = item.addComponent<LayoutRect>();
        itemRect.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        itemRect.setPivot({0.5f, 1.0f});
        itemRect.setSizeOffset({0.0f, m_itemHeight});
        // Rows hang from the list's top edge, so offsets run downwards: with 30-unit rows, row 2
        // sits at -60.
        itemRect.setAnchoredPosition({0.0f, -m_itemHeight * static_cast<float>(i)});
        // Dark text on light rows, the current option tinted, so the open list reads on any canvas.
        item.addComponent<Image>().setColour(i == m_value ? glm::vec4(0.78f, 0.86f, 1.0f, 1.0f)
                                                          : glm::vec4(0.96f, 0.96f, 0.96f, 1.0f));
        auto& toggle = item.addComponent<Toggle>();
        // Set silently and before subscribing, so building the list does not count as a choice.
        toggle.setIsOnWithoutNotify(i == m_value);
        Ref<Component> self = ref();
        // The new toggle state is ignored: switching the current option off picks that row just as
        // switching another on does.
        toggle.onValueChanged.subscribe([self, i](bool) {
            if (auto* dropdown = dynamic_cast<Dropdown*>(self.get())) dropdown->choose(i);
        });
        SceneObject& label = w.createObject("Item Label", &item);
        stretchOver(label);
        auto& text = label.addComponent<Text>();
        text.setText(m_options[i]);
        text.setColour({0.1f, 0.1f, 0.1f, 1.0f});
        text.setAlignment(Alignment::MiddleLeft);
        // Lets clicks on the label reach the row's toggle.
        text.setCatchesHits(false);
    }
}

void Dropdown::choose(int index) {
    // A toggle change that arrives after the list has closed must not alter the value.
    if (!isShown()) return;
    setValue(index);
    hide();
}

void Dropdown::hide() {
    if (SceneObject* list = m_list.get()) world().destroy(*list);
    if (SceneObject* blocker = m_blocker.get()) world().destroy(*blocker);
    // The references are dropped at once, so a following show builds a new list.
    m_list.reset();
    m_blocker.reset();
}

// The list and blocker are children of the canvas, so disabling the drop-down would not take them
// along.
void Dropdown::onDisable() { hide(); }

} // namespace dw
