/*
 * Makes, finds and thins out copies of the preference store in one folder, with the file names as
 * the only record of what is there. A copy starts as a file ending in .pending, written and synced
 * by takePending(); keep() renames it to its final name and then rotates, while drop() deletes it.
 * list() reads the time back out of each name and rotate() deletes by that order, so neither sees
 * a pending file. keepLeftovers() keeps whatever is pending, so it has to run before a session
 * takes its own copy.
 */
#include "platform/prefs/store_backups.h"

#include "platform/engine/log.h"
#include "platform/prefs/sqlite_handle.h"
#include "platform/prefs/store_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace dw {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

constexpr const char* kPrefix = "prefs-";
constexpr const char* kSuffix = ".sqlite3";
constexpr const char* kPending = ".pending";

// Gives 16 characters, such as 20261225T192000Z, which takenFrom() parses back. UTC keeps a
// daylight saving change from repeating an hour in the names.
std::string utcStamp(Clock::time_point at) {
    const std::time_t seconds = Clock::to_time_t(at);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

struct Named {
    Clock::time_point taken;
    int count = 1; // the second one in the same second is 2
};

// prefs-20261225T192000Z.sqlite3, or prefs-20261225T192000Z-2.sqlite3 for a second one in the
// same second; nullopt for any other name.
std::optional<Named> takenFrom(const std::string& name) {
    const std::string prefix = kPrefix;
    const std::string suffix = kSuffix;
    // The 16 is the length of the stamp, so the shortest name accepted has 6 + 16 + 8 = 30
    // characters. A pending file fails the suffix test.
    if (name.size() < prefix.size() + 16 + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return std::nullopt;
    }
    std::tm utc{};
    const std::string stamp = name.substr(prefix.size(), 16);
    if (std::sscanf(stamp.c_str(), "%4d%2d%2dT%2d%2d%2dZ", &utc.tm_year, &utc.tm_mon, &utc.tm_mday, &utc.tm_hour, &utc.tm_min,
                    &utc.tm_sec) != 6) {
        return std::nullopt;
    }
    // tm counts years from 1900 and months from 0, so 2026 and 12 become 126 and 11. timegm() then
    // reads the fields as UTC, where mktime() would apply the local zone.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    Named named{Clock::from_time_t(timegm(&utc)), 1};
    // What stands between stamp and suffix: nothing for the first copy of a second, "-2" for the
    // next.
    const std::string rest = name.substr(prefix.size() + 16, name.size() - prefix.size() - 16 - suffix.size());
    if (!rest.empty()) {
        if (rest[0] != '-' || std::sscanf(rest.c_str() + 1, "%d", &named.count) != 1) return std::nullopt;
    }
    return named;
}

// The local calendar day of a moment, as a number that orders days.
int localDay(Clock::time_point at) {
    const std::time_t seconds = Clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// Passing O_DIRECTORY in flags syncs a folder, which makes a new file's name in it durable as well
// as its contents.
bool syncPath(const fs::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

std::optional<fs::path> StoreBackups::takePending(sqlite3* db, Clock::time_point now, std::string& why) const {
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    if (ec) {
        why = "the folder " + m_folder.string() + " cannot be made: " + ec.message();
        return std::nullopt;
    }
    fs::path pending;
    // Both names must be free: the pending one for writing now, the final one because the rename
    // in keep() would replace a file already there.
    for (int n = 1;; ++n) {
        const std::string name = kPrefix + utcStamp(now) + (n > 1 ? "-" + std::to_string(n) : std::string()) + kSuffix;
        pending = m_folder / (name + kPending);
        if (!fs::exists(pending, ec) && !fs::exists(m_folder / name, ec)) break;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(pending.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteConnection copy(raw);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(raw, "main", db, "main");
        // A step of -1 copies all pages at once and ends in SQLITE_DONE, not SQLITE_OK. Finish
        // must run even after a failed step, to release the backup, but the step's own error is
        // the one reported.
        rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(raw);
        const int finished = backup ? sqlite3_backup_finish(backup) : rc;
        if (rc == SQLITE_DONE) rc = finished;
        // A copy has no log of its own to keep beside it: it is read, never written.
        if (rc == SQLITE_OK) rc = execute(raw, "PRAGMA journal_mode = DELETE");
    }
    if (rc != SQLITE_OK) {
        // The message belongs to the connection, so it is read before reset() closes it.
        why = std::string("SQLite could not copy the store: ") + (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        copy.reset();
        fs::remove(pending, ec);
        return std::nullopt;
    }
    copy.reset();
    if (!syncPath(pending, O_RDONLY) || !syncPath(m_folder, O_RDONLY | O_DIRECTORY)) {
        why = "the copy could not be synced to disk";
        fs::remove(pending, ec);
        return std::nullopt;
    }
    return pending;
}

// The name must end in .pending, since that many characters are cut off unchecked. Rotation
// follows the rename so that the new copy counts among the newest.
bool StoreBackups::keep(const fs::path& pending, Clock::time_point now, std::string& why) const {
    std::string name = pending.filename().string();
    name.resize(name.size() - std::string(kPending).size());
    std::error_code ec;
    fs::rename(pending, m_folder / name, ec);
    if (ec) {
        why = "the backup " + pending.string() + " could not be kept: " + ec.message();
        return false;
    }
    rotate(now);
    return true;
}

// A copy that cannot be removed stays pending, and a later keepLeftovers() keeps it.
void StoreBackups::drop(const fs::path& pending) const {
    std::error_code ec;
    fs::remove(pending, ec);
}

void StoreBackups::keepLeftovers(Clock::time_point now) const {
    std::error_code ec;
    if (!fs::is_directory(m_folder, ec)) return;
    // Collected first, because keep() renames and deletes files in the folder being iterated.
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::directory_iterator(m_folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > std::string(kPending).size() &&
            name.compare(name.size() - std::string(kPending).size(), std::string::npos, kPending) == 0) {
            leftovers.push_back(entry.path());
        }
    }
    std::string why;
    for (const fs::path& pending : leftovers) {
        if (!keep(pending, now, why)) log::warn("prefs: {}", why);
    }
}

std::vector<StoreBackup> StoreBackups::list() const {
    std::vector<StoreBackup> found;
    std::error_code ec;
    if (!fs::is_directory(m_folder, ec)) return found;
    std::vector<std::pair<Named, fs::path>> named;
    for (const auto& entry : fs::directory_iterator(m_folder, ec)) {
        if (const auto taken = takenFrom(entry.path().filename().string())) named.emplace_back(*taken, entry.path());
    }
    std::sort(named.begin(), named.end(), [](const auto& a, const auto& b) {
        // Within one second the higher count is the later copy, so -2 comes before the name
        // without a number.
        return a.first.taken != b.first.taken ? a.first.taken > b.first.taken : a.first.count > b.first.count;
    });
    for (auto& [at, file] : named) found.push_back({std::move(file), at.taken});
    return found;
}

void StoreBackups::rotate(Clock::time_point now) const {
    const std::vector<StoreBackup> all = list();
    std::set<int> daysSeen;
    // A copy dated after today, as when the clock was set back, stays only if it is among the
    // newest kLatestKept.
    const int today = localDay(now);
    const Clock::time_point weekAgo = now - std::chrono::hours(24 * kDaysKept);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const StoreBackup& backup = all[i];
        const int day = localDay(backup.taken);
        // The newest of each of the last days (today counts as one of them).
        const bool newestOfItsDay = daysSeen.insert(day).second && backup.taken > weekAgo && day <= today;
        // With six copies from today and two from yesterday, the first five stay as the latest,
        // the sixth goes because today is already seen, the seventh stays as yesterday's newest
        // and the eighth goes.
        if (i < static_cast<std::size_t>(kLatestKept) || newestOfItsDay) continue;
        std::error_code ec;
        fs::remove(backup.file, ec);
    }
}

std::optional<PreferenceMap::Values> StoreBackups::read(const fs::path& file) {
    PreferenceMap values;
    // The map is filled only after every row has loaded, so one bad row gives nullopt, not part of
    // the values.
    if (!readStoreValues(file, values)) return std::nullopt;
    return values.values();
}

} // namespace dw
