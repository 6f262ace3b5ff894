// crash_kill_run [--kills N] [--seed S]: the game's save-heavy play killed at random moments.
//
// A writer process plays the conservation driver's seeded player actions (drags between panels,
// throws, pickups, meals, stations, restarts) on a file store. Inside every commit, once the
// frame writers have put the inventory in, it numbers the commit in the store itself and reports
// the number with the item totals of the saved panels (bag, box, equipment); once the commit is
// done it reports that too. The parent kills it with SIGKILL after a random time and then checks:
// the store passes SQLite's integrity check and reopens as a store, nothing was moved aside, it
// holds a commit between the last one reported done and the last one begun, and its item totals
// are those reported for that very commit. A writer that stops by itself means the driver found
// items lost or made during play.
#include <CLI/CLI.hpp>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "inventory/saved_stacks.h"
#include "platform/engine/log.h"
#include "platform/prefs/preference_store.h"
#include "platform/prefs/sqlite_preference_store.h"
#include "tools/conservation/conservation.h"

namespace {

namespace fs = std::filesystem;
using Totals = std::map<std::int32_t, std::int64_t>;

// The key the writer numbers its commits under, and the saved panels of the played slot (1).
constexpr const char* kCommitKey = "CrashKillCommit";
constexpr const char* kSavedPanels[] = {"DataInventory1", "DataStorage1", "DataEquipment1"};

Totals savedTotals(const dw::PreferenceStore& store) {
    Totals totals;
    for (const char* key : kSavedPanels) {
        for (const auto& stack : SavedStacks::read(key, store.getString(key), nullptr)) totals[stack->itemID] += stack->itemValue;
    }
    return totals;
}

std::string show(const Totals& totals) {
    std::string text;
    for (const auto& [id, units] : totals) {
        if (units != 0) text += (text.empty() ? "" : " ") + std::to_string(id) + "x" + std::to_string(units);
    }
    return text.empty() ? "nothing" : text;
}

void report(int fd, const std::string& line) {
    // One write of less than a pipe's atomic size: the reader never sees half a line.
    if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::_Exit(4);
}

[[noreturn]] void runWriter(const fs::path& folder, int fd, std::uint64_t seed) {
    std::int32_t commit = 0;
    dw::setCommitWatch({[&] {
                            dw::prefs().setInt(kCommitKey, ++commit);
                            report(fd, "B " + std::to_string(commit) + " " + show(savedTotals(dw::prefs())) + "\n");
                        },
                        [&] { report(fd, "C " + std::to_string(commit) + "\n"); }});
    const auto actions = conservation::generate(seed, 5'000'000);
    const conservation::Outcome outcome = conservation::play(actions, folder);
    std::fprintf(stderr, "conservation broke at action %zu (%s): %s\n", outcome.failedAt,
                 conservation::describe(actions[outcome.failedAt]).c_str(), outcome.what.c_str());
    std::_Exit(6);
}

// What one writer said before it was killed.
struct Reports {
    std::map<std::int32_t, std::string> begun;  // commit number -> totals as shown
    std::int32_t lastBegun = 0;
    std::int32_t lastCommitted = 0;
    std::string pending;  // a line not yet complete

    void take(const char* data, std::size_t size) {
        pending.append(data, size);
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::istringstream line(pending.substr(0, end));
            std::string kind;
            std::int32_t number = 0;
            line >> kind >> number;
            if (kind == "B") {
                std::string totals;
                std::getline(line, totals);
                begun[number] = totals.empty() ? "" : totals.substr(1);
                lastBegun = number;
            } else if (kind == "C") {
                lastCommitted = number;
            }
        }
    }
};

// Reads what is there, waiting at most timeoutMs; false at the end of the pipe.
bool readSome(int fd, int timeoutMs, Reports& reports) {
    pollfd pfd{fd, POLLIN, 0};
    if (::poll(&pfd, 1, timeoutMs) <= 0) return true;
    char buffer[8192];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) return false;
    reports.take(buffer, static_cast<std::size_t>(got));
    return true;
}

void drain(int fd, Reports& reports) {
    char buffer[8192];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) reports.take(buffer, static_cast<std::size_t>(got));
}

std::string integrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return result;
}

struct Tally {
    int kills = 0;
    int killsInPlay = 0;  // after the writer had committed at least once
    int damaged = 0;      // stores that failed the integrity check or did not reopen
    int violations = 0;   // item totals that differ from the committed frame's, or lost during play
    int checkedCommits = 0;
    std::vector<std::string> failures;
};

void check(const fs::path& folder, const Reports& reports, Tally& tally, int kill) {
    auto fail = [&](int& counter, const std::string& what) {
        ++counter;
        tally.failures.push_back("kill " + std::to_string(kill) + ": " + what);
    };
    const fs::path file = folder / "prefs.sqlite3";
    if (!fs::exists(file)) {
        if (reports.lastCommitted > 0) fail(tally.damaged, "the store file is gone");
        return;
    }
    if (const std::string integrity = integrityOf(file); integrity != "ok") {
        fail(tally.damaged, "integrity check: " + integrity);
        return;
    }
    dw::SqlitePreferenceStore::Options options;
    options.backups = false;
    options.checkpointInterval = std::chrono::hours(1);
    auto store = dw::SqlitePreferenceStore::open(file, options);
    if (!store->isWritingToFile()) {
        fail(tally.damaged, "the store does not reopen for writing: " + store->savingProblem());
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            fail(tally.damaged, "the store was moved aside as damaged");
            return;
        }
    }
    const std::int32_t found = store->getInt(kCommitKey);
    if (found < reports.lastCommitted || found > reports.lastBegun) {
        fail(tally.damaged, "the store holds commit " + std::to_string(found) + ", the writer had committed " +
                                std::to_string(reports.lastCommitted) + " and begun " + std::to_string(reports.lastBegun));
        return;
    }
    if (found == 0) return;
    ++tally.checkedCommits;
    const std::string held = show(savedTotals(*store));
    if (std::getenv("CRASH_KILL_TRACE")) {
        std::printf("kill %d: commit %d of %d begun, %d done; panels hold %s\n", kill, found, reports.lastBegun,
                    reports.lastCommitted, held.c_str());
    }
    if (const auto it = reports.begun.find(found); it == reports.begun.end() || it->second != held) {
        fail(tally.violations, "after commit " + std::to_string(found) + " the store's panels hold " + held +
                                   ", the game had " + (it == reports.begun.end() ? "no report" : it->second));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--writer") {
        dw::log::setEnabled(false);
        runWriter(argv[2], std::atoi(argv[3]), std::strtoull(argv[4], nullptr, 10));
    }
    CLI::App app{"Kills the game's save-heavy play at random moments and checks the store after each kill"};
    int kills = 1000;
    std::uint64_t seed = std::random_device{}();
    int maxLifeMs = 1500;
    app.add_option("--kills", kills, "how many kills")->check(CLI::Range(1, 1000000));
    app.add_option("--seed", seed, "seed of the kill times and of the play");
    app.add_option("--max-life", maxLifeMs, "longest a writer plays, in ms, once it has committed")->check(CLI::Range(1, 600000));
    CLI11_PARSE(app, argc, argv);
    dw::log::setEnabled(false);

    const fs::path folder = fs::temp_directory_path() / ("driftwood-crash-kill-" + std::to_string(::getpid()));
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    std::mt19937_64 random(seed);
    std::printf("crash-kill run: %d kills, seed %llu, store in %s\n", kills, static_cast<unsigned long long>(seed), folder.c_str());
    std::fflush(stdout);
    Tally tally;
    for (int kill = 1; kill <= kills; ++kill) {
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::create_directories(folder);
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) return 1;
        const std::string playSeed = std::to_string(random());
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            const std::string fd = std::to_string(::dup(pipeFds[1]));
            ::execl(self.c_str(), self.c_str(), "--writer", folder.c_str(), fd.c_str(), playSeed.c_str(), nullptr);
            std::_Exit(127);
        }
        ::close(pipeFds[1]);
        Reports reports;
        // Most kills land in play, some while the game is still starting.
        bool open = true;
        if (random() % 5 != 0) {
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
            while (open && reports.lastCommitted == 0 && std::chrono::steady_clock::now() < giveUp) open = readSome(pipeFds[0], 100, reports);
        }
        const auto life = std::chrono::milliseconds(static_cast<long>(random() % static_cast<std::uint64_t>(maxLifeMs)));
        for (const auto until = std::chrono::steady_clock::now() + life; open && std::chrono::steady_clock::now() < until;) {
            open = readSome(pipeFds[0], 5, reports);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The writer is gone and so is its end of the pipe: what it wrote is there to the end.
        drain(pipeFds[0], reports);
        ::close(pipeFds[0]);
        if (!WIFSIGNALED(status)) {
            ++tally.violations;
            tally.failures.push_back("kill " + std::to_string(kill) + ": the writer stopped by itself (status " +
                                     std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ", play seed " + playSeed + ")");
            continue;
        }
        ++tally.kills;
        if (reports.lastCommitted > 0) ++tally.killsInPlay;
        check(folder, reports, tally, kill);
        if (kill % 50 == 0) {
            std::printf("%d kills, %zu failures\n", kill, tally.failures.size());
            std::fflush(stdout);
        }
    }
    for (const std::string& failure : tally.failures) std::printf("FAILED %s\n", failure.c_str());
    std::printf("crash-kill run: %d kills (%d in play, %d commits checked against the game's totals), %d damaged stores, "
                "%d conservation violations\n",
                tally.kills, tally.killsInPlay, tally.checkedCommits, tally.damaged, tally.violations);
    const bool passed = tally.failures.empty();
    if (passed) {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    return passed ? 0 : 1;
}
