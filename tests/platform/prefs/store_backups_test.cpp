/*
 * Exercises the backups a preference store takes of itself, using real files in a temporary
 * folder. The store tests run one or more stores on the same path and look at what turns up in the
 * backups folder beside it. The rotation test needs no store: it fills that folder with named
 * files and passes rotate a fixed time, so the result does not hang on the clock.
 */
#include "platform/prefs/sqlite_preference_store.h"
#include "platform/prefs/store_backups.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

namespace dw {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;
using std::chrono::hours;

class StoreBackupsTest : public ::testing::Test {
protected:
    fs::path file() const { return m_dir.path() / "prefs.sqlite3"; }
    fs::path folder() const { return m_dir.path() / "backups"; }
    // The caller owns the store, and dropping it ends the run. A bare open()->... therefore opens
    // and closes a store within one statement, so a test can string several runs together on one
    // file.
    std::unique_ptr<SqlitePreferenceStore> open() {
        SqlitePreferenceStore::Options options;
        options.checkpointInterval = hours(1);
        return SqlitePreferenceStore::open(file(), options);
    }
    std::vector<StoreBackup> kept() const { return StoreBackups(folder()).list(); }

    test::TempDir m_dir;
};

// Each run that writes leaves the store as it was before its first write; one that only reads
// leaves nothing, and an empty store has nothing worth keeping.
TEST_F(StoreBackupsTest, ARunThatWritesKeepsTheStoreAsItWasBefore) {
    open()->setInt("Mission1", 3);
    EXPECT_TRUE(kept().empty()) << "the first run had nothing to lose";

    open()->getInt("Mission1");
    EXPECT_TRUE(kept().empty()) << "a run that only reads";

    {
        // The scope closes the store before the folder is listed. Two writes with a commit between
        // them still make one backup, holding 3, the value before either.
        auto store = open();
        store->setInt("Mission1", 4);
        store->commitFrame();
        store->setInt("Mission1", 5);
    }
    const auto backups = kept();
    ASSERT_EQ(backups.size(), 1u);
    const auto values = StoreBackups::read(backups[0].file);
    ASSERT_TRUE(values);
    EXPECT_EQ(std::get<std::int32_t>(values->at("Mission1")), 3);
    EXPECT_EQ(open()->backups().size(), 1u);
    // extension() starts at the last dot, so a leftover ending in .sqlite3-wal or .sqlite3.pending
    // fails here.
    for (const auto& entry : fs::directory_iterator(folder())) {
        EXPECT_EQ(entry.path().extension(), ".sqlite3") << "no -wal, -shm or pending file is left: " << entry.path();
    }
}

TEST_F(StoreBackupsTest, BackUpNowCopiesWhatTheStoreHoldsThisMoment) {
    auto store = open();
    store->setInt("Mission2", 9);
    // No commitFrame comes between the write and this call, so the copy has to include it without
    // one.
    ASSERT_TRUE(store->backUpNow());
    const auto backups = store->backups();
    ASSERT_EQ(backups.size(), 1u);
    const auto values = store->readBackup(backups[0]);
    ASSERT_TRUE(values);
    EXPECT_EQ(std::get<std::int32_t>(values->at("Mission2")), 9);
}

// A run that died before it could say whether it wrote leaves a pending copy: it is kept.
TEST_F(StoreBackupsTest, APendingCopyAnEarlierRunLeftIsKept) {
    open()->setInt("Mission1", 3);
    fs::create_directories(folder());
    fs::copy_file(file(), folder() / "prefs-20260101T120000Z.sqlite3.pending");
    // This run only reads and adds no backup of its own: the one found is the planted copy, with
    // .pending taken off its name.
    open()->getInt("Mission1");
    const auto backups = kept();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].file.filename(), "prefs-20260101T120000Z.sqlite3");
}

Clock::time_point localNoon(int year, int month, int day, int hour = 12) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    // -1 lets mktime work out whether daylight saving applies on that date.
    local.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&local));
}

std::string nameAt(Clock::time_point at) {
    // Local times go in but the name carries UTC: 19:00 UTC on 20 December 2026 gives
    // prefs-20261220T190000Z.sqlite3.
    const std::time_t seconds = Clock::to_time_t(at);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    std::strftime(text, sizeof text, "prefs-%Y%m%dT%H%M%SZ.sqlite3", &utc);
    return text;
}

// The five newest, and the newest of each of the last seven days.
TEST_F(StoreBackupsTest, RotationKeepsTheLastFiveAndOneADayForAWeek) {
    fs::create_directories(folder());
    const Clock::time_point now = localNoon(2026, 12, 20, 20);
    std::vector<Clock::time_point> made;
    for (int hour = 8; hour <= 19; ++hour) made.push_back(localNoon(2026, 12, 20, hour));  // 12 today
    for (int day = 10; day <= 19; ++day) {                                                // 2 a day before
        made.push_back(localNoon(2026, 12, day, 9));
        made.push_back(localNoon(2026, 12, day, 17));
    }
    for (const auto& at : made) std::ofstream(folder() / nameAt(at)) << "x";
    std::ofstream(folder() / "notes.txt") << "not a backup";

    StoreBackups(folder()).rotate(now);

    std::vector<std::string> left;
    for (const StoreBackup& backup : kept()) left.push_back(backup.file.filename().string());
    // Of 32 backups 11 stay: 19:00 down to 15:00 today, then 17:00 on the 19th back to the 14th.
    // Today counts as the first of the seven days and its newest is already among the five, so the
    // 13th and earlier go.
    std::vector<std::string> expected;
    for (int hour = 19; hour >= 15; --hour) expected.push_back(nameAt(localNoon(2026, 12, 20, hour)));
    for (int day = 19; day >= 14; --day) expected.push_back(nameAt(localNoon(2026, 12, day, 17)));
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(fs::exists(folder() / "notes.txt"));
}

} // namespace
} // namespace dw
