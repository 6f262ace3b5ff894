#pragma once

#include "platform/prefs/preference_map.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace dw {

// One copy of the store in the backups folder, named by when it was taken.
struct StoreBackup {
    std::filesystem::path file;
    std::chrono::system_clock::time_point taken;
};

// The copies of the store kept in <data folder>/backups: prefs-<UTC time>.sqlite3, each made
// with SQLite's online backup, so it is a whole, consistent store even while the game writes.
// The newest kLatestKept are kept, and besides them the newest of each of the last kDaysKept
// days; rotate() deletes the rest.
class StoreBackups {
public:
    static constexpr int kLatestKept = 5;
    static constexpr int kDaysKept = 7;

    explicit StoreBackups(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    const std::filesystem::path& folder() const { return m_folder; }

    // Copies the store open on db into a pending backup (synced to disk), which is not yet one of
    // the kept backups: keep() makes it one, and a session that never writes drops it. Null,
    // with why, when it cannot be made.
    std::optional<std::filesystem::path> takePending(sqlite3* db, std::chrono::system_clock::time_point now,
                                                     std::string& why) const;
    // Makes a pending backup one of the kept ones and rotates. False, with why, when it cannot.
    bool keep(const std::filesystem::path& pending, std::chrono::system_clock::time_point now, std::string& why) const;
    void drop(const std::filesystem::path& pending) const;
    // Pending backups an earlier session left (it crashed, or lost power, before it could say
    // whether it wrote) are kept: an extra backup costs nothing, a missing one a save.
    void keepLeftovers(std::chrono::system_clock::time_point now) const;

    // The kept backups, newest first.
    std::vector<StoreBackup> list() const;
    // Deletes the backups the rule above does not keep.
    void rotate(std::chrono::system_clock::time_point now) const;

    // The values held by a backup; nullopt when it cannot be read as a store.
    static std::optional<PreferenceMap::Values> read(const std::filesystem::path& file);

private:
    std::filesystem::path m_folder;
};

} // namespace dw
