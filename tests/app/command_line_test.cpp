// Runs the real driftwood program the way a player or a script would.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

Outcome runDriftwood(std::vector<std::string> args) {
    args.insert(args.begin(), DRIFTWOOD_BINARY);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    Outcome outcome;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) outcome.output.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

struct CommandLineTest : ::testing::Test {
    std::filesystem::path dataDir;
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() /
                  ("driftwood-cli-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
};

TEST_F(CommandLineTest, BadOptionsAndValuesGetOneLineNamingThemAndExitCodeTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--frames", "many"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--seed", "x1"}, "--seed"},
        {{"--log-level", "loud"}, "loud"},
        {{"--headless", "--screenshot", "shot.png"}, "--screenshot"},
        {{"--mission", "26"}, "--mission"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runDriftwood(c.args);
        EXPECT_EQ(outcome.exitCode, 2) << c.args.front();
        EXPECT_EQ(lineCount(outcome.output), 1u) << outcome.output;
        EXPECT_NE(outcome.output.find(c.named), std::string::npos) << outcome.output;
    }
}

TEST_F(CommandLineTest, VersionAndHelpExitZero) {
    const Outcome version = runDriftwood({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output.rfind("driftwood ", 0), 0u) << version.output;

    const Outcome help = runDriftwood({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--data-dir", "--seed", "--log-level", "--version"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
}

TEST_F(CommandLineTest, HeadlessRunStepsItsFramesAndCreatesTheStoreInTheDataDir) {
    const Outcome run = runDriftwood({"--headless", "--frames", "120", "--data-dir", dataDir.string(), "--seed", "7"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dataDir / "prefs.sqlite3"));
}

TEST_F(CommandLineTest, ScriptsRunAgainstTheGameAndTheirExitCodeSaysHowTheyEnded) {
    std::filesystem::create_directories(dataDir);
    struct Case {
        std::string script;
        int exitCode;
        std::string mentioned;
    };
    const std::vector<Case> cases = {
        {"slot 2\npref set int Mission2 9\nframes 3\nexpect pref Mission2 == 9\n", 0, ""},
        {"slot 1\nexpect pref Mission1 == 4\n", 1, "play.txt:2"},
        {"frames 1\nfly away\n", 2, "play.txt:2"},
    };
    for (const auto& c : cases) {
        const auto file = dataDir / "play.txt";
        std::FILE* out = std::fopen(file.c_str(), "w");
        std::fputs(c.script.c_str(), out);
        std::fclose(out);
        const Outcome run = runDriftwood({"--headless", "--script", file.string(), "--data-dir", dataDir.string()});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.script << run.output;
        EXPECT_NE(run.output.find(c.mentioned), std::string::npos) << run.output;
    }
}

// Only the start-up scene makes the sound manager and the ad controller; a script that starts
// further on finds them all the same.
TEST_F(CommandLineTest, ScriptsStartingPastTheStartUpSceneHaveTheGamesServices) {
    std::filesystem::create_directories(dataDir);
    const auto file = dataDir / "services.txt";
    std::FILE* out = std::fopen(file.c_str(), "w");
    std::fputs("scene GamePlay\nexpect active SoundManager\nexpect active AdsController\nscene StartUp\n"
               "expect count SoundManager 0\n",
               out);
    std::fclose(out);
    const Outcome run = runDriftwood({"--headless", "--script", file.string(), "--data-dir", dataDir.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Without --headless a script plays in the window, where `screenshot` writes what it shows;
// headless, the same line is refused.
TEST_F(CommandLineTest, AScriptInTheWindowTakesScreenshots) {
    std::filesystem::create_directories(dataDir);
    const auto file = dataDir / "shot.txt";
    const auto shot = dataDir / "menu.png";
    std::FILE* out = std::fopen(file.c_str(), "w");
    std::fprintf(out, "scene StartUp\nframes 5\nscreenshot %s\n", shot.c_str());
    std::fclose(out);
    const Outcome headless = runDriftwood({"--headless", "--script", file.string(), "--data-dir", dataDir.string()});
    EXPECT_EQ(headless.exitCode, 2) << headless.output;
    EXPECT_NE(headless.output.find("a screenshot needs a window"), std::string::npos) << headless.output;
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
#ifndef DRIFTWOOD_HAS_DESKTOP
    GTEST_SKIP() << "this build has no desktop window (the sanitizer build)";
#endif
    const Outcome windowed = runDriftwood({"--script", file.string(), "--data-dir", dataDir.string()});
    EXPECT_EQ(windowed.exitCode, 0) << windowed.output;
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

TEST_F(CommandLineTest, MissionOptionStoresTheMissionOfTheActiveSlotBeforePlay) {
    std::filesystem::create_directories(dataDir);
    const auto file = dataDir / "check.txt";
    std::FILE* out = std::fopen(file.c_str(), "w");
    std::fputs("expect pref Mission0 == 12\n", out);
    std::fclose(out);
    const Outcome run = runDriftwood({"--headless", "--mission", "12", "--script", file.string(), "--data-dir", dataDir.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(CommandLineTest, UnknownStartSceneIsRefusedWithExitCodeTwo) {
    const Outcome run = runDriftwood({"--headless", "--scene", "Nowhere", "--frames", "1", "--data-dir", dataDir.string(),
                                      "--log-level", "off"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("Nowhere"), std::string::npos) << run.output;
}

} // namespace
