// The preference store against its targets: a set visible at once (<= 1 us); the frame-end commit
// of 10 changed keys over 100,000 frames with background checkpoints running: none over 1 ms and
// p99 <= 100 us, a commit that meets the checkpointer's lock giving up within 0.2 ms (its changes
// go with the next frame end, nothing lost: "unsaved" is what is left after the last frame end
// and is committed at close); a flush; and, for comparison, the same 10 changes saved the way a
// plain settings file is (rewrite 100 keys to a temporary file, fsync, rename): the commit should
// be at least 10 times cheaper. Timings on a shared machine carry its load: run it on a quiet
// one, or pinned (taskset -c 2,3), to see the store's own figures.
// g++ 12 at -O2 reports impossible overlaps inside std::string's own copies (GCC bug 105651).
#pragma GCC diagnostic ignored "-Wrestrict"

#include "platform/prefs/sqlite_preference_store.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class ScratchDir {
public:
    explicit ScratchDir(const std::string& name)
        : m_path(fs::temp_directory_path() / ("driftwood-prefs-bench-" + std::to_string(::getpid()) + "-" + name)) {
        std::error_code ec;
        fs::remove_all(m_path, ec);
        fs::create_directories(m_path);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

struct Spread {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

Spread spreadOf(std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))]; };
    return {at(0.5), at(0.99), micros.back()};
}

void report(benchmark::State& state, const Spread& spread) {
    state.counters["median_us"] = spread.median;
    state.counters["p99_us"] = spread.p99;
    state.counters["max_us"] = spread.max;
}

std::vector<std::string> keyNames(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("Key" + std::to_string(i) + "1");
    return keys;
}

// The 10 changes of one frame: ints, a float and strings, as play produces them.
template <typename Apply>
void tenChanges(int frame, const std::vector<std::string>& keys, Apply&& apply) {
    for (int i = 0; i < 10; ++i) {
        const std::string& key = keys[static_cast<std::size_t>((frame * 7 + i * 13) % static_cast<int>(keys.size()))];
        apply(key, i, frame);
    }
}

void applyToStore(dw::PreferenceStore& store, const std::string& key, int i, int frame) {
    if (i < 6) {
        store.setInt(key, frame + i);
    } else if (i < 8) {
        store.setFloat(key, static_cast<float>(frame) * 0.01f);
    } else {
        store.setString(key, "{\"Items\":[{\"id\":" + std::to_string(frame) + ",\"stack\":" + std::to_string(i) + "}]}");
    }
}

struct CommitRun {
    std::string name;
    Spread all;
    double writtenP99 = 0;
    long overOneMs = 0;
    std::uint64_t deferred = 0;
    std::uint64_t lockWaits = 0;
};
std::vector<CommitRun> g_commitRuns;
Spread g_commitSpread;
Spread g_baselineSpread;

void BM_SetVisibleAtOnce(benchmark::State& state) {
    ScratchDir dir("set");
    auto store = dw::SqlitePreferenceStore::open(dir.path() / "prefs.sqlite3");
    const auto keys = keyNames(100);
    std::size_t n = 0;
    for (auto _ : state) {
        const std::string& key = keys[n % keys.size()];
        store->setInt(key, static_cast<std::int32_t>(n));
        benchmark::DoNotOptimize(store->getInt(key));
        ++n;
    }
}
BENCHMARK(BM_SetVisibleAtOnce);

void BM_SetStringVisibleAtOnce(benchmark::State& state) {
    ScratchDir dir("setstring");
    auto store = dw::SqlitePreferenceStore::open(dir.path() / "prefs.sqlite3");
    const auto keys = keyNames(100);
    const std::string inventory(400, 'i'); // about the size of a saved inventory
    std::size_t n = 0;
    for (auto _ : state) {
        const std::string& key = keys[n % keys.size()];
        store->setString(key, inventory);
        benchmark::DoNotOptimize(store->getString(key));
        ++n;
    }
}
BENCHMARK(BM_SetStringVisibleAtOnce);

// Args: the checkpoint interval in ms and the length of a frame in us. The game commits 60 frames
// per 1 s checkpoint; 15 ms over 250 us frames and 60 ms over 1 ms frames keep exactly that ratio,
// so the log grows as much between checkpoints as in play, only 66 and 16 times faster. A
// checkpoint holds commits back for its few milliseconds of syncs, so the shorter the frames, the
// more frame ends it spans ("deferred"); in play, with 16.7 ms frames, it is rarely more than one.
// 1000 ms with back-to-back commits is the unrealistic worst case: tens of thousands of commits
// pile up in the log between two checkpoints.
void BM_FrameCommit(benchmark::State& state) {
    constexpr int kFrames = 100000;
    ScratchDir dir("commit");
    auto store = dw::SqlitePreferenceStore::open(dir.path() / "prefs.sqlite3", {std::chrono::milliseconds(state.range(0))});
    const auto keys = keyNames(100);
    for (int frame = 0; frame < 100; ++frame) tenChanges(frame, keys, [&](auto&... a) { applyToStore(*store, a...); });
    store->flush();
    std::vector<double> micros;
    micros.reserve(kFrames);
    double maxWithoutWait = 0; // commits that did not meet the checkpointer's lock
    std::vector<double> written; // frame ends that wrote, leaving out those held back
    for (auto _ : state) {
        const auto frameLength = std::chrono::microseconds(state.range(1));
        auto frameStart = Clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            tenChanges(frame, keys, [&](auto&... a) { applyToStore(*store, a...); });
            const std::uint64_t waitsBefore = store->lockWaits();
            const std::uint64_t deferredBefore = store->deferredCommits();
            const auto start = Clock::now();
            store->commitFrame();
            const auto end = Clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
            if (store->deferredCommits() == deferredBefore) written.push_back(micros.back());
            if (store->lockWaits() == waitsBefore) {
                maxWithoutWait = std::max(maxWithoutWait, micros.back());
            }
            // The rest of the frame: the game's own work, here a wait.
            frameStart += frameLength;
            while (Clock::now() < frameStart) {
            }
            if (frameStart < end) frameStart = end;
        }
    }
    const Spread spread = spreadOf(micros);
    if (state.range(0) == 15) g_commitSpread = spread;
    const long overOneMs = std::count_if(micros.begin(), micros.end(), [](double us) { return us > 1000; });
    state.counters["over_1ms"] = static_cast<double>(overOneMs);
    report(state, spread);
    const auto stats = store->checkpointStats();
    state.counters["checkpoints"] = static_cast<double>(stats.checkpoints);
    state.counters["log_restarts"] = static_cast<double>(stats.logRestarts);
    state.counters["lock_waits"] = static_cast<double>(store->lockWaits());
    state.counters["max_us_no_wait"] = maxWithoutWait;
    state.counters["deferred"] = static_cast<double>(store->deferredCommits());
    const Spread writes = written.empty() ? Spread{} : spreadOf(written);
    state.counters["written_p99_us"] = writes.p99;
    state.counters["written_median_us"] = writes.median;
    state.counters["unsaved"] = store->hasUnsavedChanges() ? 1 : 0;
    g_commitRuns.push_back({std::to_string(state.range(0)) + " ms checkpoints, " +
                                (state.range(1) > 0 ? std::to_string(state.range(1)) + " us frames" : std::string("back to back")),
                            spread, writes.p99, overOneMs, store->deferredCommits(), store->lockWaits()});
}
BENCHMARK(BM_FrameCommit)
    ->ArgNames({"checkpoint_ms", "frame_us"})
    ->Args({15, 250})
    ->Args({60, 1000})
    ->Args({1000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_Flush(benchmark::State& state) {
    ScratchDir dir("flush");
    auto store = dw::SqlitePreferenceStore::open(dir.path() / "prefs.sqlite3");
    const auto keys = keyNames(100);
    int frame = 0;
    for (auto _ : state) {
        store->setString("DataInventory1", "{\"Items\":[" + std::to_string(frame++) + "]}");
        store->flush();
    }
}
BENCHMARK(BM_Flush)->Unit(benchmark::kMicrosecond);

// What a plain settings file costs for the same frame: the whole file of 100 keys rewritten to a
// temporary file, synced and renamed over the old one.
void BM_SettingsFileBaseline(benchmark::State& state) {
    constexpr int kFrames = 5000;
    ScratchDir dir("baseline");
    const fs::path file = dir.path() / "settings.cfg";
    const fs::path temporary = dir.path() / "settings.cfg.tmp";
    std::map<std::string, std::string> settings;
    const auto keys = keyNames(100);
    for (const std::string& key : keys) settings.emplace(key, std::string(1, '0'));
    std::vector<double> micros;
    micros.reserve(kFrames);
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            tenChanges(frame, keys, [&](const std::string& key, int i, int f) { settings[key] = std::to_string(f + i); });
            const auto start = Clock::now();
            std::string text;
            for (const auto& [key, value] : settings) {
                text.append(key).append(1, '=').append(value).append(1, '\n');
            }
            const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0) {
                state.SkipWithError("cannot write the settings file");
                break;
            }
            ::close(fd);
            fs::rename(temporary, file);
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        }
    }
    if (micros.empty()) return;
    g_baselineSpread = spreadOf(micros);
    report(state, g_baselineSpread);
}
BENCHMARK(BM_SettingsFileBaseline)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!g_commitRuns.empty()) {
        std::printf("\nframe-end commits of 10 keys, 100,000 frames (target: none over 1 ms, p99 <= 100 us):\n");
        for (const CommitRun& run : g_commitRuns) {
            std::printf("  %-36s over 1 ms %ld, p99 %.1f us (of commits that wrote %.1f us), max %.1f us; "
                        "%llu held to the next frame end, %llu met the lock\n",
                        run.name.c_str(), run.overOneMs, run.all.p99, run.writtenP99, run.all.max,
                        static_cast<unsigned long long>(run.deferred), static_cast<unsigned long long>(run.lockWaits));
        }
    }
    if (g_commitSpread.median > 0 && g_baselineSpread.median > 0) {
        std::printf("\nframe-end commit of 10 keys (60 commits per checkpoint): median %.1f us, p99 %.1f us, max %.1f us\n",
                    g_commitSpread.median, g_commitSpread.p99, g_commitSpread.max);
        std::printf("settings file rewrite + fsync + rename:            median %.1f us, p99 %.1f us, max %.1f us\n",
                    g_baselineSpread.median, g_baselineSpread.p99, g_baselineSpread.max);
        std::printf("the commit is %.1f times cheaper than the settings file (median against median)\n",
                    g_baselineSpread.median / g_commitSpread.median);
    }
    return 0;
}
