/*
 * Collects one slot's values from a backup's map or from the live store, and writes such a set
 * back. All three functions walk the whole of kSlotKeys, so they cover the same keys, including
 * those a slot copy or reset leaves alone. A key missing from a collected set carries meaning:
 * restoreSlot deletes it.
 */
#include "persistence/slot_backups.h"

#include "persistence/key_catalogue.h"
#include "persistence/slot_keys.h"
#include "platform/prefs/preference_store.h"

#include <string>

namespace persistence {

dw::PreferenceMap::Values slotValues(const dw::PreferenceMap::Values& values, std::int32_t slot) {
    dw::PreferenceMap::Values found;
    for (const SlotKeyInfo& info : kSlotKeys) {
        const std::string key = slotMarker(info.base, slot);
        if (auto it = values.find(key); it != values.end()) found.emplace(key, it->second);
    }
    return found;
}

dw::PreferenceMap::Values currentSlotValues(std::int32_t slot) {
    const dw::PreferenceStore& store = dw::prefs();
    dw::PreferenceMap::Values found;
    for (const SlotKeyInfo& info : kSlotKeys) {
        const std::string key = slotMarker(info.base, slot);
        // Reading a missing key would put a default in the result, and a later restore would then
        // create a key the slot never had.
        if (!store.hasKey(key)) continue;
        switch (info.type) {
        case KeyType::Int: found.emplace(key, store.getInt(key)); break;
        case KeyType::Float: found.emplace(key, store.getFloat(key)); break;
        case KeyType::String:
        case KeyType::Presence: found.emplace(key, store.getString(key)); break;
        }
    }
    return found;
}

void restoreSlot(std::int32_t slot, const dw::PreferenceMap::Values& from) {
    dw::PreferenceStore& store = dw::prefs();
    for (const SlotKeyInfo& info : kSlotKeys) {
        const std::string key = slotMarker(info.base, slot);
        // The type written follows the value held in from, not the catalogue's type for the key.
        const auto it = from.find(key);
        if (it == from.end()) {
            store.deleteKey(key);
        } else if (const auto* i = std::get_if<std::int32_t>(&it->second)) {
            store.setInt(key, *i);
        } else if (const auto* f = std::get_if<float>(&it->second)) {
            store.setFloat(key, *f);
        } else {
            store.setString(key, std::get<std::string>(it->second));
        }
    }
}

} // namespace persistence
