#pragma once

#include "platform/prefs/preference_map.h"
#include "platform/prefs/sqlite_handle.h"

#include <filesystem>
#include <string>

namespace dw {

// The one table of the store. A row's kind is the index of its type in PreferenceValue
// (0 int, 1 float, 2 string); it is stored apart from the value because SQLite keeps a NaN
// float as NULL and would otherwise lose the type.
inline constexpr const char* kPrefsTableSql =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "kind INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 2), value ANY) STRICT, WITHOUT ROWID";
// Marks a file as ours, so another program's database is not taken for an old store.
inline constexpr int kPrefsApplicationId = 0x44575046;
inline constexpr int kPrefsSchemaVersion = 1;

// Opens the store file at path with its rows loaded into values (which must be empty): an existing
// valid store, a fresh one if the file is missing, or, when the file is not a valid store, a fresh
// one after the old file and its -wal/-shm companions were renamed to <name>.corrupt-<timestamp>
// (one error line says so). Returns null, after one error line, only when no store can be opened
// in that place at all.
SqliteConnection openStoreFile(const std::filesystem::path& path, PreferenceMap& values);

// Renames path and its -wal/-shm companions to <name>.corrupt-<timestamp>. Returns the new name of
// the main file, or an empty path (with error set) when it could not be moved.
std::filesystem::path moveStoreAside(const std::filesystem::path& path, std::string& error);

} // namespace dw
