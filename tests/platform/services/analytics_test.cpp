/*
 * Checks two analytics backends, one that keeps events in memory and one that appends them to a
 * log file as JSON. The in-memory tests send events and query them by name, order and parameter.
 * The file tests write inside a temporary folder, close the backend and parse the log again, so
 * they check what really reached the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/engine/log.h"
#include "platform/services/file_analytics.h"
#include "platform/services/recording_analytics.h"

namespace {

// Parsing throws on a line that isn't complete JSON, so a record broken over two lines fails the
// test. A file that can't be opened gives an empty list.
std::vector<nlohmann::json> readLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Owns a path named after the process id and the running test, so tests and parallel processes
// don't share files. It has to be created inside a test body, because there is no current test
// info outside one.
class TempFolder {
public:
    TempFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("dw_analytics_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clears leftovers but doesn't create the folder; a test that needs it to exist has to
        // make it.
        std::filesystem::remove_all(m_path);
    }
    ~TempFolder() { std::filesystem::remove_all(m_path); }
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

TEST(RecordingAnalytics, KeepsEventsWithTheirParametersInOrder) {
    dw::RecordingAnalytics analytics;
    EXPECT_TRUE(analytics.send("GameStarted"));
    // The LL suffix matters: integers are stored as long long, and std::get below throws if asked
    // for another type.
    EXPECT_TRUE(analytics.send("2Level5", {{"slot", 2LL}, {"mission", 5LL}}));
    EXPECT_TRUE(analytics.send("GameStarted", {{"note", std::string("again")}, {"ratio", 0.5}}));
    EXPECT_EQ(analytics.names(), (std::vector<std::string>{"GameStarted", "2Level5", "GameStarted"}));
    EXPECT_EQ(analytics.count("GameStarted"), 2);
    EXPECT_EQ(analytics.count("PrivacyAccept"), 0);
    // The latest event of that name is returned. Only the second GameStarted carries "ratio", so
    // finding it shows which of the two came back.
    const dw::AnalyticsEvent* last = analytics.last("GameStarted");
    ASSERT_NE(last, nullptr);
    ASSERT_NE(last->parameter("ratio"), nullptr);
    EXPECT_DOUBLE_EQ(std::get<double>(*last->parameter("ratio")), 0.5);
    EXPECT_EQ(last->parameter("slot"), nullptr);
    EXPECT_EQ(std::get<long long>(*analytics.last("2Level5")->parameter("mission")), 5);
}

TEST(RecordingAnalytics, RefusesEventsThatCouldNotBeToldApart) {
    dw::RecordingAnalytics analytics;
    dw::log::ScopedCapture capture;
    // An empty event name and an empty parameter name are both refused: each returns false, stores
    // nothing and logs one error.
    EXPECT_FALSE(analytics.send(""));
    EXPECT_FALSE(analytics.send("PrivacyAccept", {{"", 1LL}}));
    EXPECT_TRUE(analytics.events().empty());
    EXPECT_EQ(capture.linesAt(dw::log::Level::Error).size(), 2u);
}

TEST(FileAnalytics, WritesOneJsonLinePerEventAndAppendsAcrossRuns) {
    TempFolder folder;
    {
        dw::FileAnalytics analytics(folder.path() / "data");
        EXPECT_TRUE(analytics.writable());
        analytics.send("GameStarted");
        analytics.send("1Level12", {{"slot", 1LL}, {"name", std::string("quote \" and \n newline")}});
    }
    {
        // A second backend on the same folder stands for the next run. It must append, giving 2 +
        // 1 = 3 lines, while its own numbering starts at 1 again.
        dw::FileAnalytics analytics(folder.path() / "data");
        analytics.send("PrivacyAccept");
    }
    const auto lines = readLines(folder.path() / "data" / "analytics.log");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "GameStarted");
    EXPECT_EQ(lines[0]["number"], 1);
    EXPECT_FALSE(lines[0].contains("parameters"));
    EXPECT_EQ(lines[1]["parameters"]["slot"], 1);
    EXPECT_EQ(lines[1]["parameters"]["name"], "quote \" and \n newline");
    EXPECT_EQ(lines[2]["event"], "PrivacyAccept");
    EXPECT_EQ(lines[2]["number"], 1) << "numbers count the events of one run";
    EXPECT_EQ(lines[2]["time"].get<std::string>().size(), 20u);  // 2026-12-23T00:40:12Z
}

TEST(FileAnalytics, AFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    TempFolder folder;
    std::filesystem::create_directories(folder.path());
    // The temporary stream closes at the end of this statement, so the file is in place before the
    // backend tries to use its path as a folder.
    std::ofstream(folder.path() / "blocker") << "a file where the data folder should be";
    dw::log::ScopedCapture capture;
    dw::FileAnalytics analytics(folder.path() / "blocker");
    EXPECT_FALSE(analytics.writable());
    EXPECT_TRUE(analytics.send("GameStarted"));  // accepted, then dropped by the backend
    analytics.send("PrivacyAccept");
    EXPECT_EQ(capture.linesAt(dw::log::Level::Error).size(), 1u) << "reported once, not per event";
}

} // namespace
