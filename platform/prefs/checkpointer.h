#pragma once

#include "platform/prefs/sqlite_handle.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

namespace dw {

// Copies the store's write-ahead log into the main file from a thread and connection of its own.
// The game's connection never checkpoints: SQLite's automatic checkpoint would run inside whichever
// frame's commit crosses its threshold and stall that frame for milliseconds. This is the only
// work of the store that runs off the main thread.
class Checkpointer {
public:
    struct Stats {
        std::uint64_t checkpoints = 0; // checkpoints that ran, periodic and on flush
        std::uint64_t logRestarts = 0; // times the log was started over from this thread
        std::uint64_t failures = 0;
    };

    // commits counts the game connection's successful commits; the checkpointer reads it to know
    // whether there is anything new to copy. Null when the file cannot be opened a second time.
    static std::unique_ptr<Checkpointer> start(const std::filesystem::path& path, std::chrono::milliseconds interval,
                                               const std::atomic<std::uint64_t>& commits);
    // Stops the thread after the checkpoint in progress, if any.
    ~Checkpointer();
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    // Blocks until every commit counted so far is copied into the main file and synced to disk.
    // Returns false if the checkpoint failed (the reason is logged).
    bool makeDurable();

    Stats stats() const;

    // True from the start of a checkpoint until the log has been started over. A commit in that
    // window would start the log over itself and sync inside the frame: the game commits at its
    // next frame end instead.
    bool holdsCommits() const { return m_holdCommits.load(std::memory_order_acquire); }
    // Waits, for a flush or the closing commit, until commits are no longer held.
    void waitUntilCommitsAllowed() const;

private:
    Checkpointer(SqliteConnection db, std::filesystem::path log, std::chrono::milliseconds interval,
                 const std::atomic<std::uint64_t>& commits);
    void run();
    bool checkpoint(bool forFlush);
    std::uint64_t waitForFrameEnd(std::uint64_t seen);
    void restartLog();
    void syncLog() const;
    void noteFailure(const char* what, int rc);

    SqliteConnection m_db;
    const std::filesystem::path m_log; // the -wal file
    const std::chrono::milliseconds m_interval;
    const std::atomic<std::uint64_t>& m_commits;
    std::uint64_t m_checkpointedCommits = 0; // thread only
    bool m_failing = false;                  // thread only
    bool m_restartDue = false;               // thread only
    int m_lastLogFrames = 0;                 // thread only: log left over by the last checkpoint

    std::atomic<bool> m_holdCommits{false};

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_served;
    bool m_stop = false;
    std::uint64_t m_flushRequests = 0;
    std::uint64_t m_flushesServed = 0;
    bool m_lastFlushOk = true;
    Stats m_stats;

    std::thread m_thread; // last: starts once everything above exists
};

} // namespace dw
