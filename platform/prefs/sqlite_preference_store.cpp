#include "platform/prefs/sqlite_preference_store.h"

#include "platform/prefs/store_file.h"

#include <sqlite3.h>
#include <spdlog/spdlog.h>

#include <cmath>
#include <thread>

namespace dw {

namespace {

// The only lock the game's commit can meet is the checkpointer's one-page write that restarts the
// log, which holds it for one sync. Wait in steps far finer than SQLite's default 1 ms sleeps;
// give up after about a quarter of a second and retry at the next frame end.
constexpr int kBusyYields = 64;
constexpr int kBusyAttempts = 2000;

int waitBriefly(void* waits, int attempts) {
    if (attempts == 0) {
        ++*static_cast<std::uint64_t*>(waits);
    }
    if (attempts >= kBusyAttempts) {
        return 0;
    }
    if (attempts < kBusyYields) {
        std::this_thread::yield();
    } else {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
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

} // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::open(const std::filesystem::path& file, const Options& options) {
    PreferenceMap values;
    SqliteConnection db = openStoreFile(file, values);
    if (!db) {
        return nullptr;
    }
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(std::move(db), file, options));
    if (!store->prepare()) {
        return nullptr;
    }
    store->map() = std::move(values);
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(SqliteConnection db, const std::filesystem::path& file, const Options& options)
    : m_db(std::move(db)) {
    sqlite3* raw = m_db.get();
    // Commits go to the log unsynced; only checkpoints sync, and those run on the checkpointer.
    execute(raw, "PRAGMA synchronous = NORMAL");
    sqlite3_wal_autocheckpoint(raw, 0);
    sqlite3_busy_handler(raw, waitBriefly, &m_lockWaits);
    m_checkpointer = Checkpointer::start(file, options.checkpointInterval, m_commits);
    if (!m_checkpointer) {
        // Without the thread the log would grow without end: let SQLite checkpoint inline, with
        // the occasional slow frame that costs, rather than fill the disk.
        sqlite3_wal_autocheckpoint(raw, 1000);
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
        spdlog::error("prefs: cannot prepare the store's statements: {}", error);
        return false;
    }
    return true;
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    commitFrame();
    m_checkpointer.reset();
}

void SqlitePreferenceStore::commitFrame() {
    runFrameWriters();
    if (!map().hasChanges()) {
        return;
    }
    std::string failedKey;
    const int rc = writeChanges(failedKey);
    if (rc == SQLITE_OK) {
        map().markCommitted();
        m_commits.fetch_add(1, std::memory_order_release);
        if (m_failing) {
            spdlog::info("prefs: changes are being saved again");
            m_failing = false;
            m_reportedKeys.clear();
        }
        return;
    }
    if (!sqlite3_get_autocommit(m_db.get())) {
        run(m_rollback.get());
    }
    reportFailure(rc, failedKey);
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

void SqlitePreferenceStore::reportFailure(int rc, const std::string& failedKey) {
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
    if (names.empty()) {
        return;
    }
    if (unnamed > 0) {
        names += " and " + std::to_string(unnamed) + " more";
    }
    spdlog::error("prefs: could not save {}: {} ({}); the values are kept in memory and saving is retried at the next frame end",
                  names, sqlite3_errmsg(m_db.get()), sqlite3_errstr(rc));
}

void SqlitePreferenceStore::flush() {
    commitFrame();
    // Durable means in the main database file and synced: the checkpoint syncs the log before it
    // copies pages and syncs the file after, and once it reports that every frame was copied the
    // data no longer depends on the log. A commit with synchronous=FULL would not do on its own:
    // a flush with nothing new to commit writes no frame, so it would sync nothing, and the
    // frames of the earlier unsynced commits would stay at risk.
    const bool ok = m_checkpointer ? m_checkpointer->makeDurable() : checkpointHere();
    if (!ok && !m_flushFailing) {
        spdlog::error("prefs: flush could not make the store durable; changes stay committed and are synced "
                      "by the next checkpoint that succeeds");
    } else if (ok && m_flushFailing) {
        spdlog::info("prefs: flush works again");
    }
    m_flushFailing = !ok;
}

bool SqlitePreferenceStore::checkpointHere() {
    int logFrames = 0;
    int copiedFrames = 0;
    const int rc = sqlite3_wal_checkpoint_v2(m_db.get(), nullptr, SQLITE_CHECKPOINT_FULL, &logFrames, &copiedFrames);
    return rc == SQLITE_OK && logFrames == copiedFrames;
}

Checkpointer::Stats SqlitePreferenceStore::checkpointStats() const {
    return m_checkpointer ? m_checkpointer->stats() : Checkpointer::Stats{};
}

} // namespace dw
