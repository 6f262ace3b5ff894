#pragma once

#include "platform/prefs/checkpointer.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/sqlite_handle.h"
#include "platform/prefs/store_backups.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace dw {

struct StoreOpening;
struct BusyWait;

// The store on an SQLite file. Reads and writes go to memory; commitFrame() writes the frame's
// changed keys in one transaction to the write-ahead log without syncing it, so a crash of the
// process loses at most the frame in progress. A background checkpointer copies the log into the
// file and syncs it about once a second, so a power loss loses at most about that much.
//
// When the file cannot be opened for writing (a full disk, a read-only file or folder, a lock),
// the store plays on in memory, from the file's values where they could still be read, and tries
// the file again every retryInterval at a frame end. It writes what changed once the file opens
// and still holds what this session started from; a file that changed meanwhile is left alone.
//
// Before the first write of each run, the store as it was is kept in <folder>/backups (see
// StoreBackups): the copy is taken when the file opens, and kept once the run commits.
class SqlitePreferenceStore final : public MemoryPreferenceStore {
public:
    struct Options {
        // How often the background thread checkpoints while the game keeps writing.
        std::chrono::milliseconds checkpointInterval{1000};
        // How often a store that cannot write its file tries it again.
        std::chrono::milliseconds retryInterval{5000};
        // How long the first opening waits for another program's lock; retries never wait.
        std::chrono::milliseconds lockWait{2000};
        // Off: checkpoints run at the frame end, as when the background connection cannot open.
        bool backgroundCheckpoints = true;
        // Off: no copies in <folder of the file>/backups.
        bool backups = true;
    };

    // Opens (or creates) the store file; a file that is not a valid store is moved aside first.
    // Always gives a store: one that cannot write its file says why through savingProblem().
    static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file, const Options& options);
    static std::unique_ptr<SqlitePreferenceStore> open(const std::filesystem::path& file) { return open(file, Options{}); }

    // Commits what is pending, stops the checkpointer and closes the file.
    ~SqlitePreferenceStore() override;

    void commitFrame() override;
    void flush() override;
    std::string savingProblem() const override;
    std::vector<StoreBackup> backups() const override;
    bool backUpNow() override;

    // True while changes are kept in memory because writing them failed.
    bool hasUnsavedChanges() const { return map().hasChanges(); }
    // True while the file is open for writing.
    bool isWritingToFile() const { return m_db != nullptr; }
    Checkpointer::Stats checkpointStats() const;
    // Commits that found the checkpointer holding the write lock and had to wait for it.
    std::uint64_t lockWaits() const;
    // Commits that gave up waiting or were held back by the checkpointer; their changes went with
    // the next frame end's commit.
    std::uint64_t deferredCommits() const { return m_deferredCommits; }

private:
    SqlitePreferenceStore(const std::filesystem::path& file, const Options& options);
    bool attach(SqliteConnection db);
    bool prepare();
    void cannotWrite(const StoreOpening& opening);
    void retryFile();
    // Commits even while the checkpointer holds commits back, waiting for it.
    void commitNow();
    int writeChanges(std::string& failedKey);
    void reportFailure(const std::string& failedKey, std::string problem, const std::string& message);
    void checkpointIfDue();
    void takeBackup();
    void keepBackup();
    bool checkpointHere();

    std::filesystem::path m_file;
    Options m_options;
    SqliteConnection m_db;
    SqliteStatement m_begin;
    SqliteStatement m_commit;
    SqliteStatement m_rollback;
    SqliteStatement m_upsert;
    SqliteStatement m_delete;
    SqliteStatement m_deleteAll;
    std::atomic<std::uint64_t> m_commits{0};
    std::unique_ptr<BusyWait> m_busy; // the busy handler's state: its address must not move
    std::uint64_t m_deferredCommits = 0;
    std::unique_ptr<Checkpointer> m_checkpointer;
    // Checkpoints on this thread, when there is no checkpointer.
    std::chrono::steady_clock::time_point m_nextCheckpoint{};
    std::uint64_t m_checkpointedCommits = 0;

    // While the file cannot be written: what it held when this session read it (empty when it
    // could not be read), why it cannot be written, and when to try again.
    PreferenceMap::Values m_startedFrom;
    bool m_startedBlind = false;
    std::string m_problem;
    std::string m_loggedProblem;
    bool m_gaveUp = false;
    std::chrono::steady_clock::time_point m_nextRetry{};

    // The copy taken at open, kept once this run first writes.
    StoreBackups m_backups;
    std::optional<std::filesystem::path> m_pendingBackup;

    bool m_failing = false;
    std::string m_commitProblem;
    std::set<std::string, std::less<>> m_reportedKeys;
    bool m_flushFailing = false;
};

} // namespace dw
