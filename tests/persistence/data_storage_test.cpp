/*
 * Exercises saving one record to data.json and reading it back, through real files in a temporary
 * folder. The fixture sets that folder before each test and unsets it afterwards, because the
 * folder and the registered instance are set on the class rather than on an object. Save and Get
 * report failure by their return value and one logged error, so the failure tests capture the log
 * and check both. Other tests cover how the instance is found, remade and replaced in a world.
 */
#include "persistence/data_storage.h"

#include "persistence/class_values.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Progress {
    std::string title;
    std::vector<std::int32_t> scores;
    friend bool operator==(const Progress&, const Progress&) = default;
};
// The member names and their order here are what the saved text shows, so reordering them changes
// the JSON expected below.
DW_RECORD(Progress, title, scores)

class DataStorageTest : public ::testing::Test {
protected:
    // The process ID and test name keep tests that run at the same time out of each other's
    // folder. It is removed before it is created because an earlier run that stopped midway may
    // have left files under the same name.
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() /
                   ("dw-data-storage-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        DataStorage::setPersistentDataFolder(m_folder);
        persistence::resetClassValues();
    }
    void TearDown() override {
        persistence::resetClassValues();
        // An empty path means no folder is set, so nothing can be written to the folder once it is
        // removed on the next line.
        DataStorage::setPersistentDataFolder({});
        fs::remove_all(m_folder);
    }

    // Reads in binary so the comparison is byte for byte. A file that cannot be opened also gives
    // empty text, so an empty result alone does not prove that the file exists.
    std::string fileText() const {
        std::ifstream in(m_folder / "data.json", std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    dw::World m_world;
    fs::path m_folder;
};

TEST_F(DataStorageTest, PathIsFolderSlashFileName) {
    DataStorage& storage = DataStorage::Instance(m_world);
    EXPECT_EQ(storage.gameDataFileName, "data.json");
    EXPECT_EQ(storage.path(), m_folder.string() + "/data.json");
}

TEST_F(DataStorageTest, InstanceCreatesOneSceneObjectAndKeepsIt) {
    DataStorage& first = DataStorage::Instance(m_world);
    EXPECT_EQ(&DataStorage::Instance(m_world), &first);
    dw::SceneObject* holder = m_world.find("DataStorage");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getComponent<DataStorage>(), &first);
}

TEST_F(DataStorageTest, InstanceIsRemadeAfterItsObjectIsDestroyed) {
    DataStorage::Instance(m_world);
    // The instance goes with its scene object, so the next call has to make a new one rather than
    // hand back the old address. The old and new addresses are not compared, since memory can be
    // reused.
    m_world.destroyImmediate(*m_world.find("DataStorage"));
    EXPECT_EQ(m_world.find("DataStorage"), nullptr);
    DataStorage& again = DataStorage::Instance(m_world);
    EXPECT_EQ(m_world.find("DataStorage")->getComponent<DataStorage>(), &again);
}

TEST_F(DataStorageTest, AssigningTheInstanceReplacesTheRegisteredOne) {
    DataStorage& own = m_world.createObject("Keeper").addComponent<DataStorage>();
    // Registering before the first Instance call means no object named "DataStorage" is ever made
    // in this world.
    DataStorage::setInstance(&own);
    EXPECT_EQ(&DataStorage::Instance(m_world), &own);
    EXPECT_EQ(m_world.find("DataStorage"), nullptr);
}

TEST_F(DataStorageTest, SaveThenGetGivesEqualValues) {
    DataStorage& storage = DataStorage::Instance(m_world);
    // The quotes inside the title need escaping, and the scores include zero, a negative number
    // and the largest 32-bit value.
    const Progress saved{"Island \"one\"", {3, 0, -12, 2147483647}};
    ASSERT_TRUE(storage.Save(saved));
    EXPECT_EQ(fileText(), R"({"title":"Island \"one\"","scores":[3,0,-12,2147483647]})");
    EXPECT_EQ(storage.Get<Progress>(), saved);
}

TEST_F(DataStorageTest, SecondSaveLeavesOnlyTheSecondObject) {
    DataStorage& storage = DataStorage::Instance(m_world);
    // The first text is longer on purpose: if the second save wrote over it without shortening the
    // file, the old tail would remain after the new object.
    ASSERT_TRUE(storage.Save(Progress{"a much longer first title", {1, 2, 3, 4, 5, 6}}));
    ASSERT_TRUE(storage.Save(Progress{"b", {}}));
    EXPECT_EQ(fileText(), R"({"title":"b","scores":[]})");
    EXPECT_FALSE(fs::exists(m_folder / "data.json.tmp"));
}

TEST_F(DataStorageTest, FirstGetCreatesAnEmptyFileAndGivesNoObject) {
    DataStorage& storage = DataStorage::Instance(m_world);
    EXPECT_EQ(storage.Get<Progress>(), std::nullopt);
    EXPECT_TRUE(fs::is_regular_file(m_folder / "data.json"));
    EXPECT_EQ(fs::file_size(m_folder / "data.json"), 0u);
}

TEST_F(DataStorageTest, UnreadableContentIsLoggedAndGivesNoObject) {
    DataStorage& storage = DataStorage::Instance(m_world);
    // Well-formed JSON with the wrong type for title. The unnamed stream closes at the end of this
    // statement, so the text is on disk before Get reads it.
    std::ofstream(m_folder / "data.json") << R"({"title":7})";
    dw::log::ScopedCapture capture;
    EXPECT_EQ(storage.Get<Progress>(), std::nullopt);
    const auto errors = capture.linesAt(dw::log::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(storage.path()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("title: expected a string"), std::string::npos) << errors[0];
}

TEST_F(DataStorageTest, FileErrorsAreLoggedWithThePathAndTheGameGoesOn) {
    DataStorage& storage = DataStorage::Instance(m_world);
    // A directory under the file's name makes both the write and the read fail, which is why two
    // errors are expected, one for each call.
    fs::create_directory(m_folder / "data.json"); // in the way of the file
    dw::log::ScopedCapture capture;
    EXPECT_FALSE(storage.Save(Progress{"x", {}}));
    EXPECT_EQ(storage.Get<Progress>(), std::nullopt);
    const auto errors = capture.linesAt(dw::log::Level::Error);
    ASSERT_EQ(errors.size(), 2u);
    for (const auto& line : errors) {
        EXPECT_NE(line.find(storage.path()), std::string::npos) << line;
    }
}

TEST_F(DataStorageTest, FailedWriteKeepsThePreviousFileWhole) {
    DataStorage& storage = DataStorage::Instance(m_world);
    ASSERT_TRUE(storage.Save(Progress{"kept", {1}}));
    // New text goes to the temporary name first, so blocking that name makes the save fail before
    // data.json is touched, and Get still returns the first record.
    fs::create_directory(m_folder / "data.json.tmp"); // the temporary file cannot be made
    dw::log::ScopedCapture capture;
    EXPECT_FALSE(storage.Save(Progress{"lost", {2}}));
    EXPECT_EQ(storage.Get<Progress>(), (Progress{"kept", {1}}));
    EXPECT_EQ(capture.linesAt(dw::log::Level::Error).size(), 1u);
}

TEST_F(DataStorageTest, NoFolderSetMeansNothingIsWritten) {
    // Undoes the folder set by the fixture before the instance is first asked for. Save and Get
    // then log one error each.
    DataStorage::setPersistentDataFolder({});
    DataStorage& storage = DataStorage::Instance(m_world);
    dw::log::ScopedCapture capture;
    EXPECT_FALSE(storage.Save(Progress{"x", {}}));
    EXPECT_EQ(storage.Get<Progress>(), std::nullopt);
    EXPECT_EQ(capture.linesAt(dw::log::Level::Error).size(), 2u);
}

} // namespace
