#pragma once

// Every preference key the game uses, with its type, the value a read of a missing key yields,
// and whether copying a save slot copies it and resetting a slot deletes it. Code that reads a
// key takes its default from here; the slot copy and slot reset walk the two order lists below.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

namespace persistence {

enum class KeyType {
    Int,
    Float,
    String,
    Presence, // a string that matters only by existing; its text is "Done" or "Yes"
};

// The value type a slot copy moves the key with (the copy's setIntValue, setFloatValue or
// setStringValue), or No when the copy leaves the key alone.
enum class CopyAs { No, Int, Float, String };

// Readers test has-key first and pass no default of their own; a plain read gives 0, 0.0 or "".
struct Absent {
    friend constexpr bool operator==(Absent, Absent) { return true; }
};
using KeyDefault = std::variant<Absent, std::int32_t, float, std::string_view>;

enum class KeyScope {
    Slot,   // base name + the active slot number
    Marker, // base name + an explicit slot number (the slot markers)
};

struct SlotKeyInfo {
    std::string_view base;
    KeyType type;
    KeyDefault missing;
    CopyAs copy;
    bool reset;
    KeyScope scope;
};

struct GlobalKeyInfo {
    std::string_view key;
    KeyType type;
    KeyDefault missing;
};

inline constexpr bool kReset = true;
inline constexpr bool kKept = false;

// clang-format off
inline constexpr SlotKeyInfo kSlotKeys[] = {
    // base name        type               missing reads as     copy            reset    scope
    {"Mission",         KeyType::Int,      0,                   CopyAs::Int,    kReset,  KeyScope::Slot},
    {"LastMission",     KeyType::Int,      0,                   CopyAs::Int,    kReset,  KeyScope::Slot},
    {"AllCounter",      KeyType::Int,      0,                   CopyAs::Int,    kReset,  KeyScope::Slot},
    {"AxeCount",        KeyType::Int,      0,                   CopyAs::Int,    kReset,  KeyScope::Slot},
    {"PickAxeCount",    KeyType::Int,      0,                   CopyAs::Int,    kReset,  KeyScope::Slot},
    {"KnifeCount",      KeyType::Int,      0,                   CopyAs::Int,    kReset,  KeyScope::Slot},
    {"BowCount",        KeyType::Int,      0,                   CopyAs::Int,    kReset,  KeyScope::Slot},
    {"AxeHave",         KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"PickAxeHave",     KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"KnifeHave",       KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"BowHave",         KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"Storagebox",      KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    {"Shelter",         KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    {"Campfire",        KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    {"Tanningrack",     KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    {"Boat",            KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    {"Clothes1",        KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    {"Clothes",         KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    // 0 or less counts as missing for the three vitals (see vitals.h).
    {"Health",          KeyType::Float,    0.0f,                CopyAs::Float,  kReset,  KeyScope::Slot},
    {"Hunger",          KeyType::Float,    0.0f,                CopyAs::Float,  kReset,  KeyScope::Slot},
    {"Thirst",          KeyType::Float,    0.0f,                CopyAs::Float,  kReset,  KeyScope::Slot},
    {"AppleHelp",       KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    {"CoconutHelp",     KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    {"FiberHelp",       KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    {"MetalHelp",       KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    {"StoneHelp",       KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    {"WoodHelp",        KeyType::Presence, Absent{},            CopyAs::String, kReset,  KeyScope::Slot},
    // Readers test presence first; written at the frame end whenever their stacks changed.
    {"DataInventory",   KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"DataStorage",     KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    // The island's loot chests, each in the same form: drawn once per slot, then kept.
    {"Chest0",          KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"Chest1",          KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"Chest2",          KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"Chest3",          KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"Chest4",          KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"Chest5",          KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"Chest6",          KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"Chest7",          KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"Chest8",          KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"Chest9",          KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    // What the equipment panel wears, in the same form.
    {"DataEquipment",   KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    // The stacks the player put on the ground, in the same form with where each lies.
    {"DataGround",      KeyType::String,   "",                  CopyAs::String, kReset,  KeyScope::Slot},
    {"Tutorial1",       KeyType::Presence, Absent{},            CopyAs::String, kKept,   KeyScope::Slot},
    {"Tutorial2",       KeyType::Presence, Absent{},            CopyAs::String, kKept,   KeyScope::Slot},
    {"TutorialScene",   KeyType::String,   "Yes",               CopyAs::String, kKept,   KeyScope::Slot},
    {"BagPack",         KeyType::Int,      1,                   CopyAs::Int,    kReset,  KeyScope::Slot},
    // Reset with the slot like the tanning rack's: a cooking job left running would otherwise
    // hand the next game in the slot a free cooked meat.
    {"MeatTimer",       KeyType::Float,    Absent{},            CopyAs::Float,  kReset,  KeyScope::Slot},
    {"LeatherTimer",    KeyType::Float,    Absent{},            CopyAs::Float,  kReset,  KeyScope::Slot},
    // Slot markers: "Solt" + n once slot n was started or saved into, "Time" + n when.
    {"Solt",            KeyType::Int,      0,                   CopyAs::No,     kReset,  KeyScope::Marker},
    {"Time",            KeyType::String,   "",                  CopyAs::No,     kKept,   KeyScope::Marker},
};

inline constexpr GlobalKeyInfo kGlobalKeys[] = {
    // key              type               missing reads as
    {"Privcy",          KeyType::Presence, Absent{}},
    {"Graphic",         KeyType::Int,      1},
    {"Volume",          KeyType::Float,    0.7f},
    {"sound",           KeyType::Int,      0},
    {"Mode",            KeyType::String,   "Second"},
    {"PickItemMode",    KeyType::String,   "Mannual"},
    {"DailyReward",     KeyType::String,   ""},
    {"SpinValue",       KeyType::Int,      Absent{}},
    {"SpinTemp",        KeyType::String,   Absent{}},
    // The local day (yyyymmdd) of the last spin or calendar claim: the wheel comes back the next day.
    {"SpinDay",         KeyType::Int,      0},
    {"RateUS",          KeyType::String,   Absent{}},
};

// The order in which a slot copy moves the keys; each one's value type comes from kSlotKeys.
inline constexpr std::string_view kCopyOrder[] = {
    "Mission", "LastMission", "AllCounter", "AxeCount", "AxeHave", "PickAxeCount", "PickAxeHave",
    "BowCount", "BowHave", "KnifeCount", "KnifeHave", "Storagebox", "Shelter", "Campfire",
    "Tanningrack", "Clothes1", "Clothes", "Boat", "Health", "Hunger", "Thirst", "AppleHelp",
    "CoconutHelp", "FiberHelp", "MetalHelp", "StoneHelp", "WoodHelp", "DataInventory",
    "DataStorage", "Tutorial1", "Tutorial2", "TutorialScene", "BagPack", "LeatherTimer",
    "MeatTimer", "DataEquipment", "Chest0", "Chest1", "Chest2", "Chest3", "Chest4", "Chest5", "Chest6",
    "Chest7", "Chest8", "Chest9", "DataGround",
};

// The order in which a slot reset deletes the keys, each + the number of the slot being reset.
inline constexpr std::string_view kResetOrder[] = {
    "Mission", "Clothes1", "Clothes", "Shelter", "Campfire", "Tanningrack", "Boat", "Storagebox",
    "AxeCount", "AxeHave", "PickAxeHave", "PickAxeCount", "BowHave", "BowCount", "KnifeHave",
    "KnifeCount", "AllCounter", "DataInventory", "DataStorage", "Thirst", "Health", "Hunger",
    "AppleHelp", "CoconutHelp", "FiberHelp", "MetalHelp", "StoneHelp", "WoodHelp", "LastMission",
    "BagPack", "LeatherTimer", "MeatTimer", "DataEquipment", "Chest0", "Chest1", "Chest2", "Chest3",
    "Chest4", "Chest5", "Chest6", "Chest7", "Chest8", "Chest9", "DataGround", "Solt",
};
// clang-format on

inline constexpr std::size_t kSlotKeyCount = std::size(kSlotKeys);

// Position of a slot key or marker base name in kSlotKeys; kSlotKeyCount when there is none.
constexpr std::size_t slotKeyIndex(std::string_view base) {
    std::size_t i = 0;
    while (i < kSlotKeyCount && kSlotKeys[i].base != base) {
        ++i;
    }
    return i;
}

// The catalogue entry of a slot key or marker base name; nullptr when there is none.
constexpr const SlotKeyInfo* findSlotKey(std::string_view base) {
    const std::size_t i = slotKeyIndex(base);
    return i < kSlotKeyCount ? &kSlotKeys[i] : nullptr;
}

constexpr const GlobalKeyInfo* findGlobalKey(std::string_view key) {
    for (const GlobalKeyInfo& info : kGlobalKeys) {
        if (info.key == key) {
            return &info;
        }
    }
    return nullptr;
}

struct CopyStep {
    std::string_view base;
    CopyAs type;
};

inline constexpr std::size_t kCopyCount = std::size(kCopyOrder);

// The slot copy's steps in order, each with the value type of its catalogue entry.
constexpr std::array<CopyStep, kCopyCount> copySteps() {
    std::array<CopyStep, kCopyCount> steps{};
    for (std::size_t i = 0; i < kCopyCount; ++i) {
        const std::size_t at = slotKeyIndex(kCopyOrder[i]);
        steps[i] = {kCopyOrder[i], at < kSlotKeyCount ? kSlotKeys[at].copy : CopyAs::No};
    }
    return steps;
}

} // namespace persistence
