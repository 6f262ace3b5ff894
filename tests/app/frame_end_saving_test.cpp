/*
 * Checks how often an ordinary frame end commits the preference store and when it flushes instead.
 * A counting store is made the active one, and saving.atFrameEnd runs as a frame-end hook of a
 * real world. A table of steps then drives that world, and the store's totals are compared after
 * each step.
 */
#include "app/frame_end_saving.h"

#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/prefs/memory_preference_store.h"

namespace {

class CountingStore : public dw::MemoryPreferenceStore {
public:
    int commits = 0;
    int flushes = 0;
    void commitFrame() override {
        ++commits;
        MemoryPreferenceStore::commitFrame();
    }
    void flush() override {
        ++flushes;
        MemoryPreferenceStore::flush();
    }
};

// Ordinary frames commit; only the moments a player may leave flush, each once.
TEST(FrameEndSaving, FlushesAtASceneChangeAPauseAndBackgroundingAndOtherwiseCommits) {
    CountingStore store;
    dw::setActivePreferenceStore(&store);
    dw::World world;
    world.scenes().registerScene("Island", [](dw::World&) {});
    app::FrameEndSaving saving(world);
    world.addFrameEndHook([&saving] { saving.atFrameEnd(); });
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) world.step();
    };
    // The counts are running totals since the start of the test, so the order of the steps
    // matters. The pause step runs three frames: the first flushes and the other two commit,
    // taking the totals from 1 and 3 to 2 and 5. Resuming adds a commit and no flush.
    struct Step {
        const char* what;
        std::function<void()> act;
        int flushes;
        int commits;
    };
    const Step steps[] = {
        {"play", [&] { frames(3); }, 0, 3},
        {"scene change", [&] { world.scenes().loadScene("Island"); frames(1); }, 1, 3},
        {"pause", [&] { world.setTimeScale(0.0f); frames(3); }, 2, 5},
        {"resume", [&] { world.setTimeScale(1.0f); frames(1); }, 2, 6},
        {"background", [&] { saving.noteBackgrounded(); frames(2); }, 3, 7},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(store.flushes, step.flushes);
        EXPECT_EQ(store.commits, step.commits);
    }
    // The store is a local of this test, so its registration is dropped before it goes out of
    // scope.
    dw::setActivePreferenceStore(nullptr);
}

} // namespace
