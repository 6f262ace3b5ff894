#include "platform/prefs/checkpointer.h"

#include "platform/prefs/store_file.h"

#include "platform/engine/log.h"

#include <sqlite3.h>

#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace dw {

namespace {

// About 16 MB of log with 4 KB pages: over a minute of normal play without one complete checkpoint.
constexpr int kLogFramesLimit = 4096;

} // namespace

std::unique_ptr<Checkpointer> Checkpointer::start(const std::filesystem::path& path, std::chrono::milliseconds interval,
                                                  const std::atomic<std::uint64_t>& commits) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteConnection db(raw);
    if (rc != SQLITE_OK) {
        log::error("prefs: cannot open a second connection to {} for checkpoints: {}", path.string(),
                      raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    // A checkpoint syncs the log before it copies and the main file after; NORMAL keeps exactly
    // those syncs. The waits are this thread's, never the frame's.
    execute(raw, "PRAGMA synchronous = NORMAL");
    sqlite3_wal_autocheckpoint(raw, 0);
    sqlite3_busy_timeout(raw, 1000);
    return std::unique_ptr<Checkpointer>(new Checkpointer(std::move(db), path.string() + "-wal", interval, commits));
}

Checkpointer::Checkpointer(SqliteConnection db, std::filesystem::path log, std::chrono::milliseconds interval,
                           const std::atomic<std::uint64_t>& commits)
    : m_db(std::move(db)), m_log(std::move(log)), m_interval(interval), m_commits(commits), m_thread([this] { run(); }) {}

Checkpointer::~Checkpointer() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool Checkpointer::makeDurable() {
    std::unique_lock lock(m_mutex);
    const std::uint64_t ticket = ++m_flushRequests;
    m_wake.notify_all();
    m_served.wait(lock, [&] { return m_flushesServed >= ticket; });
    return m_lastFlushOk;
}

void Checkpointer::waitUntilCommitsAllowed() const {
    while (holdsCommits()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

Checkpointer::Stats Checkpointer::stats() const {
    std::lock_guard lock(m_mutex);
    return m_stats;
}

void Checkpointer::run() {
    auto due = std::chrono::steady_clock::now() + m_interval;
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait_until(lock, due, [&] { return m_stop || m_flushRequests > m_flushesServed; });
        if (m_stop) {
            // The last connection to close copies the rest of the log into the file.
            return;
        }
        const std::uint64_t ticket = m_flushRequests;
        const bool forFlush = ticket > m_flushesServed;
        lock.unlock();
        const bool ok = checkpoint(forFlush);
        if (forFlush) {
            lock.lock();
            m_flushesServed = ticket;
            m_lastFlushOk = ok;
            m_served.notify_all();
            lock.unlock();
        }
        // After the flush is answered: its caller need not wait for this sync too.
        if (m_restartDue) {
            restartLog();
            m_restartDue = false;
        }
        m_holdCommits.store(false, std::memory_order_release);
        lock.lock();
        if (!forFlush) {
            due += m_interval;
            const auto now = std::chrono::steady_clock::now();
            if (due < now) {
                due = now + m_interval;
            }
        }
    }
}

bool Checkpointer::checkpoint(bool forFlush) {
    std::uint64_t commits = m_commits.load(std::memory_order_acquire);
    if (commits == m_checkpointedCommits) {
        return true; // nothing committed since the last complete checkpoint: already on disk
    }
    if (!forFlush) {
        commits = waitForFrameEnd(commits);
    }
    // The checkpoint's first step syncs the log. Done here, before commits are held, it leaves
    // the checkpoint itself little to wait for.
    syncLog();
    m_holdCommits.store(true, std::memory_order_release);
    // A flush waits for everything (the game is blocked in flush, so nothing competes); the
    // periodic checkpoint takes what it can without ever making the game's commit wait, unless
    // commits have kept it from finishing for so long that the log is growing out of bounds.
    const bool waitForAll = forFlush || m_lastLogFrames > kLogFramesLimit;
    int logFrames = 0;
    int copiedFrames = 0;
    const int rc = sqlite3_wal_checkpoint_v2(m_db.get(), nullptr, waitForAll ? SQLITE_CHECKPOINT_FULL : SQLITE_CHECKPOINT_PASSIVE,
                                             &logFrames, &copiedFrames);
    if ((rc & 0xff) == SQLITE_BUSY && !waitForAll) {
        return false; // the game was mid-commit at a bad moment; the next interval catches up
    }
    if (rc != SQLITE_OK) {
        noteFailure("checkpoint", rc);
        return false;
    }
    const bool complete = logFrames == copiedFrames;
    m_lastLogFrames = complete ? 0 : logFrames;
    {
        std::lock_guard lock(m_mutex);
        ++m_stats.checkpoints;
    }
    if (m_failing) {
        log::info("prefs: checkpoints work again");
        m_failing = false;
    }
    if (complete) {
        m_checkpointedCommits = commits;
        m_restartDue = true;
    }
    return complete;
}

// The restart that follows a complete checkpoint holds the write lock through one sync. Started
// just after a frame's commit, it has the whole rest of the frame to finish before the game
// wants the lock again.
std::uint64_t Checkpointer::waitForFrameEnd(std::uint64_t seen) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(40);
    while (std::chrono::steady_clock::now() < giveUp) {
        const std::uint64_t now = m_commits.load(std::memory_order_acquire);
        if (now != seen) {
            return now;
        }
        {
            std::lock_guard lock(m_mutex);
            if (m_stop || m_flushRequests > m_flushesServed) {
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return seen;
}

// After a complete checkpoint the next write starts the log over, and starting over syncs the
// log's header. Writing a one-page change from here takes that sync off the game's thread.
void Checkpointer::restartLog() {
    const std::string sql = "PRAGMA user_version = " + std::to_string(kPrefsSchemaVersion);
    const int rc = execute(m_db.get(), sql.c_str());
    if ((rc & 0xff) == SQLITE_BUSY) {
        return; // the game kept the lock; its own next commit restarts the log instead
    }
    if (rc != SQLITE_OK) {
        noteFailure("restart of the log", rc);
        return;
    }
    std::lock_guard lock(m_mutex);
    ++m_stats.logRestarts;
}

void Checkpointer::syncLog() const {
    const int fd = ::open(m_log.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fdatasync(fd);
        ::close(fd);
    }
}

void Checkpointer::noteFailure(const char* what, int rc) {
    {
        std::lock_guard lock(m_mutex);
        ++m_stats.failures;
    }
    if (!m_failing) {
        log::error("prefs: background {} failed: {} ({}); retrying every interval", what, sqlite3_errmsg(m_db.get()),
                      sqlite3_errstr(rc));
        m_failing = true;
    }
}

} // namespace dw
