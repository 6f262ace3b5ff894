/*
 * Checks the logger in dw::log: its level filter, its on/off switch, captures, the text on stderr
 * and the log file. Switch, level and open file are shared by the whole process, so the fixture
 * puts the first two back after each test and the file test closes its file itself. Many tests
 * open a ScopedCapture, write some lines and compare what it collected; unless told to echo, a
 * capture also keeps those lines off stderr. Some tests check the source path and line of the
 * calls made here, so moving such calls can break them.
 */
#include "platform/engine/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using dw::log::Level;
using dw::log::ScopedCapture;

// Every test leaves the switch and the level as the program starts with them.
class LogTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT leaves a test early, so a failed test does not pass its level or
    // switch on to the next one.
    void TearDown() override {
        dw::log::setEnabled(true);
        dw::log::setLevel(Level::Info);
    }
};

// Writes in rising order with one letter per level, so the letters that arrive show exactly where
// the filter cut.
void writeOneOfEach() {
    dw::log::debug("d");
    dw::log::info("i");
    dw::log::warn("w");
    dw::log::error("e");
}

// Drops level and place but keeps the order of arrival.
std::vector<std::string> textsOf(const ScopedCapture& capture) {
    std::vector<std::string> texts;
    for (const auto& line : capture.lines()) texts.push_back(line.text);
    return texts;
}

TEST_F(LogTest, LevelNamesParseExactly) {
    struct Case {
        const char* text;
        // Empty means the text must be refused. Names match whole and with case, so "INFO", "err"
        // and " info" all fail.
        std::optional<Level> level;
    };
    const Case cases[] = {
        {"debug", Level::Debug}, {"info", Level::Info},   {"warn", Level::Warn},
        {"error", Level::Error}, {"off", Level::Off},     {"INFO", std::nullopt},
        {"err", std::nullopt},   {"warning", std::nullopt}, {"", std::nullopt},
        {" info", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dw::log::parseLevel(c.text), c.level) << '"' << c.text << '"';
        // For accepted names the way back is checked too: level to name must give the same text.
        if (c.level) {
            EXPECT_EQ(dw::log::levelName(*c.level), c.text);
        }
    }
}

TEST_F(LogTest, UnknownLevelTextIsRefusedAndKeepsTheLevel) {
    // Starts from a level other than the usual Info, so a refused text that reset the level to its
    // default would be noticed.
    ASSERT_TRUE(dw::log::setLevel("error"));
    EXPECT_FALSE(dw::log::setLevel("verbose"));
    EXPECT_EQ(dw::log::level(), Level::Error);
}

TEST_F(LogTest, LevelLetsThroughItselfAndAbove) {
    struct Case {
        const char* level;
        std::vector<std::string> written;
    };
    const Case cases[] = {
        {"debug", {"d", "i", "w", "e"}},
        {"info", {"i", "w", "e"}},
        {"warn", {"w", "e"}},
        {"error", {"e"}},
        {"off", {}},
    };
    for (const Case& c : cases) {
        // The chosen level is the lowest that passes: "warn" lets w and e through, and "off" stops
        // even errors.
        ASSERT_TRUE(dw::log::setLevel(c.level));
        ScopedCapture capture;
        writeOneOfEach();
        EXPECT_EQ(textsOf(capture), c.written) << "level " << c.level;
    }
}

TEST_F(LogTest, SwitchOffSilencesEveryLevelUntilSwitchedOn) {
    // Debug lets every level pass, so the silence below can only come from the switch.
    dw::log::setLevel(Level::Debug);
    ScopedCapture capture;
    dw::log::setEnabled(false);
    EXPECT_FALSE(dw::log::isEnabled());
    writeOneOfEach();
    EXPECT_TRUE(capture.lines().empty());

    dw::log::setEnabled(true);
    EXPECT_TRUE(dw::log::isEnabled());
    // Lines written while the switch was off are dropped, not kept for later: the earlier "e" is
    // missing from the errors found below.
    dw::log::error("back");
    EXPECT_EQ(capture.linesAt(Level::Error), std::vector<std::string>{"back"});
}

TEST_F(LogTest, SwitchAndLevelAreIndependent) {
    dw::log::setEnabled(false);
    // Set while the switch is off, and still in force once it is back on.
    dw::log::setLevel(Level::Warn);
    dw::log::setEnabled(true);
    EXPECT_EQ(dw::log::level(), Level::Warn);
    EXPECT_FALSE(dw::log::shouldLog(Level::Info));
    EXPECT_TRUE(dw::log::shouldLog(Level::Error));
}

TEST_F(LogTest, CaptureRecordsFormattedTextWithItsLevel) {
    ScopedCapture capture;
    dw::log::info("scene '{}' has {} roots", "GamePlay", 3);
    // The capture stores the formatted message alone; the level is a field of its own, and the
    // source place is not part of the text even for an error.
    dw::log::error("no item with id {}", 42);

    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, Level::Info);
    EXPECT_EQ(lines[0].text, "scene 'GamePlay' has 3 roots");
    EXPECT_EQ(lines[1].level, Level::Error);
    EXPECT_EQ(lines[1].text, "no item with id 42");
    EXPECT_EQ(capture.linesAt(Level::Error), std::vector<std::string>{"no item with id 42"});

    capture.clear();
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(LogTest, NestedCapturesEachSeeTheirOwnLifetime) {
    // Captures overlap and do not replace each other: "during" reaches both, while the inner one
    // sees nothing written before it opened or after it closed.
    ScopedCapture outer;
    dw::log::info("before");
    {
        ScopedCapture inner;
        dw::log::info("during");
        EXPECT_EQ(textsOf(inner), std::vector<std::string>{"during"});
    }
    dw::log::info("after");
    EXPECT_EQ(textsOf(outer), (std::vector<std::string>{"before", "during", "after"}));
}

TEST_F(LogTest, StderrGetsLevelAndMessageUnlessAQuietCaptureIsOpen) {
    ::testing::internal::CaptureStderr();
    dw::log::error("loud {}", 1);
    {
        ScopedCapture quiet;
        dw::log::error("hushed");
    }
    {
        // With true, the capture lets its lines through to stderr as well as recording them.
        ScopedCapture echoing(true);
        dw::log::info("echoed");
    }
    const std::string written = ::testing::internal::GetCapturedStderr();
    // The searched text ends at the colon before the line number, so this check survives edits
    // that move the call.
    EXPECT_NE(written.find("error: loud 1 (tests/platform/engine/log_test.cpp:"), std::string::npos) << written;
    EXPECT_EQ(written.find("hushed"), std::string::npos) << written;
    // The line break follows the message directly, so an info line carries no source place, unlike
    // the error above.
    EXPECT_NE(written.find("info: echoed\n"), std::string::npos) << written;
}

TEST_F(LogTest, LinesFromAnotherThreadArriveWhole) {
    ScopedCapture capture;
    std::thread background([] {
        for (int i = 0; i < 200; ++i) dw::log::info("background {}", i);
    });
    // Writes while the other thread does. How the two mix is left open; only the order within the
    // background lines is checked.
    for (int i = 0; i < 200; ++i) dw::log::info("main {}", i);
    // All background lines must have been written before they are counted.
    background.join();

    int backgroundSeen = 0;
    for (const auto& line : capture.lines()) {
        const bool known = line.text.starts_with("background ") || line.text.starts_with("main ");
        EXPECT_TRUE(known) << line.text;
        if (line.text.starts_with("background ")) {
            // The nth background line must carry the number n, so a lost, doubled, torn or swapped
            // line fails here.
            EXPECT_EQ(line.text, "background " + std::to_string(backgroundSeen));
            ++backgroundSeen;
        }
    }
    EXPECT_EQ(backgroundSeen, 200);
}

TEST_F(LogTest, TheErrorTiersCarryTheFileAndLineTheyComeFrom) {
    ScopedCapture capture;
    // Expected places are counted from this line, so the next three calls must follow directly,
    // one per line. Anything put between them, even a comment, shifts the numbers and breaks the
    // test.
    const int line = __LINE__ + 1;
    dw::log::warn("bad input {}", 1);
    dw::log::error("worse");
    dw::log::contentError("assets/Weapons.json", "weapon 2 (\"Bow\")", "damage {} is below zero", -3);
    dw::log::info("fine");
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), 4u);
    const std::string file = "tests/platform/engine/log_test.cpp:";
    EXPECT_EQ(lines[0].where, file + std::to_string(line));
    EXPECT_EQ(lines[1].where, file + std::to_string(line + 1));
    EXPECT_EQ(lines[2].where, file + std::to_string(line + 2));
    EXPECT_EQ(lines[2].level, Level::Error);
    // The text is put together from the file, the place within it and the formatted message, in
    // that order.
    EXPECT_EQ(lines[2].text, "broken content: assets/Weapons.json, weapon 2 (\"Bow\"): damage -3 is below zero");
    EXPECT_TRUE(lines[3].where.empty());
}

// A file that cannot be opened gives an empty string, so the searches on it then fail.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The open flags of the descriptors this process holds on file, from /proc.
std::vector<std::string> openFlagsOf(const std::filesystem::path& file) {
    std::vector<std::string> flags;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        // The error_code form does not throw when a link cannot be read; it returns an empty path,
        // which does not match file. Descriptors of pipes or sockets have link texts that do not
        // match either.
        if (std::filesystem::read_symlink(entry.path(), error) != file) continue;
        std::ifstream info("/proc/self/fdinfo/" + entry.path().filename().string());
        // Goes through the entry word by word; the word after "flags:" is the value, still as
        // text.
        for (std::string word; info >> word;) {
            if (word == "flags:" && info >> word) flags.push_back(word);
        }
    }
    return flags;
}

// A game started from a menu has no terminal; its lines land in a file, and a few runs back.
TEST_F(LogTest, TheLogFileKeepsEveryLineOfTheLastFewRuns) {
    // The process id keeps test programs running at the same time apart, and the removal clears
    // what an earlier process with the same id may have left.
    const auto folder = std::filesystem::temp_directory_path() / ("driftwood-log-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    // Goes two runs past the number of files kept, so the oldest must drop out. After run 7 the
    // current file holds run 7, driftwood.1.log run 6 and driftwood.4.log run 3, while runs 1 and
    // 2 are gone.
    for (int run = 1; run <= dw::log::kLogFilesKept + 2; ++run) {
        // An empty string means the file was opened; each call also moves the earlier files one
        // number back.
        ASSERT_EQ(dw::log::openFile(folder), "");
        dw::log::info("run {}", run);
        dw::log::warn("warned in run {}", run);
    }
    const auto current = folder / "driftwood.log";
    EXPECT_EQ(dw::log::filePath(), current);
    const std::string text = readAll(current);
    EXPECT_NE(text.find("info: run 7\n"), std::string::npos) << text;
    EXPECT_NE(text.find("warning: warned in run 7 (tests/platform/engine/log_test.cpp:"), std::string::npos) << text;
    EXPECT_NE(readAll(folder / "driftwood.1.log").find("run 6"), std::string::npos);
    EXPECT_NE(readAll(folder / "driftwood.4.log").find("run 3"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder / "driftwood.5.log"));
    // A program the game starts (the browser) must not inherit it: O_CLOEXEC is 02000000.
    const auto flags = openFlagsOf(current);
    ASSERT_EQ(flags.size(), 1u);
    // The flags are printed in octal, hence the base 8.
    EXPECT_NE(std::stoul(flags[0], nullptr, 8) & 02000000u, 0u) << flags[0];
    // Closing ends the logger's hold on the file before the folder goes, and keeps later tests
    // from writing into it.
    dw::log::closeFile();
    EXPECT_TRUE(dw::log::filePath().empty());
    EXPECT_TRUE(openFlagsOf(current).empty());
    std::filesystem::remove_all(folder);
}

} // namespace
