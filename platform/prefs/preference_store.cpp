/*
 * Holds the state shared across the program around the active store: the pointer behind prefs(),
 * the frame writers and the commit watch. A store is installed once at start-up, and game code
 * then reaches it through prefs(). When a store commits, it first calls runFrameWriters, so the
 * values they set join that commit.
 */
#include "platform/prefs/preference_store.h"

#include "platform/prefs/active_store.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/sqlite_preference_store.h"

#include "platform/engine/log.h"

#include <cassert>
#include <system_error>
#include <utility>
#include <vector>

namespace dw {

namespace {

// Borrowed, not owned: nothing here deletes the store.
PreferenceStore* g_activeStore = nullptr;

struct FrameWriter {
    FrameWriterId id;
    std::function<void()> write;
};
std::vector<FrameWriter> g_frameWriters;
FrameWriterId g_nextFrameWriterId = 1;
bool g_runningFrameWriters = false;

} // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::openFile(const std::filesystem::path& dataDir) {
    return SqlitePreferenceStore::open(dataDir / "prefs.sqlite3");
}

std::unique_ptr<PreferenceStore> PreferenceStore::openInMemory() {
    return std::make_unique<MemoryPreferenceStore>();
}

void setActivePreferenceStore(PreferenceStore* store) {
    g_activeStore = store;
}

bool hasActivePreferenceStore() {
    return g_activeStore != nullptr;
}

PreferenceStore& prefs() {
    assert(g_activeStore && "prefs() called with no store installed: call setActivePreferenceStore() at start-up");
    // Reached when NDEBUG compiles the assert out: callers then share one fallback store, and the
    // error is logged once.
    if (!g_activeStore) {
        static MemoryPreferenceStore fallback;
        static bool reported = false;
        if (!reported) {
            log::error("prefs: prefs() was called with no store installed; using a store in memory, so nothing is "
                       "saved. Install one with setActivePreferenceStore() at start-up");
            reported = true;
        }
        return fallback;
    }
    return *g_activeStore;
}

FrameWriterId addFrameWriter(std::function<void()> writer) {
    g_frameWriters.push_back({g_nextFrameWriterId, std::move(writer)});
    // Ids count up and are not reused, so removing an old id again cannot hit a later writer.
    return g_nextFrameWriterId++;
}

void removeFrameWriter(FrameWriterId id) {
    std::erase_if(g_frameWriters, [id](const FrameWriter& w) { return w.id == id; });
}

void runFrameWriters() {
    // A writer that leads back here would otherwise start the whole list again from inside itself.
    if (g_runningFrameWriters) {
        return;
    }
    g_runningFrameWriters = true;
    // A writer may add or remove writers.
    const auto snapshot = g_frameWriters;
    // Going through the copy means a writer removed midway still runs this time, and one added
    // waits for the next run.
    for (const FrameWriter& writer : snapshot) {
        writer.write();
    }
    g_runningFrameWriters = false;
}

namespace {
CommitWatch g_commitWatch;
} // namespace

void setCommitWatch(CommitWatch watch) {
    g_commitWatch = std::move(watch);
}

const CommitWatch& commitWatch() {
    return g_commitWatch;
}

void detachIfActive(const PreferenceStore* store) {
    // If store B has replaced A, destroying A must leave B installed.
    if (g_activeStore == store) {
        g_activeStore = nullptr;
    }
}

} // namespace dw
