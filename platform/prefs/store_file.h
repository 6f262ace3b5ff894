#pragma once

#include "platform/prefs/preference_map.h"
#include "platform/prefs/sqlite_handle.h"

#include <chrono>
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

// What came of opening the store file.
struct StoreOpening {
    // Open for writing; null when the file cannot be written now.
    SqliteConnection db;
    // True when values hold the file's rows (always, when db is set). A file that cannot be
    // written may still be read; when it cannot even be read, the values stay empty.
    bool valuesLoaded = false;
    // Why the file cannot be written, in a few plain words ("the disk is full"); empty with db.
    std::string problem;
    // What SQLite or the system said, for the log.
    std::string detail;
};

// Opens the store file at path with its rows loaded into values (which must be empty): an existing
// valid store, a fresh one if the file is missing, or, when the file is not a store (its header or
// the integrity check says so), a fresh one after the old file and its -wal/-shm companions were
// renamed to <name>.corrupt-<timestamp> (one error line says so). A file that cannot be opened for
// any other reason (no space, read-only, locked, permissions) is left exactly as it is: the
// opening then has no connection and names the problem, and the values are read from it where
// that is still possible. lockWait is how long to wait for another program's lock. Nothing is
// logged for that case: the caller decides how often to say it.
StoreOpening openStoreFile(const std::filesystem::path& path, PreferenceMap& values, std::chrono::milliseconds lockWait);

// Reads the values of a store file without writing anything to it or beside it where that can
// be helped (a backup, or a store that cannot be opened for writing). False when it is not a
// store of ours or cannot be read.
bool readStoreValues(const std::filesystem::path& path, PreferenceMap& values);

// Renames path and its -wal/-shm companions to <name>.corrupt-<timestamp>. Returns the new name of
// the main file, or an empty path (with error set) when it could not be moved.
std::filesystem::path moveStoreAside(const std::filesystem::path& path, std::string& error);

// A failed SQLite call on the store in plain words: "the disk is full", "the file is read-only",
// "its folder is read-only", "another program has it locked", "permission denied", or SQLite's
// own message. rc is the extended result code, systemError the errno SQLite saw.
std::string describeStoreFailure(const std::filesystem::path& path, int rc, int systemError, const std::string& sqliteMessage);

} // namespace dw
