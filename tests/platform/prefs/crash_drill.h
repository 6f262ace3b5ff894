#pragma once

#include "platform/prefs/memory_preference_store.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// A writer process that is killed at random moments, and the checks run on its store after each
// kill. Shared by the crash test and the long soak program.
namespace dw::crashdrill {

// The changes of frame n (n >= 1): ints, floats, strings, a key changing type, deletes, and now
// and then a delete of everything.
void writeFrame(PreferenceStore& store, std::int32_t n);

// The writer: opens the store in dataDir and runs frames from the one after the last stored,
// reporting on reportFd each frame it begins and each frame up to which everything is committed.
// Never returns.
[[noreturn]] void runWriter(const std::filesystem::path& dataDir, int reportFd, std::chrono::milliseconds checkpointInterval);

struct Options {
    std::vector<std::string> writerCommand; // argv of the writer; "<dir>" and "<fd>" are filled in
    std::filesystem::path dataDir;
    int kills = 50;
    unsigned seed = 1;
    std::chrono::microseconds maxLife{40000}; // how long a writer may run once it has reported
    bool verbose = false;
};

struct Result {
    int kills = 0;
    int killsAfterFrames = 0; // kills that landed once the writer had completed frames
    std::int32_t lastFrame = 0;
    std::vector<std::string> failures;
};

Result run(const Options& options);

// What the writer said before it was killed: the last frame it began, and the last frame up to
// which everything was committed.
struct Reports {
    std::int32_t begun = 0;
    std::int32_t committed = 0;
};

// What is wrong with the store in dataDir after a kill, "" if nothing. expected must hold the
// state after expectedFrame frames; it is advanced to the frame found in the store.
std::string verify(const std::filesystem::path& dataDir, const Reports& reports, MemoryPreferenceStore& expected,
                   std::int32_t& expectedFrame);

} // namespace dw::crashdrill
