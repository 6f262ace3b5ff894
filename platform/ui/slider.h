#pragma once

#include "platform/engine/event.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/selectable.h"

namespace dw {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, set by code or by pressing and dragging along the
// slider's rectangle with the primary button. Whenever the value changes, onValueChanged is
// raised with the new value.
class Slider : public Selectable, public PointerPressHandler, public DragHandler {
public:
    Event<float> onValueChanged;

    float value() const { return m_value; }
    // Clamped to the range and, with whole numbers, rounded to the nearest integer. NaN is
    // refused (the value stays). Raises onValueChanged when the value changed.
    void setValue(float value);
    void setValueWithoutNotify(float value);

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    // A range given the wrong way round is swapped; the value is clamped into the new range.
    void setRange(float min, float max);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool whole);
    // A switch is an on/off choice drawn as a slider: each press flips it between its two ends,
    // wherever on it the press lands, and dragging along it does nothing.
    bool isSwitch() const { return m_switch; }
    void setSwitch(bool flips) { m_switch = flips; }
    SliderDirection direction() const { return m_direction; }
    void setDirection(SliderDirection direction) { m_direction = direction; }

    // The value as a share of the range, 0..1 (0 when the range is empty).
    float normalizedValue() const;
    void setNormalizedValue(float share);

    void onPointerPress(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

private:
    float constrained(float value) const;
    void assign(float value, bool notify);
    void followPointer(const PointerEvent& event);

    float m_value = 0.0f;
    float m_min = 0.0f;
    float m_max = 1.0f;
    bool m_wholeNumbers = false;
    bool m_switch = false;
    SliderDirection m_direction = SliderDirection::LeftToRight;
};

} // namespace dw
