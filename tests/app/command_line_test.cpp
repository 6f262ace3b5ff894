// Runs the real driftwood program the way a player or a script would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// The process environment, a list of "NAME=value" strings ending in a null pointer. POSIX leaves
// its declaration to the program; startDriftwood() copies from it.
extern char** environ;

namespace {

// An exit code of -1 means that the pipe could not be made or that the program was ended by a
// signal.
struct Outcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the program to its end and returns everything it printed. The child sends both output
// streams into one pipe, and the parent reads until the pipe closes before collecting the exit
// status. Use startDriftwood() for a run that has to be signalled or watched.
Outcome runDriftwood(std::vector<std::string> args) {
    args.insert(args.begin(), DRIFTWOOD_BINARY);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        // The duplicates on stdout and stderr stay open, so the child needs neither of the
        // original pipe ends.
        close(pipeFds[0]);
        close(pipeFds[1]);
        // The pointers refer to the strings in args, which must stay unchanged until execv. The
        // closing null pointer marks the end of the list.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and buffered output that
        // the child copied from the test runner.
        _exit(127);
    }
    // The parent must close its own write end, or read() would never report the end of the output
    // after the child exits.
    close(pipeFds[1]);
    Outcome outcome;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) outcome.output.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    // Waiting comes after reading: a child with more output than the pipe holds would block on
    // writing while the parent blocked here.
    waitpid(pid, &status, 0);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Counts line breaks, so a last line without one is not included: "a\nb" gives 1.
std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Gives each test a data folder of its own, named after the process and the test so that parallel
// runs do not share one. SetUp() removes leftovers but does not create the folder; tests that
// write files into it first have to do so.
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
    // The values probe the limits of parsing: 18446744073709551616 is 2 to the power 64, one more
    // than an unsigned 64-bit number can hold, and " 7" has a leading space. A count of 1000000001
    // frames is refused, while 1000000000 is accepted in the stop signal test below.
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--frames", "many"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--seed", "x1"}, "--seed"},
        {{"--log-level", "loud"}, "loud"},
        {{"--headless", "--screenshot", "shot.png"}, "--screenshot"},
        {{"--mission", "26"}, "--mission"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--seed", " 7"}, "--seed"},
        {{"--frames", "1000000001"}, "--frames"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = runDriftwood(c.args);
        EXPECT_EQ(outcome.exitCode, 2) << c.args.front();
        // A single line break means that no usage text follows the message.
        EXPECT_EQ(lineCount(outcome.output), 1u) << outcome.output;
        EXPECT_NE(outcome.output.find(c.named), std::string::npos) << outcome.output;
    }
}

TEST_F(CommandLineTest, VersionAndHelpExitZero) {
    const Outcome version = runDriftwood({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix.
    EXPECT_EQ(version.output.rfind("driftwood ", 0), 0u) << version.output;

    const Outcome help = runDriftwood({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--frames", "--data-dir", "--seed", "--log-level", "--version"}) {
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    }
}

TEST_F(CommandLineTest, HeadlessRunStepsItsFramesAndCreatesTheStoreInTheDataDir) {
    // The folder does not exist yet, so the program has to create it along with the store.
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
    // The exit codes are 0 when the expectations hold, 1 when one fails and 2 when a line is not
    // understood. Both kinds of failure name the script and the line, here the second one. An
    // empty text to find matches any output.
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
    // A failed expect line would end the run with exit code 1, so 0 covers the three expectations
    // together.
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
    // The headless refusal comes first because it can be checked on a machine without a display;
    // the skips below affect only the windowed half.
    const Outcome headless = runDriftwood({"--headless", "--script", file.string(), "--data-dir", dataDir.string()});
    EXPECT_EQ(headless.exitCode, 2) << headless.output;
    EXPECT_NE(headless.output.find("a screenshot needs a window"), std::string::npos) << headless.output;
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open a window on";
#ifndef DRIFTWOOD_HAS_DESKTOP
    GTEST_SKIP() << "this build has no desktop window (the sanitizer build)";
#endif
    const Outcome windowed = runDriftwood({"--script", file.string(), "--data-dir", dataDir.string()});
    EXPECT_EQ(windowed.exitCode, 0) << windowed.output;
    // file_size() throws when the file is missing, so the test fails in that case too.
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

TEST_F(CommandLineTest, MissionOptionStoresTheMissionOfTheActiveSlotBeforePlay) {
    std::filesystem::create_directories(dataDir);
    const auto file = dataDir / "check.txt";
    std::FILE* out = std::fopen(file.c_str(), "w");
    // The data folder is new, so the active slot is 0 and its mission is stored under Mission0.
    // The script runs no frames before looking, so the value must already be there.
    std::fputs("expect pref Mission0 == 12\n", out);
    std::fclose(out);
    const Outcome run = runDriftwood({"--headless", "--mission", "12", "--script", file.string(), "--data-dir", dataDir.string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(CommandLineTest, UnknownStartSceneIsRefusedWithExitCodeTwo) {
    const Outcome run = runDriftwood({"--headless", "--scene", "Nowhere", "--frames", "1", "--data-dir", dataDir.string(),
                                      "--log-level", "off"});
    EXPECT_EQ(run.exitCode, 2);
    // The log is switched off, so the message naming the scene has to reach the output without it.
    EXPECT_NE(run.output.find("Nowhere"), std::string::npos) << run.output;
}

// A game started in the background, with nothing open but its standard streams, whose output
// goes to a file.
struct Running {
    // Stays -1 until startDriftwood() fills in the child's process id.
    pid_t pid = -1;
    std::filesystem::path output;

    // Waits for the game to end; -1 if it is still running after the timeout (it is then killed).
    int waitForExit(std::chrono::seconds timeout) {
        const auto giveUp = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        // With WNOHANG, waitpid returns 0 as long as the child runs. Once it has ended, this call
        // also collects it, so waitForExit() is meant to be called once for each run.
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > giveUp) {
                kill(pid, SIGKILL);
                // Collects the killed child so that it does not remain as a zombie process.
                waitpid(pid, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A death by signal is reported as 128 plus its number, as shells do. A game killed by
        // SIGTERM, signal 15, gives 143 and cannot pass for a clean exit with 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Reads the file afresh on each call, so it can also show the output so far of a game that is
    // still running.
    std::string text() const {
        std::ifstream in(output);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

// Starts the program and returns at once, leaving the caller to end it and call waitForExit(). The
// folder of the output file must already exist, since opening creates only the file. Without a
// display, the child gets a copy of the environment that lacks the two display variables.
Running startDriftwood(std::vector<std::string> args, const std::filesystem::path& output, bool withDisplay = true) {
    args.insert(args.begin(), DRIFTWOOD_BINARY);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // The equals sign belongs to the prefix so that other variables whose names merely begin
        // with DISPLAY are kept.
        if (!withDisplay && (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0)) continue;
        env.push_back(entry);
    }
    Running running{-1, output};
    running.pid = fork();
    if (running.pid == 0) {
        // The descriptor is copied onto both output streams, and the loop below then closes the
        // original.
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        // Whatever the test runner left open must not pass for the game's own files.
        for (int fd = 3; fd < 1024; ++fd) close(fd);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    return running;
}

// Waits until the store's log exists: by then the game is past its start and handles signals.
bool waitUntilPlaying(const std::filesystem::path& dataDir) {
    // Gives up after 60 seconds and returns false, so a game that fails to start cannot hang the
    // test.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // SQLite keeps this file beside an open database in write-ahead mode and removes it on a clean
    // close. A leftover from an earlier run would end the wait too soon, so the data folder must
    // start out without one.
    while (!std::filesystem::exists(dataDir / "prefs.sqlite3-wal")) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return true;
}

// The processor time the process has used, from /proc.
double cpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The second field is the program's name in parentheses, which may itself contain spaces or a
    // ")". Cutting after the last ")" and the space behind it makes the third field the first one
    // read.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    // Fields 14 and 15 hold the time spent in user and in kernel mode, counted in clock ticks. At
    // 100 ticks a second, 150 and 50 ticks make 2 seconds.
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) user = std::stoull(field);
        if (i == 15) system = std::stoull(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Open files of pid that a program it starts (the browser) would inherit.
std::vector<std::string> inheritableFiles(pid_t pid) {
    std::vector<std::string> found;
    const std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : std::filesystem::directory_iterator(fds)) {
        const int fd = std::stoi(entry.path().filename().string());
        // The standard streams are meant to be passed on to started programs.
        if (fd <= 2) continue;
        std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" + std::to_string(fd));
        std::string key, flags;
        // The file holds pairs of a name and a value. The loop stops at "flags:" with its value
        // already in flags.
        while (info >> key >> flags && key != "flags:") {
        }
        // The kernel writes the flags in octal, hence base 8. A file without the close-on-exec bit
        // would stay open in a started program.
        if ((std::stoul(flags, nullptr, 8) & O_CLOEXEC) == 0) {
            // With an error code, a file closed in the meantime gives an empty name instead of an
            // exception.
            std::error_code ec;
            found.push_back(std::filesystem::read_symlink(entry.path(), ec).string());
        }
    }
    return found;
}

// A data folder that cannot be made is no reason not to play: the game runs and says that
// nothing is saved.
TEST_F(CommandLineTest, AFolderThatCannotBeMadeStillPlaysWithoutSaving) {
    std::filesystem::create_directories(dataDir);
    // No folder can be created below a plain file, which makes blocker/d impossible even for a
    // user with full rights. The temporary stream closes at the end of the statement, so the file
    // is complete before the game starts.
    std::ofstream(dataDir / "blocker") << "a file where a folder should be";
    const auto check = dataDir / "check.txt";
    std::ofstream(check) << "frames 3\nexpect text SaveProblemNotice/Band/Line \"Progress is not being saved: its folder cannot "
                            "be created.\"\n";
    const Outcome run = runDriftwood({"--headless", "--script", check.string(), "--data-dir", (dataDir / "blocker" / "d").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("cannot be created"), std::string::npos) << run.output;
}

TEST_F(CommandLineTest, WithoutADisplayTheGameSaysHowToPlayAndExitsOne) {
    std::filesystem::create_directories(dataDir);
    Running run = startDriftwood({"--data-dir", dataDir.string()}, dataDir / "out.txt", false);
    // The output is read after the exit, so the line count below covers the whole run.
    EXPECT_EQ(run.waitForExit(std::chrono::seconds(60)), 1);
    EXPECT_EQ(lineCount(run.text()), 1u) << run.text();
    EXPECT_NE(run.text().find("--headless"), std::string::npos) << run.text();
}

// A headless run without --frames keeps to 60 frames a second, so it uses a small part of a
// core; the files it keeps open are closed for the programs it starts.
TEST_F(CommandLineTest, AHeadlessRunKeepsRealTimeAndKeepsItsFilesToItself) {
    std::filesystem::create_directories(dataDir);
    Running run = startDriftwood({"--headless", "--data-dir", dataDir.string(), "--log-level", "warn"}, dataDir / "out.txt");
    ASSERT_TRUE(waitUntilPlaying(dataDir)) << run.text();
    // Taking the difference leaves out the time spent on start-up. A run that did not pace its
    // frames would keep a core busy and use close to 2 seconds here.
    const double before = cpuSeconds(run.pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double used = cpuSeconds(run.pid) - before;
    EXPECT_LT(used, 1.0) << "a paced run used " << used << " s of processor time in 2 s";
    EXPECT_THAT(inheritableFiles(run.pid), ::testing::IsEmpty());
    kill(run.pid, SIGTERM);
    EXPECT_EQ(run.waitForExit(std::chrono::seconds(60)), 0) << run.text();
}

// Asked to stop, every kind of run ends its frame, saves and exits: 0 for SIGTERM, 130 for SIGINT.
TEST_F(CommandLineTest, StopSignalsEndEveryKindOfRunWithItsProgressSaved) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int signal;
        int exitCode;
    };
    // At a thousand million frames, a counted run or a script cannot finish by itself during the
    // test, so only the signal ends it. "<script>" stands for a path that is known only once the
    // loop has written the file.
    const Case cases[] = {
        {"counted frames", {"--headless", "--frames", "1000000000"}, SIGTERM, 0},
        {"counted frames", {"--headless", "--frames", "1000000000"}, SIGINT, 130},
        {"real time", {"--headless"}, SIGINT, 130},
        {"script", {"--headless", "--script", "<script>"}, SIGTERM, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", signal " + std::to_string(c.signal));
        // Starting from an empty folder keeps an earlier case's store from ending the wait early
        // or supplying the mission that is checked below.
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        const auto script = dataDir / "long.txt";
        std::ofstream(script) << "frames 1000000000\n";
        std::vector<std::string> args = c.args;
        for (auto& arg : args) {
            if (arg == "<script>") arg = script.string();
        }
        // The option --data-dir comes last so that the path added next becomes its value.
        for (const char* more : {"--mission", "7", "--log-level", "warn", "--data-dir"}) args.push_back(more);
        args.push_back(dataDir.string());
        Running run = startDriftwood(args, dataDir / "out.txt");
        ASSERT_TRUE(waitUntilPlaying(dataDir)) << run.text();
        kill(run.pid, c.signal);
        EXPECT_EQ(run.waitForExit(std::chrono::seconds(60)), c.exitCode) << run.text();
        // The store was closed properly: its log is folded in and the mission is there.
        EXPECT_FALSE(std::filesystem::exists(dataDir / "prefs.sqlite3-wal"));
        const auto check = dataDir / "check.txt";
        std::ofstream(check) << "expect pref Mission0 == 7\n";
        // This second run is given no --mission, so the 7 it finds must come from the store that
        // the stopped game saved.
        EXPECT_EQ(runDriftwood({"--headless", "--script", check.string(), "--data-dir", dataDir.string()}).exitCode, 0);
    }
}

} // namespace
