#include "platform/prefs/sqlite_preference_store.h"

#include "platform/prefs/store_file.h"

#include "platform/engine/log.h"

#include <sqlite3.h>

#include <cmath>
#include <thread>

namespace dw {

struct BusyWait {
    std::uint64_t waits = 0;
    std::chrono::steady_clock::time_point since{};
};

namespace {

// The only lock the game's commit can meet is the checkpointer's: the write that restarts the log
// holds it for one sync, which may take milliseconds. Rather than stall the frame, the commit
// gives up after a fraction of a millisecond and its changes wait in memory for the next frame
// end; the checkpointer lets go long before then.
constexpr auto kGiveUpAfter = std::chrono::microseconds(200);

int waitBriefly(void* context, int attempts) {
    auto& wait = *static_cast<BusyWait*>(context);
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0) {
        ++wait.waits;
        wait.since = now;
    }
    if (now - wait.since >= kGiveUpAfter) {
        return 0;
    }
    // Spin rather than yield: on a busy machine a yield can hand the core away for a whole
    // time slice, milliseconds, far longer than the lock is held.
    for (int i = 0; i < 64; ++i) {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#endif
    }
    return 1;
}

// Steps a statement that returns no rows and readies it for reuse.
int run(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void bindValue(sqlite3_stmt* upsert, const PreferenceValue& value) {
    sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(upsert, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) {
            sqlite3_bind_null(upsert, 3); // SQLite keeps NaN as NULL anyway; the kind says float
        } else {
            sqlite3_bind_double(upsert, 3, static_cast<double>(*f));
        }
    } else {
        const auto& s = std::get<std::string>(value);
        sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
}

// NaN floats compare unequal to themselves; two stored NaNs are the same value.
bool sameValues(const PreferenceMap::Values& a, const PreferenceMap::Values& b) {
    if (a.size() != b.size()) return false;
    for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
        if (left->first != right->first || left->second.index() != right->second.index()) return false;
        const float* x = std::get_if<float>(&left->second);
        if (x ? !(*x == std::get<float>(right->second) || (std::isnan(*x) && std::isnan(std::get<float>(right->second))))
              : left->second != right->second) {
            return false;
        }
    }
    return true;
}

} // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const std::filesystem::path& file, const Options& options) {
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, options));
    PreferenceMap values;
    StoreOpening opening = openStoreFile(file, values, options.lockWait);
    store->map() = std::move(values);
    if (opening.db) {
        if (store->attach(std::move(opening.db))) store->takeBackup();
    } else {
        store->cannotWrite(opening);
    }
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& file, const Options& options)
    : m_file(file), m_options(options), m_busy(std::make_unique<BusyWait>()), m_backups(file.parent_path() / "backups") {}

// A store with nothing in it has nothing to lose: no copy.
void SqlitePreferenceStore::takeBackup() {
    if (!m_options.backups || map().values().empty()) return;
    const auto now = std::chrono::system_clock::now();
    m_backups.keepLeftovers(now);
    std::string why;
    m_pendingBackup = m_backups.takePending(m_db.get(), now, why);
    if (!m_pendingBackup) log::warn("prefs: no backup of {} this run: {}", m_file.string(), why);
}

void SqlitePreferenceStore::keepBackup() {
    if (!m_pendingBackup) return;
    std::string why;
    if (!m_backups.keep(*m_pendingBackup, std::chrono::system_clock::now(), why)) log::warn("prefs: {}", why);
    m_pendingBackup.reset();
}

std::vector<StoreBackup> SqlitePreferenceStore::backups() const {
    return m_backups.list();
}

bool SqlitePreferenceStore::backUpNow() {
    commitNow();
    if (!m_db) return false;
    keepBackup();
    const auto now = std::chrono::system_clock::now();
    std::string why;
    const auto copy = m_backups.takePending(m_db.get(), now, why);
    if (!copy || !m_backups.keep(*copy, now, why)) {
        log::warn("prefs: no backup of {}: {}", m_file.string(), why);
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::attach(SqliteConnection db) {
    m_db = std::move(db);
    sqlite3* raw = m_db.get();
    // Commits go to the log unsynced; only checkpoints sync, and those run on the checkpointer.
    execute(raw, "PRAGMA synchronous = NORMAL");
    sqlite3_wal_autocheckpoint(raw, 0);
    sqlite3_busy_handler(raw, waitBriefly, m_busy.get());
    if (!prepare()) {
        m_db.reset();
        m_problem = "it cannot be prepared for writing";
        m_gaveUp = true;
        return false;
    }
    if (m_options.backgroundCheckpoints) {
        m_checkpointer = Checkpointer::start(m_file, m_options.checkpointInterval, m_commits);
    }
    if (!m_checkpointer) {
        // SQLite's own automatic checkpoint goes by the log's size, not by time, so a power cut
        // could take any amount of play with it. Checkpointing here at a frame end once an
        // interval keeps the loss to about that interval; such a frame takes a little longer.
        log::info("prefs: checkpoints of {} run at a frame end every {} ms", m_file.string(), m_options.checkpointInterval.count());
        m_nextCheckpoint = std::chrono::steady_clock::now() + m_options.checkpointInterval;
    }
    return true;
}

void SqlitePreferenceStore::cannotWrite(const StoreOpening& opening) {
    m_startedBlind = !opening.valuesLoaded;
    m_startedFrom = map().values();
    m_problem = opening.problem;
    m_nextRetry = std::chrono::steady_clock::now() + m_options.retryInterval;
    m_loggedProblem = m_problem;
    log::error("prefs: cannot open the preference store {} for writing: {} ({}); it is left as it is, and the game plays on "
               "{} in memory, saving nothing until the file can be written (tried again every {} s)",
               m_file.string(), opening.problem, opening.detail,
               opening.valuesLoaded ? "with its values" : "without its values, which could not be read,",
               std::chrono::duration_cast<std::chrono::seconds>(m_options.retryInterval).count());
}

void SqlitePreferenceStore::retryFile() {
    const auto now = std::chrono::steady_clock::now();
    if (m_gaveUp || now < m_nextRetry) {
        return;
    }
    m_nextRetry = now + m_options.retryInterval;
    PreferenceMap found;
    StoreOpening opening = openStoreFile(m_file, found, std::chrono::milliseconds(0));
    if (!opening.db) {
        m_problem = opening.problem;
        if (m_problem != m_loggedProblem) {
            log::error("prefs: {} still cannot be written: {} ({})", m_file.string(), opening.problem, opening.detail);
            m_loggedProblem = m_problem;
        }
        return;
    }
    if (found.values().empty() && !m_startedFrom.empty()) {
        // A fresh file, the old one having been moved aside: it gets everything this session holds.
        map().markAllChanged();
    } else if (!sameValues(found.values(), m_startedFrom)) {
        log::error("prefs: {} can be written again, but it holds {} than this session started from, so it is left as "
                   "it is and this session's progress is not saved; start the game again to play on from the file",
                   m_file.string(), m_startedBlind ? "saved values that could not be read" : "other values");
        m_problem = "the save file changed; start the game again to play on from it";
        m_gaveUp = true;
        return;
    }
    if (attach(std::move(opening.db))) {
        log::info("prefs: {} can be written again; this session's changes are being saved", m_file.string());
        m_problem.clear();
        m_loggedProblem.clear();
        m_startedFrom.clear();
    }
}

bool SqlitePreferenceStore::prepare() {
    sqlite3* raw = m_db.get();
    std::string error;
    m_begin = prepareStatement(raw, "BEGIN IMMEDIATE", error);
    m_commit = prepareStatement(raw, "COMMIT", error);
    m_rollback = prepareStatement(raw, "ROLLBACK", error);
    m_upsert = prepareStatement(raw,
                                "INSERT INTO prefs(key, kind, value) VALUES (?1, ?2, ?3) "
                                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                                error);
    m_delete = prepareStatement(raw, "DELETE FROM prefs WHERE key = ?1", error);
    m_deleteAll = prepareStatement(raw, "DELETE FROM prefs", error);
    if (!m_begin || !m_commit || !m_rollback || !m_upsert || !m_delete || !m_deleteAll) {
        log::error("prefs: cannot prepare the statements of {}: {}", m_file.string(), error);
        return false;
    }
    return true;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    commitNow();
    m_checkpointer.reset();
    if (m_pendingBackup) m_backups.drop(*m_pendingBackup); // this run wrote nothing
}

void SqlitePreferenceStore::commitNow() {
    if (m_checkpointer) {
        m_checkpointer->waitUntilCommitsAllowed();
    }
    commitFrame();
}

void SqlitePreferenceStore::commitFrame() {
    runFrameWriters();
    if (!m_db) {
        retryFile();
        if (!m_db) {
            return;
        }
    }
    if (!map().hasChanges()) {
        checkpointIfDue();
        return;
    }
    if (m_checkpointer && m_checkpointer->holdsCommits()) {
        ++m_deferredCommits;
        return;
    }
    if (const CommitWatch& watch = commitWatch(); watch.beforeWrite) watch.beforeWrite();
    std::string failedKey;
    const int rc = writeChanges(failedKey);
    if (rc == SQLITE_OK) {
        map().markCommitted();
        m_commits.fetch_add(1, std::memory_order_release);
        if (const CommitWatch& watch = commitWatch(); watch.committed) watch.committed();
        keepBackup();
        if (m_failing) {
            log::info("prefs: changes are being saved again");
            m_failing = false;
            m_commitProblem.clear();
            m_reportedKeys.clear();
        }
        checkpointIfDue();
        return;
    }
    // What failed, before the rollback overwrites it.
    const std::string message = sqlite3_errmsg(m_db.get());
    const int systemError = sqlite3_system_errno(m_db.get());
    if (!sqlite3_get_autocommit(m_db.get())) {
        run(m_rollback.get());
    }
    if ((rc & 0xff) == SQLITE_BUSY) {
        ++m_deferredCommits; // the checkpointer holds the lock for a moment: nothing is wrong
        return;
    }
    reportFailure(failedKey, describeStoreFailure(m_file, rc, systemError, message), message);
}

int SqlitePreferenceStore::writeChanges(std::string& failedKey) {
    int rc = run(m_begin.get());
    if (rc != SQLITE_OK) {
        return rc;
    }
    if (map().clearedAll() && (rc = run(m_deleteAll.get())) != SQLITE_OK) {
        return rc;
    }
    for (const std::string& key : map().changedKeys()) {
        const PreferenceValue* value = map().find(key);
        sqlite3_stmt* statement = value ? m_upsert.get() : m_delete.get();
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            bindValue(statement, *value);
        }
        rc = run(statement);
        if (rc != SQLITE_OK) {
            failedKey = key;
            return rc;
        }
    }
    return run(m_commit.get());
}

void SqlitePreferenceStore::reportFailure(const std::string& failedKey, std::string problem, const std::string& message) {
    // Name each key once per spell of failures: the retry every frame must not flood the log.
    std::string names;
    int unnamed = 0;
    auto name = [&](const std::string& key) {
        if (m_reportedKeys.count(key) != 0) {
            return;
        }
        m_reportedKeys.insert(key);
        if (names.size() < 120) {
            names += (names.empty() ? "\"" : ", \"") + key + "\"";
        } else {
            ++unnamed;
        }
    };
    if (!failedKey.empty()) {
        name(failedKey);
    }
    for (const std::string& key : map().changedKeys()) {
        name(key);
    }
    m_failing = true;
    m_commitProblem = std::move(problem);
    if (names.empty()) {
        return;
    }
    if (unnamed > 0) {
        names += " and " + std::to_string(unnamed) + " more";
    }
    log::error("prefs: could not save {}: {} ({}); the values are kept in memory and saving is retried at the next frame end",
               names, m_commitProblem, message);
}

void SqlitePreferenceStore::flush() {
    commitNow();
    if (!m_db) {
        return; // already reported: nothing reaches the file until it opens
    }
    // Durable means in the main database file and synced: the checkpoint syncs the log before it
    // copies pages and syncs the file after, and once it reports that every frame was copied the
    // data no longer depends on the log. A commit with synchronous=FULL would not do on its own:
    // a flush with nothing new to commit writes no frame, so it would sync nothing, and the
    // frames of the earlier unsynced commits would stay at risk.
    const bool ok = m_checkpointer ? m_checkpointer->makeDurable() : checkpointHere();
    if (!ok && !m_flushFailing) {
        log::error("prefs: flush could not make the store durable; changes stay committed and are synced "
                   "by the next checkpoint that succeeds");
    } else if (ok && m_flushFailing) {
        log::info("prefs: flush works again");
    }
    m_flushFailing = !ok;
}

void SqlitePreferenceStore::checkpointIfDue() {
    if (m_checkpointer || m_checkpointedCommits == m_commits.load(std::memory_order_relaxed)) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now < m_nextCheckpoint) {
        return;
    }
    m_nextCheckpoint = now + m_options.checkpointInterval;
    checkpointHere();
}

bool SqlitePreferenceStore::checkpointHere() {
    const std::uint64_t commits = m_commits.load(std::memory_order_relaxed);
    int logFrames = 0;
    int copiedFrames = 0;
    const int rc = sqlite3_wal_checkpoint_v2(m_db.get(), nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &copiedFrames);
    const bool complete = rc == SQLITE_OK && logFrames == copiedFrames;
    if (complete) {
        m_checkpointedCommits = commits;
    }
    return complete;
}

std::string SqlitePreferenceStore::savingProblem() const {
    if (!m_db || m_gaveUp) {
        return m_problem;
    }
    return m_failing ? m_commitProblem : std::string();
}

std::uint64_t SqlitePreferenceStore::lockWaits() const {
    return m_busy->waits;
}

Checkpointer::Stats SqlitePreferenceStore::checkpointStats() const {
    return m_checkpointer ? m_checkpointer->stats() : Checkpointer::Stats{};
}

} // namespace dw
