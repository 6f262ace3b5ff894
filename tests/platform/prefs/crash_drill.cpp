/*
 * Kills a process that is writing preferences, at random moments, and checks after each kill that
 * the store is whole and holds what a known frame leaves behind. run() starts the writer with a
 * pipe on descriptor 3; runWriter() reports each frame as begun, writes and commits it, then
 * reports it committed; verify() reopens the store and compares it with one in memory. Both sides
 * use writeFrame(), so a frame number alone stands for the full expected content. The data
 * directory is kept between kills, and each new writer goes on from the last surviving frame.
 */
#include "crash_drill.h"

#include "platform/prefs/sqlite_preference_store.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <thread>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. It is passed on so that the writer gets the same
// environment.
extern char** environ;

namespace dw::crashdrill {

namespace {

namespace fs = std::filesystem;

// Built by appending: g++ 12 at -O2 warns falsely about "literal" + std::string (GCC bug 105651).
std::string name(const char* prefix, int n) {
    std::string key(prefix);
    key.append(std::to_string(n));
    return key;
}

// Has to name every key that writeFrame() can set or delete: a key left out here would never be
// compared.
const std::vector<std::string>& keysTouched() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all{"frame", "f", "mix"};
        for (int i = 0; i < 10; ++i) all.push_back(name("k", i));
        for (int i = 0; i < 4; ++i) all.push_back(name("s", i));
        for (int i = 0; i < 3; ++i) all.push_back(name("gone", i));
        return all;
    }();
    return keys;
}

// The value of key with its type, for comparing two stores.
std::string describe(const PreferenceStore& store, const std::string& key) {
    if (!store.hasKey(key)) return "absent";
    // Finds the type by asking twice with different fallbacks. A stored int answers the same both
    // times, while a value of another type gives back the fallbacks 1 and 2, which differ.
    if (store.getInt(key, 1) == store.getInt(key, 2)) return "int " + std::to_string(store.getInt(key));
    if (store.getFloat(key, 1.0f) == store.getFloat(key, 2.0f)) return "float " + std::to_string(store.getFloat(key));
    return "string \"" + store.getString(key) + "\"";
}

std::string integrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result;
    // Opened without the create flag, so a missing file is an error and not a new, empty database.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        result = std::string("cannot open: ") + sqlite3_errmsg(db);
    } else {
        sqlite3_stmt* check = nullptr;
        // The check gives a single row, "ok", when it finds nothing wrong; otherwise the first row
        // names a problem, and one is enough here.
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK && sqlite3_step(check) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        } else {
            result = std::string("integrity_check failed: ") + sqlite3_errmsg(db);
        }
        // This and the close below also run after a failure: finalize accepts null, and a failed
        // open can still leave a handle to release.
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return result;
}

bool anythingMovedAside(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    }
    return false;
}

// Reads whole reports from fd, waiting at most timeoutMs for the first; false on end of file.
// A report -n says frame n was begun, n that every frame up to n is committed.
bool readReports(int fd, int timeoutMs, Reports& reports, bool& eof) {
    pollfd pfd{fd, POLLIN, 0};
    // A timeout or a poll error returns false too, but leaves eof unset, so the caller can tell
    // silence from the end of the pipe.
    if (poll(&pfd, 1, timeoutMs) <= 0) return false;
    std::int32_t buffer[512];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got <= 0) {
        eof = true;
        return false;
    }
    // Reports are 4 bytes, written whole; a pipe never splits writes that small.
    for (ssize_t i = 0; i < got / static_cast<ssize_t>(sizeof(std::int32_t)); ++i) {
        // The sign tells the two kinds apart, which works because frames are counted from 1. Later
        // reports replace earlier ones, so only the newest of each kind is kept.
        if (buffer[i] < 0) {
            reports.begun = -buffer[i];
        } else {
            reports.committed = buffer[i];
        }
    }
    return true;
}

} // namespace

// Depends on nothing but n and what the store already holds, which lets verify() repeat it on
// another store. Adding a random or time-based value here would break the comparison.
void writeFrame(PreferenceStore& store, std::int32_t n) {
    // The wipe comes first, so the frame's own values survive it. After frame 97 the store holds
    // just frame, k7, s1, f, mix and gone2.
    if (n % 97 == 0) store.deleteAll();
    store.setInt("frame", n);
    store.setInt(name("k", n % 10), n);
    // A multi-byte character and an apostrophe, to show that text comes back unchanged.
    store.setString(name("s", n % 4), name("value ", n).append(" \xE2\x9C\x93 it's"));
    // Quarters are exact in binary, so the value can be compared without a tolerance.
    store.setFloat("f", static_cast<float>(n) * 0.25f);
    // The same key changes its type from each frame to the next: an int on even frames, a string
    // on odd ones.
    if (n % 2 == 0) {
        store.setInt("mix", n);
    } else {
        store.setString("mix", std::to_string(n));
    }
    // Deletes the key that the previous frame set and sets the next one: frame 4 removes gone1 and
    // sets gone2, and frame 5 removes gone2. So exactly one of the three exists after any frame.
    store.deleteKey(name("gone", n % 3));
    store.setInt(name("gone", (n + 1) % 3), n);
}

void runWriter(const fs::path& dataDir, int reportFd, std::chrono::milliseconds checkpointInterval) {
    struct stat report {};
    if (::fstat(reportFd, &report) != 0 || !S_ISFIFO(report.st_mode)) std::_Exit(5); // never write reports into a file
    auto store = SqlitePreferenceStore::open(dataDir / "prefs.sqlite3", {checkpointInterval});
    // Each way out has its own exit status, which run() quotes: 5 when the descriptor is not a
    // pipe, 3 when the store cannot write to its file, 4 when a report fails.
    if (!store->isWritingToFile()) std::_Exit(3);
    for (std::int32_t n = store->getInt("frame") + 1;; ++n) {
        const std::int32_t begun = -n;
        // Sent before anything is written. If the kill lands between the commit and its report,
        // the checker still knows that frame n may be in the store.
        if (::write(reportFd, &begun, sizeof begun) != sizeof begun) std::_Exit(4);
        writeFrame(*store, n);
        store->commitFrame();
        // A commit held back by a checkpoint lands with a later frame's.
        if (!store->hasUnsavedChanges() && ::write(reportFd, &n, sizeof n) != sizeof n) std::_Exit(4);
    }
}

// Returns an empty string when all is well, otherwise the first problem found. On the way it
// brings expected and expectedFrame up to the frame in the store, so it has to be called once for
// each kill, in order, with the same pair.
std::string verify(const fs::path& dataDir, const Reports& reports, MemoryPreferenceStore& expected, std::int32_t& expectedFrame) {
    const fs::path file = dataDir / "prefs.sqlite3";
    if (!fs::exists(file)) {
        // No file is fine only while nothing has been reported as committed.
        return reports.committed == 0 ? "" : "the store file is gone";
    }
    // Looks at the raw file before the store opens it, because opening may change what is there.
    const std::string integrity = integrityOf(file);
    if (integrity != "ok") return "integrity check: " + integrity;

    auto store = SqlitePreferenceStore::open(file);
    if (!store->isWritingToFile()) return "the store does not open for writing: " + store->savingProblem();
    if (anythingMovedAside(dataDir)) return "the store was moved aside as invalid";
    // With frame 41 reported committed and 42 begun, the store may hold 41 or 42. 40 would mean a
    // committed frame was lost, and 43 one that was never started.
    const std::int32_t found = store->getInt("frame");
    // The writer may have committed frames it did not get to report, never one it did not begin.
    if (found < reports.committed || found > std::max(reports.begun, reports.committed)) {
        return "store holds frame " + std::to_string(found) + " but the writer reported frame " +
               std::to_string(reports.committed) + " committed and began " + std::to_string(reports.begun);
    }
    // The copy in memory can only go forward. It replays each frame in turn, because older frames
    // still show: after frame 50, k3 holds what frame 43 wrote.
    if (found < expectedFrame) return "frame went back from " + std::to_string(expectedFrame) + " to " + std::to_string(found);
    while (expectedFrame < found) writeFrame(expected, ++expectedFrame);
    for (const std::string& key : keysTouched()) {
        const std::string want = describe(expected, key);
        const std::string got = describe(*store, key);
        if (want != got) return "after frame " + std::to_string(found) + " \"" + key + "\" is " + got + ", expected " + want;
    }
    return "";
}

// Trouble with the pipe or the writer itself ends the drill early, while a failed check is noted
// and the next kill goes ahead. The seed fixes the sequence of random draws, not the exact point
// at which a kill lands.
Result run(const Options& options) {
    Result result;
    MemoryPreferenceStore expected;
    std::int32_t expectedFrame = 0;
    std::mt19937 random(options.seed);

    for (int kill = 0; kill < options.kills; ++kill) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) {
            result.failures.push_back("pipe failed");
            break;
        }
        std::vector<std::string> args = options.writerCommand;
        // Placeholders are replaced only when they are the whole argument. The descriptor is
        // always 3, as arranged by the spawn actions below.
        for (std::string& arg : args) {
            if (arg == "<dir>") arg = options.dataDir.string();
            if (arg == "<fd>") arg = "3";
        }
        // The pointers lead into the strings of args, which must not be changed or moved until the
        // writer has started.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In this order: the read end may itself be fd 3.
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        // If the write end already is descriptor 3 it is left alone: closing it after the copy
        // would take away the very pipe the writer needs.
        if (pipeFds[1] != 3) {
            posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
            posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        }
        pid_t child = 0;
        const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        // The parent's own write end is closed by now. Held open, it would keep the pipe from ever
        // reaching its end after the writer dies.
        if (spawned != 0) {
            ::close(pipeFds[0]);
            result.failures.push_back("cannot start the writer " + args[0]);
            break;
        }

        // Most kills land while frames are being written; some while the writer is still opening
        // the store.
        Reports reports{expectedFrame, expectedFrame};
        bool eof = false;
        // Four times out of five, on average, this waits until a new frame is committed, giving up
        // after 10 s of silence or at the end of the pipe. Otherwise the random delay starts at
        // once.
        if (random() % 5 != 0) {
            while (!eof && reports.committed == expectedFrame && readReports(pipeFds[0], 10000, reports, eof)) {
            }
        }
        std::uniform_int_distribution<long> life(0, options.maxLife.count());
        std::this_thread::sleep_for(std::chrono::microseconds(life(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // Reads what the dead writer left in the pipe. Without this, committed could be too low,
        // and a lost frame would pass unnoticed.
        while (!eof) {
            if (!readReports(pipeFds[0], 1000, reports, eof)) break;
        }
        ::close(pipeFds[0]);
        // The writer loops for ever, so an end not caused by a signal means that it gave up before
        // the kill.
        if (!WIFSIGNALED(status)) {
            result.failures.push_back("the writer exited by itself with status " + std::to_string(WEXITSTATUS(status)));
            break;
        }

        ++result.kills;
        // Compared before verify() moves expectedFrame on; afterwards the difference would be
        // gone.
        if (reports.committed > expectedFrame) ++result.killsAfterFrames;
        const std::string failure = verify(options.dataDir, reports, expected, expectedFrame);
        if (!failure.empty()) {
            result.failures.push_back("kill " + std::to_string(kill + 1) + ": " + failure);
        }
        if (options.verbose && (kill + 1) % 50 == 0) {
            std::printf("%d kills, frame %d, %zu failures\n", kill + 1, expectedFrame, result.failures.size());
            std::fflush(stdout);
        }
    }
    // The last frame the in-memory copy was brought up to, not the last one the writer reported.
    result.lastFrame = expectedFrame;
    return result;
}

} // namespace dw::crashdrill
