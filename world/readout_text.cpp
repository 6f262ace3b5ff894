/*
 * Turns floats into short text and publishes a need as a fullness percentage, both on screen and
 * in the preferences.
 */
#include "world/readout_text.h"

#include <charconv>
#include <system_error>

#include "persistence/slot_keys.h"
#include "platform/prefs/preference_store.h"

namespace world {

std::string shortestDecimal(float value) {
    char buffer[32];
    // to_chars without a format gives the shortest text that reads back as the same float.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc()) return "0";
    // to_chars writes no terminating null, so the end pointer sets the length.
    return std::string(buffer, end);
}

std::string percentText(float value) { return shortestDecimal(value) + "%"; }

void showFullness(float needPoints, std::initializer_list<const dw::Ref<dw::Text>*> texts, std::string_view baseKey) {
    // Not clamped: a need of 25 shows "75%", and one of 105 shows "-5%".
    const float fullness = 100.0f - needPoints;
    const std::string shown = percentText(fullness);
    for (const dw::Ref<dw::Text>* text : texts) {
        if (dw::Text* t = text->get()) t->setText(shown);
    }
    dw::prefs().setFloat(persistence::slotKey(baseKey), fullness);
}

} // namespace world
