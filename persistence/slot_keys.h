#pragma once

// Forming the keys of the active save slot, and typed reads and writes that take their
// defaults from the key catalogue. Keys are formed afresh at every call, so changing
// MainMenuController::slotvalue redirects every later access; never keep a formed key across a
// change of slot. Gameplay code may equally call dw::prefs() with slotKey(...) itself.

#include <cstdint>
#include <string>
#include <string_view>

namespace persistence {

// base + the active slot number: slotKey("Mission") is "Mission2" while slot 2 is active.
std::string slotKey(std::string_view base);

// base + an explicit slot number: slotMarker("Solt", 1) is "Solt1".
std::string slotMarker(std::string_view base, std::int32_t slot);

// Slot keys of the active slot by base name. Reads of a missing key give the catalogue's
// default; a base name that is not in the catalogue, or of another type, is a bug of ours.
class SlotKeys {
public:
    static std::int32_t getInt(std::string_view base);
    static float getFloat(std::string_view base);
    static std::string getString(std::string_view base);
    static bool has(std::string_view base);

    static void setInt(std::string_view base, std::int32_t value);
    static void setFloat(std::string_view base, float value);
    static void setString(std::string_view base, std::string_view value);
    static void remove(std::string_view base);
};

// The device settings, under their plain names, with the catalogue's defaults.
class GlobalKeys {
public:
    static std::int32_t getInt(std::string_view key);
    static float getFloat(std::string_view key);
    static std::string getString(std::string_view key);
    static bool has(std::string_view key);

    static void setInt(std::string_view key, std::int32_t value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
};

} // namespace persistence
