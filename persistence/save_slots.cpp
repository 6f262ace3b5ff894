/*
 * Copies, stamps, resets and queries save slots directly in the preference store. A copy reads
 * keys formed with the active slot's number and writes keys formed with the target's; the
 * catalogue's order lists decide which keys a full copy or a reset touches. Copying does not touch
 * the "Solt" and "Time" markers, so code that saves into a slot has to call stampSlot as well.
 */
#include "persistence/save_slots.h"

#include "persistence/key_catalogue.h"
#include "persistence/local_clock.h"
#include "persistence/slot_keys.h"
#include "platform/prefs/preference_store.h"

#include <cassert>

namespace persistence {

namespace {
constexpr std::string_view kBagPack = "BagPack";
constexpr std::int32_t kSmallBag = 1;
} // namespace

void copyIntValue(std::string_view base, std::int32_t slot) {
    dw::PreferenceStore& store = dw::prefs();
    const std::string from = slotKey(base);
    // A copy must never leave the target without a backpack size: the bag panel is chosen by it.
    if (base == kBagPack) {
        // This write also replaces a size the target already had: if the target holds 3 and the
        // active slot has no "BagPack", the target ends up with 1.
        store.setInt(slotMarker(base, slot), store.getInt(from, kSmallBag));
        return;
    }
    // With slot 1 active and slot 2 the target, "Mission1" is read and "Mission2" written. The
    // test keeps a missing key from being copied as a real 0.
    if (store.hasKey(from)) {
        store.setInt(slotMarker(base, slot), store.getInt(from, 0));
    }
}

void copyStringValue(std::string_view base, std::int32_t slot) {
    dw::PreferenceStore& store = dw::prefs();
    const std::string from = slotKey(base);
    if (store.hasKey(from)) {
        store.setString(slotMarker(base, slot), store.getString(from, ""));
    }
}

void copyFloatValue(std::string_view base, std::int32_t slot) {
    dw::PreferenceStore& store = dw::prefs();
    const std::string from = slotKey(base);
    if (store.hasKey(from)) {
        store.setFloat(slotMarker(base, slot), store.getFloat(from, 0.0f));
    }
}

void copyActiveSlotInto(std::int32_t slot) {
    // What the frame changed so far and would write at its end (the inventory) is copied too.
    dw::runFrameWriters();
    for (const CopyStep& step : copySteps()) {
        switch (step.type) {
        case CopyAs::Int:
            copyIntValue(step.base, slot);
            break;
        case CopyAs::String:
            copyStringValue(step.base, slot);
            break;
        case CopyAs::Float:
            copyFloatValue(step.base, slot);
            break;
        case CopyAs::No:
            // The static_assert on kCopyOrder in key_catalogue.cpp stops the build before such a
            // step can get here.
            assert(false && "a key in kCopyOrder is marked as not copied in kSlotKeys");
            break;
        }
    }
}

void stampSlot(std::int32_t slot) {
    dw::PreferenceStore& store = dw::prefs();
    store.setInt(slotMarker("Solt", slot), 1);
    store.setString(slotMarker("Time", slot), LocalClock::nowText());
}

// Afterwards slotUsed is false, yet hasSlotTime can still be true because "Time" is not in
// kResetOrder.
void resetSlot(std::int32_t slot) {
    dw::PreferenceStore& store = dw::prefs();
    for (std::string_view base : kResetOrder) {
        store.deleteKey(slotMarker(base, slot));
    }
}

// A missing marker reads as 0 and so counts as unused.
bool slotUsed(std::int32_t slot) { return dw::prefs().getInt(slotMarker("Solt", slot), 0) == 1; }

bool hasSlotTime(std::int32_t slot) { return dw::prefs().hasKey(slotMarker("Time", slot)); }

std::string slotTime(std::int32_t slot) { return dw::prefs().getString(slotMarker("Time", slot), ""); }

} // namespace persistence
