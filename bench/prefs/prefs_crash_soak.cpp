// bench_prefs_soak [kills] : kills a writer process at random moments (1000 times unless told)
// and checks the store after each kill, as the crash test does 60 times. Exits 1 on any failure.
#include "tests/platform/prefs/crash_drill.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

#include <unistd.h>

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc == 4 && std::strcmp(argv[1], "--writer") == 0) {
        dw::crashdrill::runWriter(argv[2], std::atoi(argv[3]), std::chrono::milliseconds(5));
    }
    dw::crashdrill::Options options;
    options.kills = argc > 1 ? std::atoi(argv[1]) : 1000;
    options.seed = std::random_device{}();
    options.verbose = true;
    options.dataDir = fs::temp_directory_path() / ("driftwood-prefs-soak-" + std::to_string(::getpid()));
    fs::create_directories(options.dataDir);
    options.writerCommand = {fs::read_symlink("/proc/self/exe").string(), "--writer", "<dir>", "<fd>"};

    std::printf("crash soak: %d kills, seed %u, store in %s\n", options.kills, options.seed, options.dataDir.c_str());
    const dw::crashdrill::Result result = dw::crashdrill::run(options);
    for (const std::string& failure : result.failures) {
        std::printf("FAILED %s\n", failure.c_str());
    }
    std::printf("crash soak: %d kills (%d after completed frames), %d frames, %zu failures\n", result.kills,
                result.killsAfterFrames, result.lastFrame, result.failures.size());
    const bool passed = result.failures.empty() && result.kills == options.kills;
    std::error_code ec;
    if (passed) {
        fs::remove_all(options.dataDir, ec); // a failing store stays for a look
    }
    return passed ? 0 : 1;
}
