#pragma once

#include "platform/prefs/preference_map.h"
#include "platform/prefs/store_backups.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// The game's persistent key-value store: 32-bit int, 32-bit float and string values per key.
// A write of another type replaces the old value. Writes are visible to reads at once; the
// changes of a frame become durable in one transaction at commitFrame(), and flush() makes
// everything durable before it returns.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // Opens <dataDir>/prefs.sqlite3, creating the folder and the file if missing. A file that is
    // not a valid store is renamed to prefs.sqlite3.corrupt-<timestamp> and a fresh store starts.
    // A file that cannot be opened for another reason (a full disk, a read-only file or folder, a
    // lock) is left alone: the store then keeps everything in memory, tries the file again now and
    // then, and says so through savingProblem().
    static std::unique_ptr<PreferenceStore> openFile(const std::filesystem::path& dataDir);
    // A store that lives only as long as the object: for tests and tools.
    static std::unique_ptr<PreferenceStore> openInMemory();

    // Missing keys, and keys holding another type, read as the default.
    virtual std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float getFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue = {}) const = 0;

    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    virtual bool hasKey(std::string_view key) const = 0;
    // Every key held, sorted: for tools that list the store (script dumps).
    virtual std::vector<std::string> keys() const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;

    // Called by the frame loop at the end of every frame: commits the frame's changes.
    virtual void commitFrame() = 0;
    // Commits and makes durable before returning.
    virtual void flush() = 0;

    // Empty while changes reach storage; otherwise why they do not, in a few plain words for the
    // player ("the disk is full"). A store in memory has nothing to report: it never meant to save.
    virtual std::string savingProblem() const { return {}; }

    // Copies of the whole store kept beside its file: one is made before the first write of every
    // run. A store in memory keeps none.
    // The copies, newest first.
    virtual std::vector<StoreBackup> backups() const { return {}; }
    // What a copy holds; nullopt when it cannot be read.
    virtual std::optional<PreferenceMap::Values> readBackup(const StoreBackup& backup) const {
        return StoreBackups::read(backup.file);
    }
    // Commits, then copies the store as it is now; false when no copy could be made. Taken before
    // a restore, so that the restore itself can be undone.
    virtual bool backUpNow() { return false; }
};

// The store the game reads and writes. The program (or a test fixture) installs it; game code
// reaches it through prefs(). Installing nullptr removes it.
void setActivePreferenceStore(PreferenceStore* store);
PreferenceStore& prefs();
bool hasActivePreferenceStore();

// Writers of game state that lives outside the store and spans several keys (the inventory's
// panels). Every backend runs them at the start of commitFrame(), and so before a flush, so what
// they write lands in that same transaction: a move between two such keys is committed whole or
// not at all. A writer must not commit or flush itself.
using FrameWriterId = std::uint64_t;
FrameWriterId addFrameWriter(std::function<void()> writer);
void removeFrameWriter(FrameWriterId id);
// Runs every writer in the order they were added; a call from inside a writer does nothing.
void runFrameWriters();

// For tools that check what reaches storage (the crash-kill run): the file store calls
// beforeWrite inside a commit once the frame writers have run, just before the frame's changes
// are written (what it sets there goes with them), and committed once they are. Empty functions
// are skipped; setCommitWatch({}) ends the watch.
struct CommitWatch {
    std::function<void()> beforeWrite;
    std::function<void()> committed;
};
void setCommitWatch(CommitWatch watch);
const CommitWatch& commitWatch();

} // namespace dw
