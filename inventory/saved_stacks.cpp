/*
 * Turns item stacks into saved text and back, giving up as little as possible when the text is
 * damaged. load finds the slot's key in the preference store and hands its text to read, which
 * parses it whole or, failing that, element by element. read then leaves out empty and unknown
 * stacks and splits those above the database's limit, carrying beside each stack the index of the
 * saved element it came from. When something had to be left out, keepAside tries to put the stored
 * text in a recovery folder, so that a later save over the key does not destroy the only copy.
 */
#include "inventory/saved_stacks.h"

#include "persistence/data_storage.h"
#include "persistence/json_helper.h"
#include "persistence/slot_keys.h"
#include "platform/engine/log.h"
#include "platform/json/document.h"
#include "platform/json/json_serializer.h"
#include "platform/prefs/preference_store.h"

#include <nlohmann/json.hpp>
#include <spdlog/fmt/fmt.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <system_error>

namespace {

// UTC to the millisecond, without colons or slashes, so that it can stand in a file name.
std::string timestamp() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // The remainder is the part below a second: 12045 ms leaves 45, which is printed as 045.
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%S", &utc);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%s.%03dZ", text, static_cast<int>(millis));
    return withMillis;
}

// A new name in a folder is durable once the folder itself is synced.
bool syncFolder(const std::filesystem::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        dw::log::error("cannot open the folder {} to sync it: {}", folder.string(), std::strerror(errno));
        return false;
    }
    const bool synced = ::fsync(dir) == 0;
    // Taken before close, which may overwrite errno.
    const int syncError = errno;
    ::close(dir);
    if (!synced) {
        dw::log::error("cannot sync the folder {}: {}", folder.string(), std::strerror(syncError));
    }
    return synced;
}

// Beyond this many full stacks a count is kept whole in one record, which no slot takes: the
// rebuild then keeps it aside rather than making thousands of stacks.
constexpr std::size_t kMostStacksFromOne = 64;

// A count above the item's stack limit becomes full stacks and the rest, next to each other.
void splitOversized(std::vector<std::shared_ptr<Item>>& stacks, std::vector<std::size_t>& origins,
                    const ItemDataBaseList* database, std::vector<std::string>& notes) {
    std::vector<std::shared_ptr<Item>> result;
    std::vector<std::size_t> resultOrigins;
    result.reserve(stacks.size());
    for (std::size_t at = 0; at < stacks.size(); ++at) {
        std::shared_ptr<Item>& stack = stacks[at];
        // The limit is the database's now; the saved record's own may be stale or missing.
        const std::shared_ptr<Item> entry = database ? database->getItemByID(stack->itemID) : nullptr;
        const std::int32_t limit = entry ? entry->maxStack : 0;
        // With no database, no entry or a limit below 1 there is nothing to split by, so the
        // record passes through unchanged.
        if (limit < 1 || stack->itemValue <= limit) {
            result.push_back(std::move(stack));
            resultOrigins.push_back(origins[at]);
            continue;
        }
        std::int32_t left = stack->itemValue;
        std::size_t made = 0;
        // A count of 250 with a limit of 99 makes two full stacks and leaves 52. Because the test
        // is strict, 198 makes one full stack and leaves 99, so the rest is never empty. With a
        // limit of 1, a count of 5000 stops after 64 stacks and leaves 4936 in the last record.
        while (left > limit && made < kMostStacksFromOne) {
            auto full = stack->getCopy();
            full->itemValue = limit;
            full->maxStack = limit;
            result.push_back(std::move(full));
            left -= limit;
            ++made;
        }
        auto rest = stack->getCopy();
        rest->itemValue = left;
        rest->maxStack = limit;
        result.push_back(std::move(rest));
        notes.push_back(fmt::format("{} {} is more than one stack holds ({}): kept as {} stacks", stack->itemValue,
                                    entry->itemName, limit, made + 1));
        // Gives every piece the origin of the stack it came from: if element 3 became three
        // stacks, 3 is added three times.
        resultOrigins.resize(result.size(), origins[at]);
    }
    stacks = std::move(result);
    origins = std::move(resultOrigins);
}

// What a lenient pass over damaged text could take from it, and why the rest was left.
struct Salvage {
    std::vector<std::shared_ptr<Item>> stacks;
    std::vector<std::size_t> origins;  // each stack's element of "Items"
    // One entry or more means that something was lost, which makes read keep the stored text
    // aside.
    std::vector<std::string> problems;
};

// Each element is parsed by itself, so one bad item costs only that item. The document as a whole
// must still be valid JSON with an "Items" list.
Salvage salvage(std::string_view text) {
    Salvage result;
    // Bounded: a stack nested too deep is left out of the document and named, never printed.
    dw::Result<dw::json::Document> parsed = dw::json::parseDocument(text);
    if (!parsed) {
        result.problems.emplace_back("not valid JSON");
        return result;
    }
    const nlohmann::json& document = parsed->value;
    if (!document.is_object() || !document.contains("Items") || !document["Items"].is_array()) {
        result.problems.emplace_back("not an object with an \"Items\" list");
        return result;
    }
    std::set<std::size_t> tooDeep;
    for (const std::string& path : parsed->cut) {
        std::size_t index = 0;
        // A path beginning "Items[4]" gives 4, however deep the cut lies below it. A path outside
        // the list is reported without an index.
        const bool inStack = std::sscanf(path.c_str(), "Items[%zu]", &index) == 1;
        if (inStack) tooDeep.insert(index);
        result.problems.push_back((inStack ? "Items[" + std::to_string(index) + "]" : std::string("a value")) +
                                  ": nested deeper than " + std::to_string(dw::json::kMaxDepth) + " levels");
    }
    const nlohmann::json& items = document["Items"];
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Already named as a problem. Its element lacks the part that was cut, so it must not be
        // read as if it were complete.
        if (tooDeep.contains(i)) continue;
        dw::Result<Item> item = dw::json::fromJson<Item>(items[i].dump());
        if (!item) {
            result.problems.push_back("Items[" + std::to_string(i) + "]: " + item.error().message);
            continue;
        }
        result.stacks.push_back(std::make_shared<Item>(std::move(*item)));
        // The index in "Items", not in stacks: if element 1 fails, the origins run 0, 2.
        result.origins.push_back(i);
    }
    return result;
}

} // namespace

std::string SavedStacks::write(const std::vector<std::shared_ptr<Item>>& stacks) { return JsonHelper::ToJson(stacks); }

// The returned stacks and *origins run in step. *intact becomes true only when nothing was left
// out and nothing was split. intact and origins may be null, and so may database, which turns off
// the id check and the splitting.
std::vector<std::shared_ptr<Item>> SavedStacks::read(std::string_view key, std::string_view text,
                                                     const ItemDataBaseList* database, bool* intact,
                                                     std::vector<std::size_t>* origins) {
    Salvage found;
    if (auto whole = JsonHelper::FromJson<std::shared_ptr<Item>>(text); whole) {
        // A value this game wrote reads in one pass; only damaged text needs the lenient one.
        found.stacks = std::move(*whole);
        for (std::size_t i = 0; i < found.stacks.size(); ++i) found.origins.push_back(i);
    } else {
        found = salvage(text);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < found.stacks.size(); ++i) {
        const std::shared_ptr<Item>& stack = found.stacks[i];
        if (stack->itemValue < 1) {
            found.problems.push_back("a stack of " + std::to_string(stack->itemValue) + " of item " +
                                     std::to_string(stack->itemID));
            continue;
        }
        if (database && !database->getItemByID(stack->itemID)) {
            found.problems.push_back("no item with id " + std::to_string(stack->itemID) + " (\"" + stack->itemName +
                                     "\") in the database");
            continue;
        }
        // Closes the gaps in place and keeps the order. If element 1 of four is rejected, elements
        // 2 and 3 move down one place and the origins become 0, 2, 3.
        if (kept != i) {
            found.stacks[kept] = std::move(found.stacks[i]);
            found.origins[kept] = found.origins[i];
        }
        ++kept;
    }
    found.stacks.resize(kept);
    found.origins.resize(kept);
    // Notes stay apart from problems because a split loses no items: it clears *intact and logs a
    // warning, but makes no recovery copy.
    std::vector<std::string> notes;
    splitOversized(found.stacks, found.origins, database, notes);
    if (origins) {
        *origins = found.origins;
    }
    if (intact) {
        *intact = found.problems.empty() && notes.empty();
    }
    if (!notes.empty()) {
        std::string said;
        for (const auto& note : notes) {
            said += said.empty() ? note : "; " + note;
        }
        dw::log::warn("saved value '{}': {}", key, said);
    }
    if (found.problems.empty()) {
        // A member of a local is not moved from implicitly on return, so without std::move the
        // vector would be copied.
        return std::move(found.stacks);
    }
    std::string why;
    for (const auto& problem : found.problems) {
        why += why.empty() ? problem : "; " + problem;
    }
    // The stored text goes into the log only when no recovery file could be made, as its last
    // remaining trace.
    if (auto kept = keepAside(key, text)) {
        dw::log::error("saved value '{}' could not be read in full ({}); starting with the {} stack(s) that could, "
                       "the stored text is kept in {}",
                       key, why, found.stacks.size(), kept->string());
    } else {
        dw::log::error("saved value '{}' could not be read in full ({}); starting with the {} stack(s) that could; "
                       "no recovery folder, so the stored text follows: {}",
                       key, why, found.stacks.size(), text);
    }
    return std::move(found.stacks);
}

std::vector<std::shared_ptr<Item>> SavedStacks::load(std::string_view base, const ItemDataBaseList* database,
                                                     bool* intact, std::vector<std::size_t>* origins) {
    if (intact) {
        *intact = true;
    }
    const std::string key = persistence::slotKey(base);
    const dw::PreferenceStore& store = dw::prefs();
    // A key that was never saved is an empty and intact value. *origins is left as the caller
    // passed it.
    if (!store.hasKey(key)) {
        return {};
    }
    // A key of another type reads as the default given, so two different defaults tell the type.
    std::string text = store.getString(key, "a");
    // A stored string "a" comes back as "a" both times, while a value of another type gives "a"
    // and then "b".
    if (text == "a" && store.getString(key, "b") == "b") {
        std::string original;
        // The same trick tells the numbers apart: a stored integer reads alike under both
        // defaults, and anything else is taken as a float.
        if (store.getInt(key, 0) == store.getInt(key, 1)) {
            original = std::to_string(store.getInt(key, 0));
        } else {
            original = fmt::format("{}", store.getFloat(key, 0.0f));
        }
        if (intact) {
            *intact = false;
        }
        if (auto kept = keepAside(key, original)) {
            dw::log::error("saved value '{}' holds the number {}, not a list of stacks; starting with no stacks, the "
                           "number is kept in {}",
                           key, original, kept->string());
        } else {
            dw::log::error("saved value '{}' holds the number {}, not a list of stacks; starting with no stacks", key,
                           original);
        }
        return {};
    }
    return read(key, text, database, intact, origins);
}

// A path is returned only when the content and the file's name have both been synced. On any
// failure the result is empty, and the callers word their log entry accordingly.
std::optional<std::filesystem::path> SavedStacks::keepAside(std::string_view key, std::string_view text) {
    const std::filesystem::path& dataFolder = DataStorage::persistentDataFolder();
    if (dataFolder.empty()) {
        return std::nullopt;
    }
    const std::filesystem::path folder = dataFolder / "recovered";
    std::error_code error;
    const bool madeFolder = std::filesystem::create_directories(folder, error);
    // Only a newly made folder adds a name to its parent. A failed sync here is logged by
    // syncFolder and does not stop the copy.
    if (!error && madeFolder) {
        syncFolder(dataFolder);
    }
    if (error) {
        dw::log::error("cannot make the recovery folder {}: {}", folder.string(), error.message());
        return std::nullopt;
    }
    const std::string stem = std::string(key) + "-" + timestamp();
    std::filesystem::path file = folder / (stem + ".json");
    // Copies of one key made in the same millisecond get the endings -2, -3 and so on.
    for (int n = 2; std::filesystem::exists(file, error); ++n) {
        file = folder / (stem + "-" + std::to_string(n) + ".json");
    }
    // The copy may be the only one left of the value once the store's is replaced, so it reaches
    // the disk, its name included, before this returns.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // O_EXCL makes the open fail if the file appeared after the exists test, so an earlier copy is
    // not overwritten.
    if (fd < 0) {
        dw::log::error("cannot write the recovery file {}: {}", file.string(), std::strerror(errno));
        return std::nullopt;
    }
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < text.size()) {
        // write may take fewer bytes than asked, so the loop goes on from done. An interrupted
        // call is tried again, and any other error, or no progress, ends it.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        ok = n > 0;
        done += ok ? static_cast<std::size_t>(n) : 0;
    }
    // After a failed write fsync is not called, so errno still belongs to the write.
    ok = ok && ::fsync(fd) == 0;
    const int writeError = errno;
    ::close(fd);
    if (!ok) {
        dw::log::error("cannot write the recovery file {}: {}", file.string(), std::strerror(writeError));
        return std::nullopt;
    }
    // Until the folder is synced the new name could vanish in a crash, so the copy is not reported
    // as kept.
    if (!syncFolder(folder)) {
        return std::nullopt;
    }
    return file;
}
