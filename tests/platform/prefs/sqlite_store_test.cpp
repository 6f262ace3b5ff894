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

namespace dw {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on the file through a connection of its own; fails the test if SQLite refuses.
void rawExecute(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// The row count for key as another connection sees it, or -1 if the file cannot be read.
int rowsFor(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    int rows = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) rows = sqlite3_column_int(select, 0);
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

// What survives in the main file alone, as if the log had been lost: copies just that file.
int rowsInMainFileFor(const fs::path& file, const std::string& key, const fs::path& scratch) {
    const fs::path copy = scratch / "main-only.sqlite3";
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
    std::sort(found.begin(), found.end());
    return found;
}

class SqliteStoreTest : public ::testing::Test {
protected:
    fs::path file() const { return m_dir.path() / "prefs.sqlite3"; }
    std::unique_ptr<SqlitePreferenceStore> open(std::chrono::milliseconds interval = std::chrono::hours(1)) {
        return SqlitePreferenceStore::open(file(), {interval});
    }

    test::TempDir m_dir;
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
    store.reset();
    EXPECT_EQ(open()->getInt("Mission1"), 8);
}

// With the periodic checkpoint out of the way, only flush can put the data in the main file.
TEST_F(SqliteStoreTest, FlushPutsEverythingCommittedIntoTheMainFile) {
    auto store = open();
    store->setInt("committedEarlier", 1);
    store->commitFrame();
    EXPECT_NE(rowsInMainFileFor(file(), "committedEarlier", m_scratch.path()), 1);
    store->flush();
    EXPECT_EQ(rowsInMainFileFor(file(), "committedEarlier", m_scratch.path()), 1);

    store->setString("DataInventory1", "{\"Items\":[]}");
    store->flush();
    EXPECT_EQ(rowsInMainFileFor(file(), "DataInventory1", m_scratch.path()), 1);
    EXPECT_EQ(m_log.count(spdlog::level::err), 0) << m_log.errors();
}

TEST_F(SqliteStoreTest, BackgroundCheckpointCopiesCommitsWithoutAFlush) {
    auto store = open(std::chrono::milliseconds(20));
    store->setInt("Mission1", 5);
    store->commitFrame();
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
        std::this_thread::sleep_for(std::chrono::milliseconds(3)); // the rest of the frame
    }
    // Each commit adds at least one 4 KB page to a log that never starts over.
    const std::uintmax_t neverRestarted = kFrames * 4096u;
    EXPECT_LT(fs::file_size(file().string() + "-wal"), neverRestarted / 2);
    EXPECT_GE(store->checkpointStats().logRestarts, 1u) << store->checkpointStats().checkpoints << " checkpoints, " << store->checkpointStats().failures << " failures";
}

struct BadFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

const BadFile kBadFiles[] = {
    {"GarbageBytes", [](const fs::path& f) { writeBytes(f, std::string(5000, '\x5a') + "not a database"); }},
    {"GarbageWithLogAndIndex",
     [](const fs::path& f) {
         writeBytes(f, "garbage");
         writeBytes(f.string() + "-wal", "more garbage");
         writeBytes(f.string() + "-shm", "and more");
     }},
    {"AnotherProgramsDatabase", [](const fs::path& f) { rawExecute(f, "CREATE TABLE scores(name TEXT, points INTEGER)"); }},
    {"OtherSchemaVersion",
     [](const fs::path& f) {
         SqlitePreferenceStore::open(f, {std::chrono::hours(1)}).reset();
         rawExecute(f, "PRAGMA user_version = 7");
     }},
    {"RowOfTheWrongType",
     [](const fs::path& f) {
         SqlitePreferenceStore::open(f, {std::chrono::hours(1)}).reset();
         rawExecute(f, "INSERT INTO prefs VALUES ('Mission1', 0, 'seven')");
     }},
    {"TruncatedStore",
     [](const fs::path& f) {
         auto store = SqlitePreferenceStore::open(f, {std::chrono::hours(1)});
         for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), std::string(100, 'v'));
         store.reset();
         fs::resize_file(f, fs::file_size(f) / 2);
     }},
};

void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.name;
}

class BadStoreFile : public SqliteStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadStoreFile, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().make(file());
    const std::string original = readBytes(file());
    const bool hadLog = fs::exists(file().string() + "-wal");

    test::LogCapture log;
    auto store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(log.count(spdlog::level::err), 1) << log.errors();
    EXPECT_NE(log.errors().find("not a valid preference store"), std::string::npos) << log.errors();

    const auto aside = movedAside(m_dir.path());
    ASSERT_EQ(aside.size(), hadLog ? 3u : 1u);
    const fs::path& main = aside.back(); // "prefs.sqlite3-shm..." and "-wal..." sort first
    EXPECT_EQ(readBytes(main), original) << "the bad file must be kept as it was";
    EXPECT_NE(log.errors().find(main.filename().string()), std::string::npos);
    if (hadLog) {
        std::string wal = main.string();
        wal.insert(wal.find(".corrupt-"), "-wal");
        EXPECT_EQ(readBytes(wal), "more garbage");
    }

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
    fs::remove(file());
    fs::remove(file().string() + "-wal");
    fs::remove(file().string() + "-shm");
    writeBytes(file(), "second bad file");
    open().reset();
    const auto aside = movedAside(m_dir.path());
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_NE(readBytes(aside[0]), readBytes(aside[1]));
}

TEST_F(SqliteStoreTest, DataFolderThatCannotBeCreatedGivesAStoreInMemory) {
    writeBytes(m_dir.path() / "blocker", "a file where the folder should be");
    auto store = PreferenceStore::openFile(m_dir.path() / "blocker" / "driftwood");
    ASSERT_NE(store, nullptr);
    store->setInt("Graphic", 2);
    store->commitFrame();
    EXPECT_EQ(store->getInt("Graphic"), 2);
    EXPECT_EQ(m_log.count(spdlog::level::err), 1) << m_log.errors();
}

// Lowers the largest file size this process may write, which makes every write of SQLite fail
// the way a full disk does, and restores it when it goes out of scope.
class DiskFull {
public:
    DiskFull() {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit tiny = m_old;
        tiny.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~DiskFull() {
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
        EXPECT_EQ(store->getInt("Mission1"), 2);
        store->commitFrame();
        store->setInt("Mission1", 3);
        store->commitFrame();
        EXPECT_EQ(log.count(spdlog::level::err), 1) << "one line per key, not one per retry:\n" << log.errors();
        EXPECT_NE(log.errors().find("\"Mission1\""), std::string::npos) << log.errors();
        EXPECT_NE(log.errors().find("\"DataInventory1\""), std::string::npos) << log.errors();
    }
    EXPECT_EQ(rowsFor(file(), "DataInventory1"), 0);
    store->commitFrame();
    EXPECT_FALSE(store->hasUnsavedChanges());
    store.reset();
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("Mission1"), 3);
    EXPECT_EQ(reopened->getString("DataInventory1"), "{\"Items\":[]}");
}

} // namespace
} // namespace dw
