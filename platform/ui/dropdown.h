#pragma once

#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/selectable.h"

namespace dw {

class Text;

// A drop-down list: a caption showing the chosen option, and on a primary-button click a list of
// all options shown on top of the canvas.
//
// While the list is shown, the canvas holds two extra children, last in drawing order: a
// "Blocker" over the whole canvas (a click on it closes the list) and the "Dropdown List" below
// (or, near the bottom of the screen, above) the control. The list's children are the option
// elements, named "Item " + index + ": " + option text ("Item 2: Good"), each with an image, a
// toggle that is on for the current option, and a child "Item Label" with the option's text.
// Clicking an option makes it the value, raises onValueChanged (the option element is then the
// currently selected element) and closes the list.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    static constexpr float kDefaultItemHeight = 30.0f;

    Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return m_options; }
    // Replaces the options; the value is clamped into the new list.
    void setOptions(std::vector<std::string> options);
    void addOption(std::string option);
    void clearOptions();

    // -1 only while there are no options.
    int value() const { return m_value; }
    // Clamped to the options; raises onValueChanged when the value changed.
    void setValue(int index);
    void setValueWithoutNotify(int index);
    // The text of the chosen option, or empty.
    std::string valueText() const;

    // The text showing the chosen option; updated whenever the value or the options change.
    Text* captionText() const { return m_caption.get(); }
    void setCaptionText(Text* caption);

    float itemHeight() const { return m_itemHeight; }
    void setItemHeight(float height) { m_itemHeight = height; }

    void show();
    void hide();
    bool isShown() const { return static_cast<bool>(m_list); }
    SceneObject* listObject() const { return m_list.get(); }

    void onPointerClick(const PointerEvent& event) override;

    // The element name the list gives an option.
    static std::string optionElementName(int index, const std::string& text);

protected:
    void onDisable() override;

private:
    void assign(int index, bool notify);
    void refreshCaption();
    void choose(int index);

    std::vector<std::string> m_options;
    int m_value = -1;
    float m_itemHeight = kDefaultItemHeight;
    Ref<Text> m_caption;
    Ref<SceneObject> m_list;
    Ref<SceneObject> m_blocker;
};

} // namespace dw
