/*
 * Changes to the value, from code or pointer, end in assign(), which constrains, compares and only
 * then stores, so listeners hear real changes only. Pointer positions become a share of the
 * rectangle, then a value.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/ui/layout_rect.h"

namespace dw {

float Slider::constrained(float value) const {
    float v = std::clamp(value, m_min, m_max);
    if (m_wholeNumbers) {
        // In a range of 0.5 to 3.5 the whole numbers run from 1 to 3; a value of 3.5 rounds to 4
        // and is brought back to 3.
        const float lo = std::ceil(m_min);
        const float hi = std::floor(m_max);
        // A range holding no whole number keeps the clamped value rather than leave the range.
        if (lo <= hi) v = std::clamp(std::round(v), lo, hi);
    }
    return v;
}

void Slider::assign(float value, bool notify) {
    if (std::isnan(value)) return;
    const float v = constrained(value);
    // Compared after constraining: with whole numbers and a value of 4, setting 4.3 raises
    // nothing.
    if (v == m_value) return;
    m_value = v;
    if (notify) onValueChanged.raise(m_value);
}

void Slider::setValue(float value) { assign(value, true); }
void Slider::setValueWithoutNotify(float value) { assign(value, false); }

void Slider::setRange(float min, float max) {
    if (std::isnan(min) || std::isnan(max)) return;
    m_min = std::min(min, max);
    m_max = std::max(min, max);
    // Passes the current value through the new limits: 0.8 becomes 0.5 under a range of 0 to 0.5,
    // and listeners are told.
    assign(m_value, true);
}

void Slider::setWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    assign(m_value, true);
}

float Slider::normalizedValue() const { return m_max > m_min ? (m_value - m_min) / (m_max - m_min) : 0.0f; }

void Slider::setNormalizedValue(float share) {
    if (std::isnan(share)) return;
    setValue(m_min + (m_max - m_min) * std::clamp(share, 0.0f, 1.0f));
}

void Slider::followPointer(const PointerEvent& event) {
    if (!event.isPrimary() || !isInteractable()) return;
    const auto* rect = object().getComponent<LayoutRect>();
    if (!rect) return;
    const UiRect r = rect->screenRect();
    const glm::vec2 size = r.size();
    const glm::vec2 at = event.position - r.min;
    float share = 0.0f;
    // For RightToLeft, a pointer 50 into a width of 200 gives 1 - 0.25 = 0.75. Drags beyond the
    // rectangle give shares outside 0..1, which setNormalizedValue() clamps.
    switch (m_direction) {
        case SliderDirection::LeftToRight: share = size.x > 0 ? at.x / size.x : 0.0f; break;
        case SliderDirection::RightToLeft: share = size.x > 0 ? 1.0f - at.x / size.x : 0.0f; break;
        case SliderDirection::BottomToTop: share = size.y > 0 ? at.y / size.y : 0.0f; break;
        case SliderDirection::TopToBottom: share = size.y > 0 ? 1.0f - at.y / size.y : 0.0f; break;
    }
    setNormalizedValue(share);
}

void Slider::onPointerPress(const PointerEvent& event) {
    if (!m_switch) {
        followPointer(event);
    } else if (event.isPrimary() && isInteractable()) {
        // A value between the ends goes to the maximum first: 0.3 in 0..1 becomes 1, then 0 on the
        // next press.
        setValue(m_value == m_max ? m_min : m_max);
    }
}

void Slider::onDrag(const PointerEvent& event) {
    if (!m_switch) followPointer(event);
}

} // namespace dw
