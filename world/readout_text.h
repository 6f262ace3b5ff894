#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/ref.h"
#include "platform/ui/text.h"

namespace world {

// The value in its shortest decimal form, as a player reads it: 75 -> "75", 35.5 -> "35.5",
// -5 -> "-5".
std::string shortestDecimal(float value);

// shortestDecimal(value) + "%".
std::string percentText(float value);

// Hunger and thirst readouts: shows the fullness (100 - needPoints) as a percentage on every
// present text and stores it under slotKey(baseKey). Absent texts are skipped.
void showFullness(float needPoints, std::initializer_list<const dw::Ref<dw::Text>*> texts, std::string_view baseKey);

} // namespace world
