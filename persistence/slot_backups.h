#pragma once

// A save slot as a store backup holds it, and putting a slot back the way a backup has it.
// The slot's keys are every key of the catalogue (slot keys and markers) + the slot's number.

#include "platform/prefs/preference_map.h"

#include <cstdint>

namespace persistence {

// The slot's keys and values among values.
dw::PreferenceMap::Values slotValues(const dw::PreferenceMap::Values& values, std::int32_t slot);

// The slot's keys and values in the active store, each read as the catalogue types it.
dw::PreferenceMap::Values currentSlotValues(std::int32_t slot);

// The slot's keys in the active store become exactly what from holds for them: each is set to
// from's value and type, or deleted where from lacks it. The other slot and the device settings
// are left alone.
void restoreSlot(std::int32_t slot, const dw::PreferenceMap::Values& from);

} // namespace persistence
