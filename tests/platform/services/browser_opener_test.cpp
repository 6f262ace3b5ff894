/*
 * Checks which links may be opened and how an accepted one reaches the system's opener. The first
 * tests use the link filter and the record of opened links without looking at any process. The
 * launch tests replace PATH, so that a script in a temporary folder, or nothing at all, is found
 * as xdg-open, and they put PATH back at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/engine/log.h"
#include "platform/services/browser_opener.h"

namespace {

TEST(BrowserOpener, AcceptsOnlyWebLinks) {
    struct Case {
        const char* link;
        bool accepted;
    };
    for (const Case& c : {Case{"https://example.org/privacy", true}, Case{"http://example.org", true},
                          Case{"HTTPS://Example.org/Store?id=1&x=2", true}, Case{"https://", false}, Case{"https:///etc/passwd", false},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"market://details?id=x", false},
                          Case{"ftp://example.org", false}, Case{"-https://example.org", false}, Case{"", false},
                          Case{"https://example.org/a b", false}, Case{"https://example.org/\n--help", false},
                          Case{"httpsx://example.org", false}, Case{"/usr/bin/xterm", false}}) {
        EXPECT_EQ(dw::BrowserOpener::isAcceptableLink(c.link), c.accepted) << c.link;
    }
    // Well formed but over 3000 characters long, so it is refused for its length alone.
    EXPECT_FALSE(dw::BrowserOpener::isAcceptableLink("https://example.org/" + std::string(3000, 'a')));
}

TEST(BrowserOpener, RecordsAcceptedLinksAndLogsRefusals) {
    dw::BrowserOpener browser;
    dw::log::ScopedCapture capture;
    EXPECT_TRUE(browser.open("https://example.org/privacy"));
    EXPECT_FALSE(browser.open("file:///home/player/.ssh/id_rsa"));
    EXPECT_EQ(browser.opened(), (std::vector<std::string>{"https://example.org/privacy"}));
    // Bad input the game survives: a warning, saying nothing was opened.
    const auto errors = capture.linesAt(dw::log::Level::Warn);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("refused"), std::string::npos);
}

// Launch mode with a stand-in xdg-open on PATH that writes down the arguments it got: the link
// arrives as one argument, untouched by any shell.
TEST(BrowserOpener, LaunchPassesTheLinkAsOneArgumentWithoutAShell) {
    const auto folder = std::filesystem::temp_directory_path() / ("dw_browser_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto record = folder / "args.txt";
    const auto script = folder / "xdg-open";
    // The script writes the number of arguments and then each argument, all followed by a bar. One
    // link therefore gives "1|link|", and a link split in two would start with "2|".
    std::ofstream(script) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << record.string() << "'\n";
    chmod(script.c_str(), 0755);

    const char* oldPath = std::getenv("PATH");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (folder.string() + ":" + savedPath).c_str(), 1);
    {
        dw::BrowserOpener browser(dw::BrowserOpener::Mode::Launch);
        // A shell would run the substitutions and create a file named pwned. ${IFS} takes the
        // place of a space, which the link filter would refuse.
        const std::string link = "https://example.org/?q=$(touch${IFS}pwned);echo`id`&x=1";
        ASSERT_TRUE(browser.open(link));
        std::string got;
        // The script runs in its own process, so its output is polled for, up to 200 times 10 ms,
        // or about two seconds.
        for (int i = 0; i < 200 && got.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            std::ifstream in(record);
            std::getline(in, got);
        }
        EXPECT_EQ(got, "1|" + link + "|");
        EXPECT_FALSE(std::filesystem::exists("pwned"));
    }
    setenv("PATH", savedPath.c_str(), 1);
    std::filesystem::remove_all(folder);
}

TEST(BrowserOpener, AMissingOpenerIsReportedNotFatal) {
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    // No such folder exists, so xdg-open can't be found. open then returns false, logs one error
    // and leaves the link out of opened().
    setenv("PATH", "/nonexistent-dw-path", 1);
    dw::BrowserOpener browser(dw::BrowserOpener::Mode::Launch);
    dw::log::ScopedCapture capture;
    EXPECT_FALSE(browser.open("https://example.org"));
    EXPECT_TRUE(browser.opened().empty());
    EXPECT_EQ(capture.linesAt(dw::log::Level::Error).size(), 1u);
    setenv("PATH", savedPath.c_str(), 1);
}

} // namespace
