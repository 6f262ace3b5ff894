/*
 * Puts typed reads and writes on top of the preference store, for keys that belong to a save slot
 * and for keys shared by the whole device. A read looks its name up in the key catalogue, asserts
 * on scope and type, unpacks the default and passes it to the store as the fallback. Writes,
 * presence tests and removals go straight to the store, so the asserts guard reads alone. Slot
 * accesses append MainMenuController::slotvalue as it stands at the moment of the call, while
 * global accesses use the key unchanged.
 */
#include "persistence/slot_keys.h"

#include "persistence/key_catalogue.h"
#include "persistence/main_menu_slot.h"
#include "platform/prefs/preference_store.h"

#include <cassert>
#include <variant>

namespace persistence {

namespace {

const KeyDefault& slotDefault(std::string_view base, KeyType expected) {
    // Static because the function hands out a reference: with asserts compiled out, an unknown
    // name returns this object after the call has ended.
    static const KeyDefault kNone = Absent{};
    const SlotKeyInfo* info = findSlotKey(base);
    assert(info != nullptr && "slot key base name missing from kSlotKeys");
    assert((info == nullptr || info->scope == KeyScope::Slot) &&
           "a slot marker takes an explicit slot number: use slotMarker()");
    // A Presence entry may be read as a string but not as a number, so getInt() on one trips this
    // assert. The null test comes first in each condition so that the entry is not dereferenced
    // when the lookup failed.
    assert((info == nullptr || info->type == expected ||
            (info->type == KeyType::Presence && expected == KeyType::String)) &&
           "slot key read with another type than its catalogue entry");
    (void)expected;
    return info != nullptr ? info->missing : kNone;
}

const KeyDefault& globalDefault(std::string_view key, KeyType expected) {
    static const KeyDefault kNone = Absent{};
    const GlobalKeyInfo* info = findGlobalKey(key);
    assert(info != nullptr && "global key missing from kGlobalKeys");
    assert((info == nullptr || info->type == expected ||
            (info->type == KeyType::Presence && expected == KeyType::String)) &&
           "global key read with another type than its catalogue entry");
    (void)expected;
    return info != nullptr ? info->missing : kNone;
}

// Gives the catalogue's value only when the variant holds exactly T, and plain otherwise. Nothing
// is converted: an entry holding the integer 5 but asked for as float yields plain, not 5.0.
template <class T>
T defaultOr(const KeyDefault& missing, T plain) {
    if (const T* value = std::get_if<T>(&missing)) {
        return *value;
    }
    return plain;
}

std::string_view stringDefault(const KeyDefault& missing) {
    return defaultOr<std::string_view>(missing, {});
}

} // namespace

std::string slotKey(std::string_view base) {
    return slotMarker(base, MainMenuController::slotvalue);
}

// The number follows the base with no separator or padding, so "Mission" with slot 12 gives
// "Mission12". Changing this format would cut off values already stored under the old keys.
std::string slotMarker(std::string_view base, std::int32_t slot) {
    std::string key(base);
    key += std::to_string(slot);
    return key;
}

std::int32_t SlotKeys::getInt(std::string_view base) {
    const auto fallback = defaultOr<std::int32_t>(slotDefault(base, KeyType::Int), 0);
    return dw::prefs().getInt(slotKey(base), fallback);
}

float SlotKeys::getFloat(std::string_view base) {
    const auto fallback = defaultOr<float>(slotDefault(base, KeyType::Float), 0.0f);
    return dw::prefs().getFloat(slotKey(base), fallback);
}

std::string SlotKeys::getString(std::string_view base) {
    return dw::prefs().getString(slotKey(base), stringDefault(slotDefault(base, KeyType::String)));
}

// Asks the store only; a default in the catalogue does not make a key present.
bool SlotKeys::has(std::string_view base) { return dw::prefs().hasKey(slotKey(base)); }

void SlotKeys::setInt(std::string_view base, std::int32_t value) {
    dw::prefs().setInt(slotKey(base), value);
}

void SlotKeys::setFloat(std::string_view base, float value) {
    dw::prefs().setFloat(slotKey(base), value);
}

void SlotKeys::setString(std::string_view base, std::string_view value) {
    dw::prefs().setString(slotKey(base), value);
}

void SlotKeys::remove(std::string_view base) { dw::prefs().deleteKey(slotKey(base)); }

std::int32_t GlobalKeys::getInt(std::string_view key) {
    return dw::prefs().getInt(key, defaultOr<std::int32_t>(globalDefault(key, KeyType::Int), 0));
}

float GlobalKeys::getFloat(std::string_view key) {
    return dw::prefs().getFloat(key, defaultOr<float>(globalDefault(key, KeyType::Float), 0.0f));
}

std::string GlobalKeys::getString(std::string_view key) {
    return dw::prefs().getString(key, stringDefault(globalDefault(key, KeyType::String)));
}

bool GlobalKeys::has(std::string_view key) { return dw::prefs().hasKey(key); }

void GlobalKeys::setInt(std::string_view key, std::int32_t value) { dw::prefs().setInt(key, value); }

void GlobalKeys::setFloat(std::string_view key, float value) { dw::prefs().setFloat(key, value); }

void GlobalKeys::setString(std::string_view key, std::string_view value) {
    dw::prefs().setString(key, value);
}

} // namespace persistence
