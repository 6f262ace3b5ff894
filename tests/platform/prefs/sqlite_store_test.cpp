/*
 * Exercises the store on a real SQLite file: when changes reach the log and the main file, and
 * what becomes of files that are damaged, locked, forbidden or on a full disk. The results are
 * checked from outside as well: a second connection counts rows, a copy of the main file alone
 * shows what a checkpoint has moved, and a log capture counts error lines. The fixture's stores
 * checkpoint once an hour unless a test asks otherwise and retry without delay, so each
 * commitFrame is a predictable step. A store is closed before its file is reopened to see what was
 * saved.
 */
#include "platform/prefs/sqlite_preference_store.h"
#include "platform/prefs/store_file.h"
#include "log_capture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dw {
namespace {

namespace fs = std::filesystem;

// A file that does not exist reads as an empty string, so comparing a log before and after also
// works where there is none.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the function returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on the file through a connection of its own; fails the test if SQLite refuses.
void rawExecute(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // The message stays null on success, and streaming a null char pointer is not allowed, hence
    // the empty text.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The row count for key as another connection sees it, or -1 if the file cannot be read.
int rowsFor(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    int rows = -1;
    // Opened without SQLITE_OPEN_CREATE, so a missing file gives -1 instead of leaving an empty
    // database behind. It is not opened read-only because a database with a write-ahead log may
    // need its -shm index built even for a read.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) rows = sqlite3_column_int(select, 0);
        }
        sqlite3_finalize(select);
    }
    // Closing the last connection to a database checkpoints its log. While a store has the file
    // open this connection is not the last, so looking does not move the data it looks for.
    sqlite3_close(db);
    return rows;
}

// What survives in the main file alone, as if the log had been lost: copies just that file.
int rowsInMainFileFor(const fs::path& file, const std::string& key, const fs::path& scratch) {
    const fs::path copy = scratch / "main-only.sqlite3";
    // The same scratch path is used again by each call of a test. A log or index left from an
    // earlier copy would be read together with the new main file and falsify the count.
    fs::remove(copy);
    fs::remove(copy.string() + "-wal");
    fs::remove(copy.string() + "-shm");
    fs::copy_file(file, copy);
    return rowsFor(copy, key);
}

std::vector<fs::path> movedAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) found.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting puts the main file last, because '-' (0x2D) comes
    // before '.' (0x2E): "prefs.sqlite3-shm.corrupt-", "prefs.sqlite3-wal.corrupt-",
    // "prefs.sqlite3.corrupt-".
    std::sort(found.begin(), found.end());
    return found;
}

using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""h;

// Options for tests: no background checkpoint unless asked, and a store that cannot write its file
// tries again at every frame end.
SqlitePreferenceStore::Options testOptions(std::chrono::milliseconds interval = 1h) {
    SqlitePreferenceStore::Options options;
    options.checkpointInterval = interval;
    options.retryInterval = 0ms;
    options.lockWait = 50ms;
    return options;
}

class SqliteStoreTest : public ::testing::Test {
protected:
    fs::path file() const { return m_dir.path() / "prefs.sqlite3"; }
    std::unique_ptr<SqlitePreferenceStore> open(std::chrono::milliseconds interval = 1h) {
        return SqlitePreferenceStore::open(file(), testOptions(interval));
    }

    test::TempDir m_dir;
    // Copies go in a folder of their own so that they do not mix with the store's files, which
    // movedAside searches.
    test::TempDir m_scratch;
    test::LogCapture m_log;
};

TEST_F(SqliteStoreTest, OpenFileCreatesTheFolderAndPrefsSqlite3) {
    const fs::path dataDir = m_dir.path() / "nested" / "driftwood";
    auto store = PreferenceStore::openFile(dataDir);
    store->setInt("Mission1", 3);
    store->commitFrame();
    EXPECT_TRUE(fs::is_regular_file(dataDir / "prefs.sqlite3"));
    EXPECT_EQ(rowsFor(dataDir / "prefs.sqlite3", "Mission1"), 1);
}

TEST_F(SqliteStoreTest, ChangesReachTheFileOnlyAtTheFrameEnd) {
    auto store = open();
    store->setInt("Mission1", 3);
    store->setString("AxeHave1", "Yes");
    EXPECT_EQ(store->getInt("Mission1"), 3);
    // 0 and not -1: the table can already be read by others, and just the row is absent.
    EXPECT_EQ(rowsFor(file(), "Mission1"), 0);
    store->commitFrame();
    EXPECT_EQ(rowsFor(file(), "Mission1"), 1);
    EXPECT_EQ(rowsFor(file(), "AxeHave1"), 1);

    store->deleteKey("Mission1");
    EXPECT_EQ(rowsFor(file(), "Mission1"), 1);
    store->commitFrame();
    EXPECT_EQ(rowsFor(file(), "Mission1"), 0);
}

TEST_F(SqliteStoreTest, ClosingTheStoreSavesWhatThisFrameChanged) {
    auto store = open();
    store->setInt("Mission1", 8);
    // No commitFrame came before, so the destructor itself has to write the pending change.
    store.reset();
    EXPECT_EQ(open()->getInt("Mission1"), 8);
}

// With the periodic checkpoint out of the way, only flush can put the data in the main file.
TEST_F(SqliteStoreTest, FlushPutsEverythingCommittedIntoTheMainFile) {
    auto store = open();
    store->setInt("committedEarlier", 1);
    store->commitFrame();
    // Compared with "not 1" rather than 0, since the main file alone may not even hold the table
    // yet, which reads as -1.
    EXPECT_NE(rowsInMainFileFor(file(), "committedEarlier", m_scratch.path()), 1);
    store->flush();
    EXPECT_EQ(rowsInMainFileFor(file(), "committedEarlier", m_scratch.path()), 1);

    store->setString("DataInventory1", "{\"Items\":[]}");
    // No commitFrame this time: flush must also commit what the current frame has changed before
    // it checkpoints.
    store->flush();
    EXPECT_EQ(rowsInMainFileFor(file(), "DataInventory1", m_scratch.path()), 1);
    EXPECT_EQ(m_log.count(log::Level::Error), 0) << m_log.errors();
}

TEST_F(SqliteStoreTest, BackgroundCheckpointCopiesCommitsWithoutAFlush) {
    auto store = open(std::chrono::milliseconds(20));
    store->setInt("Mission1", 5);
    store->commitFrame();
    // A wide limit for slow machines; the loop ends as soon as the copy is seen. A copy taken in
    // the middle of a checkpoint may be unreadable and give -1, and then the next round tries
    // again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The checkpointer counts a checkpoint after its pages are in the file, so wait for both.
    auto copied = [&] {
        return rowsInMainFileFor(file(), "Mission1", m_scratch.path()) == 1 && store->checkpointStats().checkpoints >= 1u;
    };
    while (!copied() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(rowsInMainFileFor(file(), "Mission1", m_scratch.path()), 1);
    EXPECT_GE(store->checkpointStats().checkpoints, 1u);
}

// The game's connection never checkpoints, so the background one must keep the log from growing.
TEST_F(SqliteStoreTest, LogStaysSmallWhileTheGameKeepsWriting) {
    auto store = open(std::chrono::milliseconds(20));
    constexpr int kFrames = 600;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int key = 0; key < 10; ++key) store->setInt("key" + std::to_string(key), frame);
        store->commitFrame();
        // 600 frames of at least 3 ms last 1.8 seconds or more, which is room for about 90
        // checkpoint intervals of 20 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(3)); // the rest of the frame
    }
    // Each commit adds at least one 4 KB page to a log that never starts over.
    const std::uintmax_t neverRestarted = kFrames * 4096u;
    EXPECT_LT(fs::file_size(file().string() + "-wal"), neverRestarted / 2);
    EXPECT_GE(store->checkpointStats().logRestarts, 1u) << store->checkpointStats().checkpoints << " checkpoints, " << store->checkpointStats().failures << " failures";
}

struct BadFile {
    const char* name;
    // Puts a bad file at the path where the store will be opened, and must have closed it by the
    // time it returns.
    std::function<void(const fs::path&)> make;
};

const BadFile kBadFiles[] = {
    {"GarbageBytes", [](const fs::path& f) { writeBytes(f, std::string(5000, '\x5a') + "not a database"); }},
    {"GarbageWithLogAndIndex",
     [](const fs::path& f) {
         // The one kind with files beside the main one. The test later expects three files moved
         // and looks for this log's exact text.
         writeBytes(f, "garbage");
         writeBytes(f.string() + "-wal", "more garbage");
         writeBytes(f.string() + "-shm", "and more");
     }},
    {"AnotherProgramsDatabase", [](const fs::path& f) { rawExecute(f, "CREATE TABLE scores(name TEXT, points INTEGER)"); }},
    {"OtherSchemaVersion",
     [](const fs::path& f) {
         // A valid store is made and closed first, so that the version is the one thing wrong with
         // it.
         SqlitePreferenceStore::open(f, {std::chrono::hours(1)}).reset();
         rawExecute(f, "PRAGMA user_version = 7");
     }},
    {"RowOfTheWrongType",
     [](const fs::path& f) {
         SqlitePreferenceStore::open(f, {std::chrono::hours(1)}).reset();
         // SQLite itself accepts this row, as rawExecute checks, so an integrity check would not
         // find it; the store has to notice that the value is text.
         rawExecute(f, "INSERT INTO prefs VALUES ('Mission1', 0, 'seven')");
     }},
    {"TruncatedStore",
     [](const fs::path& f) {
         auto store = SqlitePreferenceStore::open(f, {std::chrono::hours(1)});
         for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), std::string(100, 'v'));
         // Closing moves the log into the main file and removes it, so there is nothing left from
         // which the lost half could be restored. The 2000 values of 100 bytes spread over many
         // pages, so the cut takes pages the database still refers to.
         store.reset();
         fs::resize_file(f, fs::file_size(f) / 2);
     }},
};

void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.name;
}

// The fixture is not parameterised itself, so the parameter comes in through a second base.
class BadStoreFile : public SqliteStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadStoreFile, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().make(file());
    // Taken before the store is opened, as the comparison below needs the bytes the bad file had
    // at first.
    const std::string original = readBytes(file());
    const bool hadLog = fs::exists(file().string() + "-wal");

    // Started after the bad file was made, because some kinds open a store of their own; the count
    // is for the open below.
    test::LogCapture log;
    auto store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(log.count(log::Level::Error), 1) << log.errors();
    EXPECT_NE(log.errors().find("not a valid preference store"), std::string::npos) << log.errors();

    const auto aside = movedAside(m_dir.path());
    ASSERT_EQ(aside.size(), hadLog ? 3u : 1u);
    const fs::path& main = aside.back(); // "prefs.sqlite3-shm..." and "-wal..." sort first
    EXPECT_EQ(readBytes(main), original) << "the bad file must be kept as it was";
    EXPECT_NE(log.errors().find(main.filename().string()), std::string::npos);
    if (hadLog) {
        std::string wal = main.string();
        // The files moved together share one suffix, so "prefs.sqlite3.corrupt-X" has its log at
        // "prefs.sqlite3-wal.corrupt-X".
        wal.insert(wal.find(".corrupt-"), "-wal");
        EXPECT_EQ(readBytes(wal), "more garbage");
    }

    // Nothing is salvaged from the bad file, not even the key that one kind writes with a wrong
    // type.
    EXPECT_FALSE(store->hasKey("Mission1"));
    store->setInt("Mission1", 2);
    store.reset();
    EXPECT_EQ(open()->getInt("Mission1"), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadStoreFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, TwoBadFilesInOneSecondAreBothKept) {
    writeBytes(file(), "first bad file");
    open().reset();
    // The fresh store's files go first, so that the second bad file is not found beside a log that
    // belongs to another database.
    fs::remove(file());
    fs::remove(file().string() + "-wal");
    fs::remove(file().string() + "-shm");
    writeBytes(file(), "second bad file");
    open().reset();
    const auto aside = movedAside(m_dir.path());
    ASSERT_EQ(aside.size(), 2u);
    // Different contents show that the second move did not replace the first file, although the
    // two opens ran moments apart.
    EXPECT_NE(readBytes(aside[0]), readBytes(aside[1]));
}

TEST_F(SqliteStoreTest, DataFolderThatCannotBeCreatedGivesAStoreInMemory) {
    // A plain file stands where a parent folder is needed, so the folder cannot be created even by
    // root.
    writeBytes(m_dir.path() / "blocker", "a file where the folder should be");
    auto store = PreferenceStore::openFile(m_dir.path() / "blocker" / "driftwood");
    ASSERT_NE(store, nullptr);
    store->setInt("Graphic", 2);
    store->commitFrame();
    EXPECT_EQ(store->getInt("Graphic"), 2);
    EXPECT_EQ(m_log.count(log::Level::Error), 1) << m_log.errors();
}

// Lowers the largest file size this process may write, which makes every write of SQLite fail
// the way a full disk does, and restores it when it goes out of scope.
class DiskFull {
public:
    DiskFull() {
        // Passing the limit raises SIGXFSZ, which ends the process by default. When it is ignored,
        // the write fails with an error that SQLite can report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit tiny = m_old;
        // Only the soft limit is lowered: a process without privileges may raise it again up to
        // the hard limit, but could not raise the hard one. The limit applies to the whole
        // process, background threads included.
        tiny.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~DiskFull() {
        // The limit is lifted before the signal's old handling returns, so no write in between can
        // end the process.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(SqliteStoreTest, FailedWriteIsKeptInMemoryAndRetriedAtTheNextFrameEnd) {
    auto store = open();
    store->setInt("Mission1", 1);
    store->commitFrame();
    {
        DiskFull full;
        test::LogCapture log;
        store->setInt("Mission1", 2);
        store->setString("DataInventory1", "{\"Items\":[]}");
        store->commitFrame();
        EXPECT_TRUE(store->hasUnsavedChanges());
        EXPECT_NE(store->savingProblem(), ""); // the file size limit looks like an I/O error, not a full disk
        EXPECT_EQ(store->getInt("Mission1"), 2);
        // One retry with nothing new, then another after Mission1 has changed again. Both keys
        // were named in the first error line, so the count stays at 1.
        store->commitFrame();
        store->setInt("Mission1", 3);
        store->commitFrame();
        EXPECT_EQ(log.count(log::Level::Error), 1) << "one line per key, not one per retry:\n" << log.errors();
        EXPECT_NE(log.errors().find("\"Mission1\""), std::string::npos) << log.errors();
        EXPECT_NE(log.errors().find("\"DataInventory1\""), std::string::npos) << log.errors();
    }
    // The failed commits left nothing behind: a transaction is written whole or not at all.
    EXPECT_EQ(rowsFor(file(), "DataInventory1"), 0);
    // Nothing has been set since the failure, so this frame end must write the changes kept from
    // before.
    store->commitFrame();
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(store->savingProblem(), "");
    store.reset();
    auto reopened = open();
    // The value from the last set, not the 2 that failed first.
    EXPECT_EQ(reopened->getInt("Mission1"), 3);
    EXPECT_EQ(reopened->getString("DataInventory1"), "{\"Items\":[]}");
}

TEST_F(SqliteStoreTest, ItsLinesGoThroughTheGameLogAtItsLevel) {
    writeBytes(file(), "not a store");
    {
        test::LogCapture log;
        ::testing::internal::CaptureStdout();
        open().reset();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(log.count(log::Level::Error), 1) << log.all();
    }
    const log::Level before = log::level();
    // The level belongs to the whole process, so it is saved above and put back at the end of the
    // test.
    log::setLevel(log::Level::Off);
    // Overwrites the fresh store that the first open left. That store was closed, so it has no log
    // or index to be moved as well, and the count at the end is two.
    writeBytes(file(), "not a store either");
    {
        test::LogCapture log;
        ::testing::internal::CaptureStdout();
        open().reset();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(log.all(), "");
    }
    log::setLevel(before);
    EXPECT_EQ(movedAside(m_dir.path()).size(), 2u);
}

// Keeps the file from being written while it lives; destroying it lifts the condition.
using Condition = std::function<std::shared_ptr<void>(const fs::path& file)>;

// Holds the file the way another program in locking mode EXCLUSIVE does.
std::shared_ptr<void> lockedByAnotherProgram(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr);
    return std::shared_ptr<void>(db, [](void* held) { sqlite3_close(static_cast<sqlite3*>(held)); });
}

// The path is not needed because the limit hits the whole process. The shared_ptr still remembers
// how to destroy a DiskFull after its type has become void.
std::shared_ptr<void> diskFull(const fs::path&) {
    return std::make_shared<DiskFull>();
}

// The store as a crash leaves it: its last commits only in the log, and no -shm index.
void leaveAsAfterACrash(const fs::path& file, const fs::path& scratch) {
    const fs::path live = scratch / "live.sqlite3";
    auto store = SqlitePreferenceStore::open(live, testOptions());
    // Starts from an empty store, so the two keys set next are its whole content.
    for (const std::string& key : store->keys()) store->deleteKey(key);
    store->setInt("Mission1", 7);
    store->setString("DataInventory1", "{\"Items\":[]}");
    store->commitFrame();
    // Copied while the store is still open, since closing it would checkpoint the log into the
    // main file and delete it. With an hour between checkpoints the values are in the log alone,
    // and the -shm is left out on purpose.
    fs::copy_file(live, file, fs::copy_options::overwrite_existing);
    fs::copy_file(live.string() + "-wal", file.string() + "-wal", fs::copy_options::overwrite_existing);
}

struct UnwritableCase {
    const char* name;
    // Chooses how the file is prepared: true leaves the values in a log that has yet to be
    // recovered, false a store that was closed properly.
    bool afterCrash;
    Condition condition;
    // Text that must appear both in savingProblem and in the logged error.
    const char* problem;
};

const UnwritableCase kUnwritable[] = {
    {"DiskFull", false, diskFull, "the disk is full"},
    {"DiskFullAfterACrash", true, diskFull, "the disk is full"},
    {"LockedByAnotherProgram", false, lockedByAnotherProgram, "another program has it locked"},
};

void PrintTo(const UnwritableCase& unwritable, std::ostream* out) {
    *out << unwritable.name;
}

class UnwritableStore : public SqliteStoreTest, public ::testing::WithParamInterface<UnwritableCase> {};

// A valid store that cannot be written just now is no bad file: it stays as it is, the game plays
// on with its values in memory, and the changes land once the file can be written again.
TEST_P(UnwritableStore, IsLeftInPlaceAndWrittenOnceItCanBe) {
    const UnwritableCase& unwritable = GetParam();
    if (unwritable.afterCrash) {
        leaveAsAfterACrash(file(), m_scratch.path());
    } else {
        auto store = open();
        // The block's end closes the store, which saves these values before the condition makes
        // writing impossible.
        store->setInt("Mission1", 7);
        store->setString("DataInventory1", "{\"Items\":[]}");
    }
    const std::string mainBefore = readBytes(file());
    const std::string logBefore = readBytes(file().string() + "-wal");

    // Must be in force before the store opens, as the test is about a session that starts without
    // being able to write.
    std::shared_ptr<void> condition = unwritable.condition(file());
    test::LogCapture log;
    auto store = open();
    EXPECT_FALSE(store->isWritingToFile());
    EXPECT_NE(store->savingProblem().find(unwritable.problem), std::string::npos) << store->savingProblem();
    EXPECT_EQ(log.count(log::Level::Error), 1) << log.errors();
    EXPECT_NE(log.errors().find(unwritable.problem), std::string::npos) << log.errors();
    EXPECT_EQ(log.errors().find("not a valid preference store"), std::string::npos) << log.errors();
    EXPECT_EQ(movedAside(m_dir.path()).size(), 0u);
    EXPECT_EQ(store->getInt("Mission1"), 7) << "the values are read even though the file cannot be written";
    EXPECT_EQ(store->getString("DataInventory1"), "{\"Items\":[]}");

    store->setInt("Mission1", 8);
    // Two frame ends mean two attempts, since testOptions sets no delay between retries. Neither
    // may touch the main file or its log, nor add an error line.
    store->commitFrame();
    store->commitFrame();
    EXPECT_EQ(readBytes(file()), mainBefore);
    EXPECT_EQ(readBytes(file().string() + "-wal"), logBefore);
    EXPECT_EQ(log.count(log::Level::Error), 1) << "a retry that fails the same way says nothing new:\n" << log.errors();

    condition.reset();
    // No set comes before this, so the 8 that is read back at the end is the one kept in memory
    // while the file was blocked.
    store->commitFrame();
    EXPECT_TRUE(store->isWritingToFile());
    EXPECT_EQ(store->savingProblem(), "");
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("Mission1"), 8);
    EXPECT_EQ(reopened->getString("DataInventory1"), "{\"Items\":[]}");
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnwritableStore, ::testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

// A session that could not read the file started from nothing; its progress must not be mixed
// into the save it never saw.
TEST_F(SqliteStoreTest, ASaveTheSessionNeverReadIsNotWrittenOver) {
    // The log matters here: with its lock held, the store cannot read the log and so starts
    // without values. In the LockedByAnotherProgram case there is no such log and the values are
    // read.
    leaveAsAfterACrash(file(), m_scratch.path());
    sqlite3* locker = nullptr;
    sqlite3_open(file().c_str(), &locker);
    sqlite3_exec(locker, "PRAGMA locking_mode = EXCLUSIVE; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr);
    test::LogCapture log;
    auto store = open();
    EXPECT_FALSE(store->hasKey("Mission1")) << "a locked file with a log cannot be read";
    store->setInt("Mission1", 1);
    store->commitFrame();
    sqlite3_close(locker);
    // The file could be written now, but this session's 1 never took the stored 7 into account.
    // The store therefore goes on refusing and keeps reporting a problem.
    store->commitFrame();
    EXPECT_FALSE(store->isWritingToFile());
    EXPECT_NE(store->savingProblem(), "");
    EXPECT_EQ(log.count(log::Level::Error), 2) << log.errors();
    store.reset();
    // The new session reads the save as it was before the locked one.
    EXPECT_EQ(open()->getInt("Mission1"), 7);
}

// Runs check as an unprivileged user when the tests run as root (who may write anything), so
// that file modes mean what they mean for a player. Returns what check reported as wrong.
std::string asPlayer(const fs::path& dir, const std::function<std::string()>& check) {
    // File modes already bind an ordinary user, so the check runs in this process and needs no
    // child.
    if (::geteuid() != 0) return check();
    constexpr uid_t kNobody = 65534;
    if (::chown(dir.c_str(), kNobody, kNobody) != 0) return "cannot hand the folder over";
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "pipe failed";
    // Privileges given up with setuid cannot be taken back, so this happens in a child and the
    // test process stays root for the tests that follow.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        // Sent as the result if either call below fails, so that a check that never ran is not
        // taken for a success.
        std::string failures = "cannot drop privileges";
        // The group goes first, because after setuid the process may no longer change it.
        if (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0) failures = check();
        // The text goes through the pipe because the child's memory is lost to the parent. The
        // child then leaves with _exit, which skips exit handlers and destructors that would act
        // on things the parent still uses, such as its temporary folders.
        const ssize_t written = ::write(pipeFds[1], failures.data(), failures.size());
        ::_exit(written == static_cast<ssize_t>(failures.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    std::string failures;
    char buffer[512];
    // Reads until the child's end of the pipe closes, which works because the parent has closed
    // its own copy of the write end. Reading comes before waitpid, as a child with more text than
    // the pipe holds would otherwise block and never exit.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) failures.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that crashed may have sent nothing, and an empty text means success, so its exit
    // status has to be checked too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failures += "\nthe check did not finish";
    return failures;
}

struct PermissionCase {
    const char* name;
    const char* target; // "folder" or "file"
    mode_t mode;
    const char* problem;
    // Whether the session could load the old values. If not, Mission1 reads as 0 and the test does
    // not expect the store to write later.
    bool valuesRead;
};

// With the folder at 0555 the file itself stays writable, but SQLite cannot create the -wal and
// -shm files beside it.
const PermissionCase kPermissions[] = {
    {"ReadOnlyFolder", "folder", 0555, "its folder is read-only", true},
    {"ReadOnlyFile", "file", 0444, "the file is read-only", true},
    {"UnreadableFile", "file", 0000, "the file may not be read", false},
};

void PrintTo(const PermissionCase& permission, std::ostream* out) {
    *out << permission.name;
}

class StoreWithoutPermission : public SqliteStoreTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(StoreWithoutPermission, SaysWhatIsWrongAndKeepsTheFile) {
    const PermissionCase& permission = GetParam();
    const fs::path dir = m_dir.path();
    const std::string failures = asPlayer(dir, [&] {
        std::string wrong;
        // Collects text instead of using GoogleTest's macros, because the check may run in a child
        // process whose recorded failures the parent would not see.
        auto expect = [&](bool ok, const std::string& what) {
            if (!ok) wrong += what + "\n";
        };
        // The temporary store is destroyed at the end of this statement, which saves the value and
        // closes the file before the mode changes.
        SqlitePreferenceStore::open(dir / "prefs.sqlite3", testOptions())->setInt("Mission1", 7);
        const fs::path target = std::string(permission.target) == "folder" ? dir : dir / "prefs.sqlite3";
        // Read before chmod, since in the UnreadableFile case the bytes could not be read
        // afterwards.
        const std::string before = readBytes(dir / "prefs.sqlite3");
        ::chmod(target.c_str(), permission.mode);

        test::LogCapture log;
        auto store = SqlitePreferenceStore::open(dir / "prefs.sqlite3", testOptions());
        expect(!store->isWritingToFile(), "the store claims to write");
        expect(store->savingProblem().find(permission.problem) != std::string::npos, "problem: " + store->savingProblem());
        expect(log.count(log::Level::Error) == 1, "error lines:\n" + log.errors());
        expect(log.errors().find(permission.problem) != std::string::npos, "error line: " + log.errors());
        // "not an error" is SQLite's message for SQLITE_OK. In the log it would mean that the text
        // was fetched when the real error was already gone.
        for (const char* wrongText : {"not a valid preference store", "not an error"}) {
            expect(log.errors().find(wrongText) == std::string::npos, "error line: " + log.errors());
        }
        expect(store->getInt("Mission1") == (permission.valuesRead ? 7 : 0), "Mission1 reads " + std::to_string(store->getInt("Mission1")));
        store->setInt("Mission1", 8);
        store->commitFrame();

        ::chmod(target.c_str(), std::string(permission.target) == "folder" ? 0755 : 0644);
        // The mode is back to normal, so the file can be read, and no frame has ended since. Any
        // difference would come from the time when writing was forbidden.
        expect(readBytes(dir / "prefs.sqlite3") == before, "the file changed while it could not be written");
        expect(movedAside(dir).empty(), "something was moved aside");
        // The first frame end with the permission back; the 8 is still pending from the failed
        // commit.
        store->commitFrame();
        if (permission.valuesRead) {
            expect(store->isWritingToFile(), "the store does not write once it may: " + store->savingProblem());
            store.reset();
            expect(SqlitePreferenceStore::open(dir / "prefs.sqlite3", testOptions())->getInt("Mission1") == 8,
                   "the change did not land:\n" + log.all());
        }
        return wrong;
    });
    EXPECT_EQ(failures, "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreWithoutPermission, ::testing::ValuesIn(kPermissions),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the background connection, SQLite would checkpoint only when the log reaches 1,000
// pages: a power cut could take any amount of play. The store checkpoints at a frame end instead.
TEST_F(SqliteStoreTest, WithoutTheCheckpointerAFrameEndCheckpointsEveryInterval) {
    SqlitePreferenceStore::Options options = testOptions(20ms);
    options.backgroundCheckpoints = false;
    test::LogCapture log;
    auto store = SqlitePreferenceStore::open(file(), options);
    EXPECT_NE(log.all().find("checkpoints of"), std::string::npos) << log.all();
    store->setInt("Mission1", 4);
    store->commitFrame();
    EXPECT_NE(rowsInMainFileFor(file(), "Mission1", m_scratch.path()), 1);
    // Longer than the 20 ms interval, so a checkpoint is due at the next frame end.
    std::this_thread::sleep_for(30ms);
    store->setInt("Health1", 50);
    store->commitFrame();
    // One checkpoint brings over the earlier frame's Mission1 and also Health1 from the frame just
    // ended, so the commit has to come before the checkpoint.
    EXPECT_EQ(rowsInMainFileFor(file(), "Mission1", m_scratch.path()), 1);
    EXPECT_EQ(rowsInMainFileFor(file(), "Health1", m_scratch.path()), 1);
}

// The lock another connection holds (in play, the checkpointer's, for one sync) must never stall
// the frame: the commit gives up, says nothing, and its changes go with the next frame end.
TEST_F(SqliteStoreTest, ACommitThatMeetsTheLockLandsAtTheNextFrameEnd) {
    auto store = open();
    store->setInt("Mission1", 1);
    store->commitFrame();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // Takes the write lock at once without changing anything, so commits meet a busy database
    // while reads still work.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    test::LogCapture log;
    store->setInt("Mission1", 2);
    store->setString("DataInventory1", "{\"Items\":[]}");
    store->commitFrame();
    // A busy lock counts as a delay and not as a failure: the changes are still unsaved, yet
    // savingProblem stays empty and no error is logged.
    EXPECT_EQ(store->deferredCommits(), 1u);
    EXPECT_TRUE(store->hasUnsavedChanges());
    EXPECT_EQ(store->savingProblem(), "");
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store->setInt("Health1", 40);
    // Writes the changes of both frames: Mission1 and DataInventory1 from the one that gave up,
    // and Health1 from this one.
    store->commitFrame();
    EXPECT_FALSE(store->hasUnsavedChanges());
    EXPECT_EQ(log.count(log::Level::Error), 0) << log.errors();
    EXPECT_EQ(rowsFor(file(), "DataInventory1"), 1);
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("Mission1"), 2);
    EXPECT_EQ(reopened->getInt("Health1"), 40);
}

} // namespace
} // namespace dw
