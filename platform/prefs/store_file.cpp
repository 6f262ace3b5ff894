#include "platform/prefs/store_file.h"

#include "platform/engine/log.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace dw {

namespace {

namespace fs = std::filesystem;

// Result of one attempt to open the file as a store.
enum class OpenOutcome { Opened, NotAStore, CannotOpen };

struct Attempt {
    OpenOutcome outcome = OpenOutcome::CannotOpen;
    // NotAStore: what is wrong with the file. CannotOpen: the problem in plain words.
    std::string reason;
    std::string detail;
    bool valuesLoaded = false;
};

Attempt notAStore(std::string reason) {
    return {OpenOutcome::NotAStore, std::move(reason), {}, false};
}

// Sorts the failure of the SQLite call that just ran on db: only SQLite's own verdict that the
// bytes are not a database, or are damaged, makes the file "not a store". Everything else (a full
// disk, a read-only folder, a lock, a missing permission) says nothing about the file.
Attempt failureOf(sqlite3* db, const fs::path& path, const char* whatFailed) {
    const int rc = sqlite3_extended_errcode(db);
    const std::string message = sqlite3_errmsg(db);
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) {
        return notAStore(std::string(whatFailed) + " (" + message + ")");
    }
    return {OpenOutcome::CannotOpen, describeStoreFailure(path, rc, sqlite3_system_errno(db), message), message, false};
}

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

Attempt loadRows(sqlite3* db, const fs::path& path, PreferenceMap& values) {
    std::string error;
    SqliteStatement select = prepareStatement(db, "SELECT key, kind, value FROM prefs", error);
    if (!select) {
        return failureOf(db, path, "its table cannot be read");
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string keyText(key, static_cast<std::size_t>(sqlite3_column_bytes(select.get(), 0)));
        std::optional<PreferenceValue> value = rowValue(select.get());
        if (!value) {
            return notAStore("the row for \"" + keyText + "\" holds a value of the wrong type");
        }
        values.load(std::move(keyText), std::move(*value));
    }
    if (rc != SQLITE_DONE) {
        return failureOf(db, path, "its rows cannot be read");
    }
    return {OpenOutcome::Opened, {}, {}, true};
}

int pragmaInt(sqlite3* db, const char* sql, bool& ok) {
    const std::string text = queryText(db, sql, ok);
    return ok ? std::atoi(text.c_str()) : 0;
}

std::optional<Attempt> createSchema(sqlite3* db, const fs::path& path) {
    const std::string sql = std::string("BEGIN IMMEDIATE; ") + kPrefsTableSql + "; PRAGMA application_id = " +
                            std::to_string(kPrefsApplicationId) + "; PRAGMA user_version = " +
                            std::to_string(kPrefsSchemaVersion) + "; COMMIT;";
    if (execute(db, sql.c_str()) != SQLITE_OK) {
        Attempt failed = failureOf(db, path, "its table cannot be created");
        execute(db, "ROLLBACK");
        return failed;
    }
    return std::nullopt;
}

// Switching to WAL rewrites the header, so it waits until the file is known to be ours.
std::optional<Attempt> switchToWal(sqlite3* db, const fs::path& path) {
    bool ok = false;
    const std::string mode = queryText(db, "PRAGMA journal_mode = WAL", ok);
    if (!ok) {
        return failureOf(db, path, "it cannot be switched to write-ahead logging");
    }
    if (mode != "wal") {
        return Attempt{OpenOutcome::CannotOpen, "it cannot be switched to write-ahead logging", "the journal mode stays " + mode, false};
    }
    return std::nullopt;
}

// A file that opens and reads may still refuse writes (a read-only -shm beside it, a full disk):
// one small write now finds out, rather than the first frame's commit. It is the write the
// checkpointer uses to restart the log.
std::optional<Attempt> probeWrite(sqlite3* db, const fs::path& path) {
    const std::string sql = "PRAGMA user_version = " + std::to_string(kPrefsSchemaVersion);
    if (execute(db, sql.c_str()) != SQLITE_OK) {
        return failureOf(db, path, "it cannot be written");
    }
    return std::nullopt;
}

enum class Access { Write, ReadOnly };

// Checks that db is a sound store of ours and loads its rows. With Access::Write an empty file
// becomes a store; with Access::ReadOnly nothing is written.
Attempt validate(sqlite3* db, const fs::path& path, PreferenceMap& values, Access access) {
    bool ok = false;
    const std::string check = queryText(db, "PRAGMA quick_check", ok);
    if (!ok) {
        return failureOf(db, path, "it is not an SQLite database");
    }
    if (check != "ok") {
        return notAStore("it fails the integrity check: " + check);
    }
    const int objects = pragmaInt(db, "SELECT count(*) FROM sqlite_schema", ok);
    const int applicationId = ok ? pragmaInt(db, "PRAGMA application_id", ok) : 0;
    const int version = ok ? pragmaInt(db, "PRAGMA user_version", ok) : 0;
    if (!ok) {
        return failureOf(db, path, "its header cannot be read");
    }
    const bool empty = objects == 0 && applicationId == 0 && version == 0;
    if (!empty) {
        const std::string tableSql = queryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", ok);
        if (applicationId != kPrefsApplicationId || version != kPrefsSchemaVersion || tableSql != kPrefsTableSql) {
            return notAStore("it is another kind of database or a different version of the store");
        }
    }
    if (access == Access::Write) {
        if (auto failed = switchToWal(db, path)) return *failed;
        if (empty) {
            if (auto failed = createSchema(db, path)) return *failed;
        }
    } else if (empty) {
        return {OpenOutcome::Opened, {}, {}, true};
    }
    PreferenceMap loaded;
    Attempt rows = loadRows(db, path, loaded);
    if (rows.outcome != OpenOutcome::Opened) {
        return rows;
    }
    values = std::move(loaded);
    if (access == Access::Write && !empty) {
        if (auto failed = probeWrite(db, path)) {
            failed->valuesLoaded = true;
            return *failed;
        }
    }
    return rows;
}

enum class Header { Absent, Sqlite, NotSqlite, Unreadable };

// SQLite itself would delete the -wal beside a main file too short to hold a page, so anything
// that is plainly not an SQLite file is caught before SQLite sees it. A file that cannot be read
// at all says nothing about what it holds.
Header readHeader(const fs::path& path, int& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return error == ENOENT ? Header::Absent : Header::Unreadable;
    }
    static constexpr char kMagic[] = "SQLite format 3";
    char header[sizeof kMagic] = {};
    std::size_t got = 0;
    while (got < sizeof header) {
        const ssize_t n = ::pread(fd, header + got, sizeof header - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            ::close(fd);
            return Header::Unreadable;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got == 0) {
        return Header::Absent; // an empty file: SQLite starts a fresh store in it
    }
    return got == sizeof header && std::memcmp(header, kMagic, sizeof kMagic) == 0 ? Header::Sqlite : Header::NotSqlite;
}

Attempt tryOpen(const fs::path& path, PreferenceMap& values, std::chrono::milliseconds lockWait, SqliteConnection& opened) {
    int error = 0;
    switch (readHeader(path, error)) {
    case Header::NotSqlite:
        return notAStore("it is not an SQLite database");
    case Header::Unreadable:
        return {OpenOutcome::CannotOpen, describeStoreFailure(path, SQLITE_CANTOPEN, error, std::strerror(error)),
                std::strerror(error), false};
    case Header::Absent:
    case Header::Sqlite:
        break;
    }
    if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT) {
        // SQLite would open it read-only and fail only at the first write.
        const int error = errno;
        return {OpenOutcome::CannotOpen, describeStoreFailure(path, SQLITE_READONLY, error, std::strerror(error)),
                std::strerror(error), false};
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteConnection db(raw);
    if (rc != SQLITE_OK) {
        const std::string message = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return {OpenOutcome::CannotOpen, describeStoreFailure(path, rc, raw ? sqlite3_system_errno(raw) : 0, message), message, false};
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, static_cast<int>(lockWait.count()));
    Attempt attempt = validate(raw, path, values, Access::Write);
    if (attempt.outcome == OpenOutcome::Opened) {
        opened = std::move(db);
    }
    return attempt;
}

std::string fileUri(const fs::path& path) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri;
}

bool logIsEmpty(const fs::path& path) {
    std::error_code ec;
    const fs::path wal = path.string() + "-wal";
    return !fs::exists(wal, ec) || fs::file_size(wal, ec) == 0;
}

// Reads the values of a file that cannot be opened for writing, without writing anything to it:
// ignoring locks and the shared-memory index when there is no log to miss (which leaves no -shm
// file behind, made read-only like a read-only store); read-only; or with the log's index kept in
// this process's own memory, which needs no -shm file (the way in when the disk has no room).
bool readValuesOnly(const fs::path& path, PreferenceMap& values) {
    struct Way {
        std::string uri;
        int flags;
        bool privateIndex;
    };
    const std::string uri = fileUri(path);
    std::vector<Way> ways;
    if (logIsEmpty(path)) {
        ways.push_back({uri + "?immutable=1", SQLITE_OPEN_READONLY, false});
    }
    ways.push_back({uri + "?mode=ro", SQLITE_OPEN_READONLY, false});
    ways.push_back({uri, SQLITE_OPEN_READWRITE, true});
    for (const Way& way : ways) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(way.uri.c_str(), &raw, way.flags | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        SqliteConnection db(raw);
        if (rc != SQLITE_OK) continue;
        sqlite3_extended_result_codes(raw, 1);
        sqlite3_busy_timeout(raw, 100);
        if (way.privateIndex) {
            sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            execute(raw, "PRAGMA query_only = 1");
            execute(raw, "PRAGMA locking_mode = EXCLUSIVE");
        }
        PreferenceMap loaded;
        if (validate(raw, path, loaded, Access::ReadOnly).outcome == OpenOutcome::Opened) {
            values = std::move(loaded);
            return true;
        }
    }
    return false;
}

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool writable(const fs::path& path, int& error) {
    if (::access(path.c_str(), W_OK) == 0) return true;
    error = errno;
    return false;
}

// The file, its folder or a file beside it may not be written: say which.
std::string accessProblem(const fs::path& path, int systemError) {
    if (systemError == EROFS) {
        return "the disk is read-only";
    }
    std::error_code ec;
    int error = 0;
    if (fs::exists(path, ec) && ::access(path.c_str(), R_OK) != 0) {
        return "the file may not be read (permission denied)";
    }
    if (fs::exists(path, ec) && !writable(path, error)) {
        return error == EROFS ? "the disk is read-only" : "the file is read-only";
    }
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    if (!writable(folder, error)) {
        if (error == EROFS) return "the disk is read-only";
        return error == ENOENT ? "its folder is missing" : "its folder is read-only";
    }
    for (const char* companion : {"-wal", "-shm"}) {
        const fs::path beside = path.string() + companion;
        if (fs::exists(beside, ec) && !writable(beside, error)) {
            return "the file " + beside.filename().string() + " beside it is read-only";
        }
    }
    return "permission denied";
}

// SQLite does not always keep the errno of a failed write; the file system itself can tell.
bool noRoomLeft(const fs::path& path) {
    struct statvfs space {};
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return ::statvfs(folder.c_str(), &space) == 0 && space.f_bavail == 0;
}

} // namespace

bool readStoreValues(const fs::path& path, PreferenceMap& values) {
    return readValuesOnly(path, values);
}

std::string describeStoreFailure(const fs::path& path, int rc, int systemError, const std::string& sqliteMessage) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG ||
        (primary == SQLITE_IOERR && noRoomLeft(path))) {
        return "the disk is full";
    }
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        return "another program has it locked (is the game running twice?)";
    }
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_AUTH ||
        systemError == EACCES || systemError == EPERM || systemError == EROFS) {
        return accessProblem(path, systemError);
    }
    if (primary == SQLITE_NOMEM) {
        return "the computer is out of memory";
    }
    return sqliteMessage.empty() ? std::string(sqlite3_errstr(rc)) : sqliteMessage;
}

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
                log::error("prefs: could not move {} aside: {}", from.string(), ec.message());
            }
        }
    }
    return target;
}

StoreOpening openStoreFile(const fs::path& path, PreferenceMap& values, std::chrono::milliseconds lockWait) {
    std::error_code ec;
    const fs::path folder = path.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec)) {
        fs::create_directories(folder, ec);
        if (ec) {
            StoreOpening noFolder;
            const int error = ec.value();
            noFolder.problem = error == ENOSPC || error == EDQUOT ? "the disk is full"
                               : error == EROFS                   ? "the disk is read-only"
                                                                  : "its folder cannot be created";
            noFolder.detail = folder.string() + ": " + ec.message();
            return noFolder;
        }
    }
    SqliteConnection db;
    Attempt attempt = tryOpen(path, values, lockWait, db);
    if (attempt.outcome == OpenOutcome::NotAStore) {
        std::string error;
        const fs::path movedTo = moveStoreAside(path, error);
        if (movedTo.empty()) {
            StoreOpening stuck;
            stuck.problem = "it is damaged and cannot be moved aside";
            stuck.detail = attempt.reason + "; " + error;
            return stuck;
        }
        log::error("prefs: {} is not a valid preference store ({}); moved it to {} and started a fresh store", path.string(),
                   attempt.reason, movedTo.string());
        attempt = tryOpen(path, values, lockWait, db);
    }
    StoreOpening opening;
    if (attempt.outcome == OpenOutcome::Opened) {
        opening.db = std::move(db);
        opening.valuesLoaded = true;
        return opening;
    }
    opening.problem = attempt.outcome == OpenOutcome::NotAStore ? "it is damaged" : attempt.reason;
    opening.detail = attempt.outcome == OpenOutcome::NotAStore ? attempt.reason : attempt.detail;
    opening.valuesLoaded = attempt.valuesLoaded || (attempt.outcome == OpenOutcome::CannotOpen && readValuesOnly(path, values));
    return opening;
}

} // namespace dw
