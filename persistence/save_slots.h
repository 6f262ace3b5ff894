#pragma once

// The two save slots as the store holds them: the progress keys ending in a slot's number, and
// the slot markers "Solt" + n (used) and "Time" + n (when last started or saved into).

#include <cstdint>
#include <string>
#include <string_view>

namespace persistence {

// Copies one key of the active slot into slot, with the given value type. A key the active slot
// lacks is skipped, so the target keeps what it had under that name; "BagPack" is the exception
// and always lands, as the active slot's value or 1.
void copyIntValue(std::string_view base, std::int32_t slot);
void copyStringValue(std::string_view base, std::int32_t slot);
void copyFloatValue(std::string_view base, std::int32_t slot);

// Every progress key of the active slot into slot, in the catalogue's copy order, as the frame
// stands (the store's frame writers run first). Never deletes anything, and leaves the active
// slot as it is.
void copyActiveSlotInto(std::int32_t slot);

// Marks slot as used now: "Solt" + slot = 1 and "Time" + slot = the local date and time.
void stampSlot(std::int32_t slot);

// Deletes the progress keys of slot that a reset erases, and its "Solt" marker. The tutorial
// keys and "Time" + slot stay.
void resetSlot(std::int32_t slot);

// "Solt" + slot is 1.
bool slotUsed(std::int32_t slot);
// Whether "Time" + slot exists, and its text ("" when it does not).
bool hasSlotTime(std::int32_t slot);
std::string slotTime(std::int32_t slot);

} // namespace persistence
