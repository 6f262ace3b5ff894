#pragma once

#include "platform/prefs/checkpointer.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/sqlite_handle.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace dw {

// The store on an SQLite file. Reads and writes go to memory; commitFrame() writes the frame's
// changed keys in one transaction to the write-ahead log without syncing it, so a crash of the
// process loses at most the frame in progress. A background checkpointer copies the log into the
// file and syncs it about once a second, so a power loss loses at most about that much.
class SqlitePreferenceStore final : public MemoryPreferenceStore {
public:
    struct Options {
        // How often the background thread checkpoints while the game keeps writing.
        std::chrono::milliseconds checkpointInterval{1000};
    };

    // Opens (or creates) the store file; a file that is not a valid store is moved aside first.
    // Null, after an error line, when no store can be opened at that path.
    static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file, const Options& options);
    static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file) { return open(file, Options{}); }

    // Commits what is pending, stops the checkpointer and closes the file.
    ~SqlitePreferenceStore() override;

    void commitFrame() override;
    void flush() override;

    // True while changes are kept in memory because writing them failed.
    bool hasUnsavedChanges() const { return map().hasChanges(); }
    Checkpointer::Stats checkpointStats() const;
    // Commits that found the checkpointer holding the write lock and had to wait for it.
    std::uint64_t lockWaits() const { return m_lockWaits; }

private:
    SqlitePreferenceStore(SqliteConnection db, const std::filesystem::path& file, const Options& options);
    bool prepare();
    int writeChanges(std::string& failedKey);
    void reportFailure(int rc, const std::string& failedKey);
    bool checkpointHere();

    SqliteConnection m_db;
    SqliteStatement m_begin;
    SqliteStatement m_commit;
    SqliteStatement m_rollback;
    SqliteStatement m_upsert;
    SqliteStatement m_delete;
    SqliteStatement m_deleteAll;
    std::atomic<std::uint64_t> m_commits{0};
    std::uint64_t m_lockWaits = 0;
    std::unique_ptr<Checkpointer> m_checkpointer;

    bool m_failing = false;
    std::set<std::string, std::less<>> m_reportedKeys;
    bool m_flushFailing = false;
};

} // namespace dw
