/*
 * Moves health, hunger and thirst between the active slot and the player. Restoring calls a setter
 * only for a stored value that counts as written, and refilling overwrites all three keys. Both
 * work on whichever slot is active when they are called.
 */
#include "persistence/vitals.h"

#include "persistence/slot_keys.h"
#include "platform/prefs/preference_store.h"

namespace persistence {

namespace {

constexpr float kFull = 100.0f;

// Stored vitals of 0 or less mean "never written": a slot that has not played yet reads 0.
bool isStored(float value) { return value > 0.0f; }

} // namespace

void restoreVitals(VitalsTarget& player) {
    dw::PreferenceStore& store = dw::prefs();
    const std::string health = slotKey("Health");
    if (isStored(store.getFloat(health))) {
        player.setHitPoints(store.getFloat(health, kFull));
    }
    // The scale is flipped on the way out: a stored fullness of 70 becomes 30 hunger points, and a
    // stored 100 becomes 0.
    const float hunger = store.getFloat(slotKey("Hunger"));
    if (isStored(hunger)) {
        player.setHungerPoints(kFull - hunger);
    }
    const float thirst = store.getFloat(slotKey("Thirst"));
    if (isStored(thirst)) {
        player.setThirstPoints(kFull - thirst);
    }
}

void storeFullVitals() {
    dw::PreferenceStore& store = dw::prefs();
    store.setFloat(slotKey("Health"), kFull);
    store.setFloat(slotKey("Hunger"), kFull);
    store.setFloat(slotKey("Thirst"), kFull);
}

} // namespace persistence
