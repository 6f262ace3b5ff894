#include "platform/prefs/store_file.h"

#include <sqlite3.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

namespace dw {

namespace {

namespace fs = std::filesystem;

// Result of one attempt to open the file as a store.
enum class OpenOutcome { Opened, NotAStore, CannotOpen };

struct Attempt {
    OpenOutcome outcome = OpenOutcome::CannotOpen;
    std::string reason;
};

std::optional<PreferenceValue> rowValue(sqlite3_stmt* row) {
    const int kind = sqlite3_column_int(row, 1);
    const int type = sqlite3_column_type(row, 2);
    switch (kind) {
    case 0:
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(value);
            }
        }
        return std::nullopt;
    case 1:
        if (type == SQLITE_FLOAT) {
            return static_cast<float>(sqlite3_column_double(row, 2));
        }
        if (type == SQLITE_NULL) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        return std::nullopt;
    case 2:
        if (type == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
            return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2)));
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

bool loadRows(sqlite3* db, PreferenceMap& values, std::string& reason) {
    std::string error;
    SqliteStatement select = prepareStatement(db, "SELECT key, kind, value FROM prefs", error);
    if (!select) {
        reason = "its table cannot be read: " + error;
        return false;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string keyText(key, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        std::optional<PreferenceValue> value = rowValue(select.get());
        if (!value) {
            reason = "the row for \"" + keyText + "\" holds a value of the wrong type";
            return false;
        }
        values.load(std::move(keyText), std::move(*value));
    }
    if (rc != SQLITE_DONE) {
        reason = std::string("its rows cannot be read: ") + sqlite3_errmsg(db);
        return false;
    }
    return true;
}

int pragmaInt(sqlite3* db, const char* sql, bool& ok) {
    const std::string text = queryText(db, sql, ok);
    return ok ? std::atoi(text.c_str()) : 0;
}

bool createSchema(sqlite3* db, std::string& reason) {
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + kPrefsTableSql + "; PRAGMA application_id = " +
                            std::to_string(kPrefsApplicationId) + "; PRAGMA user_version = " +
                            std::to_string(kPrefsSchemaVersion) + "; COMMIT;";
    if (execute(db, sql.c_str()) != SQLITE_OK) {
        reason = std::string("cannot create the store's table: ") + sqlite3_errmsg(db);
        execute(db, "ROLLBACK");
        return false;
    }
    return true;
}

// Checks that db is a sound store of ours (or an empty file, which becomes one).
Attempt validate(sqlite3* db, PreferenceMap& values) {
    bool ok = false;
    const std::string check = queryText(db, "PRAGMA quick_check", ok);
    if (!ok) {
        return {OpenOutcome::NotAStore, std::string("it is not an SQLite database (") + sqlite3_errmsg(db) + ")"};
    }
    if (check != "ok") {
        return {OpenOutcome::NotAStore, "it fails the integrity check: " + check};
    }
    const int objects = pragmaInt(db, "SELECT count(*) FROM sqlite_schema", ok);
    const int applicationId = ok ? pragmaInt(db, "PRAGMA application_id", ok) : 0;
    const int version = ok ? pragmaInt(db, "PRAGMA user_version", ok) : 0;
    if (!ok) {
        return {OpenOutcome::NotAStore, std::string("its header cannot be read: ") + sqlite3_errmsg(db)};
    }
    const bool empty = objects == 0 && applicationId == 0 && version == 0;
    if (!empty) {
        const std::string tableSql = queryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", ok);
        if (applicationId != kPrefsApplicationId || version != kPrefsSchemaVersion || tableSql != kPrefsTableSql) {
            return {OpenOutcome::NotAStore, "it is another kind of database or a different version of the store"};
        }
    }

    // Switching to WAL rewrites the header, so it waits until the file is known to be ours.
    // The mode sticks to the file; a read-only file simply stays in its mode and fails writes.
    execute(db, "PRAGMA journal_mode = WAL");
    std::string reason;
    if (empty && !createSchema(db, reason)) {
        return {OpenOutcome::CannotOpen, reason};
    }
    PreferenceMap loaded;
    if (!loadRows(db, loaded, reason)) {
        return {OpenOutcome::NotAStore, reason};
    }
    values = std::move(loaded);
    return {OpenOutcome::Opened, {}};
}

// SQLite itself would delete the -wal beside a main file too short to hold a page, so anything
// that is plainly not an SQLite file is caught before SQLite sees it.
bool looksLikeSqlite(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec) || fs::file_size(path, ec) == 0) {
        return true; // nothing there yet: SQLite starts a fresh file
    }
    static constexpr char kMagic[] = "SQLite format 3";
    char header[sizeof kMagic] = {};
    std::ifstream in(path, std::ios::binary);
    in.read(header, sizeof header);
    return in.gcount() == sizeof header && std::memcmp(header, kMagic, sizeof kMagic) == 0;
}

SqliteConnection tryOpen(const fs::path& path, PreferenceMap& values, Attempt& attempt) {
    if (!looksLikeSqlite(path)) {
        attempt = {OpenOutcome::NotAStore, "it is not an SQLite database"};
        return nullptr;
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteConnection db(raw);
    if (rc != SQLITE_OK) {
        attempt = {OpenOutcome::CannotOpen, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)};
        return nullptr;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, 2000);
    attempt = validate(raw, values);
    if (attempt.outcome != OpenOutcome::Opened) {
        return nullptr;
    }
    return db;
}

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

} // namespace

fs::path moveStoreAside(const fs::path& path, std::string& error) {
    // Two bad files within one second must not overwrite each other's evidence.
    std::string suffix = ".corrupt-" + timestamp();
    std::error_code ec;
    for (int n = 2; fs::exists(path.string() + suffix, ec); ++n) {
        suffix = ".corrupt-" + timestamp() + "-" + std::to_string(n);
    }
    const fs::path target = path.string() + suffix;
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path from = path.string() + companion;
        if (fs::exists(from, ec)) {
            fs::rename(from, from.string() + suffix, ec);
            if (ec) {
                // The main file has moved, so a fresh store still starts; the log line tells whoever
                // looks at the folder that the leftover companion belonged to the bad file.
                spdlog::error("prefs: could not move {} aside: {}", from.string(), ec.message());
            }
        }
    }
    return target;
}

SqliteConnection openStoreFile(const fs::path& path, PreferenceMap& values) {
    Attempt attempt;
    SqliteConnection db = tryOpen(path, values, attempt);
    if (db) {
        return db;
    }
    if (attempt.outcome == OpenOutcome::NotAStore) {
        std::string error;
        const fs::path movedTo = moveStoreAside(path, error);
        if (movedTo.empty()) {
            spdlog::error("prefs: {} is not a valid preference store ({}) and could not be moved aside ({}); "
                          "settings and progress will not be saved this session",
                          path.string(), attempt.reason, error);
            return nullptr;
        }
        spdlog::error("prefs: {} is not a valid preference store ({}); moved it to {} and started a fresh store",
                      path.string(), attempt.reason, movedTo.string());
        db = tryOpen(path, values, attempt);
        if (db) {
            return db;
        }
    }
    spdlog::error("prefs: cannot open the preference store {} ({}); settings and progress will not be saved this session",
                  path.string(), attempt.reason);
    return nullptr;
}

} // namespace dw
