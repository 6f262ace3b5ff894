#include "crash_drill.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <random>

namespace dw {
namespace {

// A writer killed with SIGKILL at random moments, 60 times: every time the store must open,
// pass SQLite's integrity check and hold every change up to the last frame the writer reported
// as ended.
TEST(PreferenceStoreCrash, KilledWriterLosesAtMostTheFrameInProgress) {
    test::TempDir dir;
    crashdrill::Options options;
    options.writerCommand = {PREFS_CRASH_WRITER, "<dir>", "<fd>"};
    options.dataDir = dir.path();
    options.kills = 60;
    options.seed = std::random_device{}();
    options.maxLife = std::chrono::microseconds(40000);

    const crashdrill::Result result = crashdrill::run(options);

    SCOPED_TRACE("seed " + std::to_string(options.seed));
    EXPECT_EQ(result.kills, options.kills);
    for (const std::string& failure : result.failures) {
        ADD_FAILURE() << failure;
    }
    // Without this the drill could pass by killing writers before they ever wrote.
    EXPECT_GE(result.killsAfterFrames, options.kills / 2);
    EXPECT_GT(result.lastFrame, 97) << "the writer never got as far as a delete of everything";
}

} // namespace
} // namespace dw
