/*
 * Loads, merges and saves the controls. The default bindings come from the "KeyMap" asset, and the
 * player's file in the settings folder is laid over them; saving writes the differences back
 * through a temporary file. The folder is held in one process-wide value that useSettingsFolder
 * sets, so it has to be set before applyPlayerBindings runs for the player's file to be found.
 * Problems with the asset or the file are logged and leave usable bindings.
 */
#include "frontend/key_bindings_file.h"

#include "frontend/saved_key_bindings.h"

#include <cstdlib>
#include <ctime>
#include <iterator>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/world.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/input_state.h"

namespace frontend {
namespace {

constexpr const char* kFileName = "keymap.json";

// Holds the run's folder inside a function, so it is created on first use. It stays empty until
// useSettingsFolder is called, and empty means default controls.
std::optional<std::filesystem::path>& folderInUse() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::optional<std::filesystem::path> absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as not set, so settingsFolder goes on to its next choice.
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;  // the base-directory rules ignore relative ones
    return path;
}

// Keeps the text of a key map the game could not use in full beside it, once: the same text
// already kept is not kept again. Returns the words for the log line.
std::string keepAside(const std::filesystem::path& file, const std::string& text) {
    std::error_code ec;
    const std::string prefix = file.filename().string() + ".unused-";
    // With the error code passed in, a folder that cannot be opened gives an empty loop rather
    // than an exception, and the copy is then attempted below.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        // Looks at names that begin with the prefix, such as "keymap.json.unused-" followed by a
        // time stamp.
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        if (std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()) == text) {
            return "; its text is kept in " + entry.path().string();
        }
    }
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // The stamp is in UTC and has no colons or spaces, so it does not shift with the time zone and
    // fits in a file name.
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::filesystem::path aside = file.parent_path() / (prefix + stamp);
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing before the check brings out write errors that buffering would still hide, and also
    // catches a file that never opened.
    if (!out.flush()) return "; its text could not be kept aside either";
    return "; its text is kept in " + aside.string();
}

// A missing field and one that is not a string both come back as empty text, so callers need a
// single test.
std::string text(const nlohmann::json& entry, const char* field) {
    return entry.contains(field) && entry[field].is_string() ? entry[field].get<std::string>() : std::string();
}

} // namespace

dw::KeyBindings defaultBindings(dw::Resources& resources) {
    std::vector<dw::KeyBinding> bindings;
    const nlohmann::json* map = resources.json("KeyMap");
    if (!map || !map->is_object() || !map->contains("actions") || !(*map)["actions"].is_array()) {
        dw::log::error("KeyMap: no \"actions\" list; every key stands for itself and the pad presses nothing");
        return dw::KeyBindings{};
    }
    for (const nlohmann::json& entry : (*map)["actions"]) {
        dw::KeyBinding b;
        b.action = entry.is_object() ? text(entry, "action") : std::string();
        b.gameKey = entry.is_object() ? text(entry, "gameKey") : std::string();
        // One bad entry costs that action alone; the rest of the list is still read.
        if (b.action.empty() || b.gameKey.empty()) {
            dw::log::error("KeyMap: an action without a name or a game key is skipped: {}", entry.dump());
            continue;
        }
        b.caption = text(entry, "caption");
        if (b.caption.empty()) b.caption = b.action;
        // The game key stands in only when "key" is absent. A "key" that is present but empty
        // stays empty, which leaves the action without a keyboard key.
        b.key = entry.contains("key") ? text(entry, "key") : b.gameKey;
        b.pad = text(entry, "pad");
        b.fixed = entry.value("fixed", false);
        bindings.push_back(std::move(b));
    }
    return dw::KeyBindings(std::move(bindings));
}

dw::KeyBindings playerBindings(dw::Resources& resources, const std::filesystem::path& folder) {
    dw::KeyBindings bindings = defaultBindings(resources);
    const std::filesystem::path file = folder / kFileName;
    std::error_code ec;
    // A failed look at the file counts as no file, so the defaults are returned without a log
    // line.
    if (!std::filesystem::exists(file, ec)) return bindings;
    std::ifstream in(file, std::ios::binary);
    // The text is read whole because it is needed twice: to apply the bindings and, if some of it
    // was unusable, to keep a copy.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const SavedBindingsRead read = applySavedBindings(bindings, text);
    if (read.isKeyMap && read.leftOut.empty()) return bindings;
    // The next change in the settings rewrites the file with only what could be used: the
    // player's own text stays beside it.
    const std::string kept = keepAside(file, text);
    if (!read.isKeyMap) {
        dw::log::error("{}: not a key map; the default controls are used{}", file.string(), kept);
        // Built afresh from the asset, so the result does not depend on what the failed read did
        // to the first set.
        return defaultBindings(resources);
    }
    for (const std::string& what : read.leftOut) {
        dw::log::error("{}: {} is not a control that can be bound; left as it was{}", file.string(), what, kept);
    }
    return bindings;
}

bool savePlayerBindings(const dw::KeyBindings& bindings, const dw::KeyBindings& defaults, const std::filesystem::path& folder) {
    std::error_code ec;
    // The error is not looked at here: if the folder could not be made, opening the temporary file
    // fails and the check after the write reports it.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    const std::filesystem::path temporary = folder / (std::string(kFileName) + ".new");
    {
        // The inner block closes the stream before the rename, so the file is complete when it
        // takes its final name. It lies in the same folder so that the rename need not cross file
        // systems.
        std::ofstream written(temporary, std::ios::trunc);
        written << savedBindingsText(bindings, defaults);
        if (!written.flush()) {
            dw::log::error("cannot write the key map {}; the controls are kept for this run only", temporary.string());
            return false;
        }
    }
    // Replaced whole: a crash while writing leaves the old file, never half a new one.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        dw::log::error("cannot write the key map {}: {}; the controls are kept for this run only", file.string(), ec.message());
        return false;
    }
    return true;
}

// The order matters: a given folder is used as it stands, without the absolute-path test or the
// added game folder that the environment's choices get.
std::optional<std::filesystem::path> settingsFolder(const std::optional<std::filesystem::path>& given) {
    if (given) return given;
    if (auto xdg = absoluteFromEnv("XDG_CONFIG_HOME")) return *xdg / "driftwood";
    if (auto home = absoluteFromEnv("HOME")) return *home / ".config" / "driftwood";
    return std::nullopt;
}

void useSettingsFolder(std::optional<std::filesystem::path> folder) { folderInUse() = std::move(folder); }
const std::optional<std::filesystem::path>& settingsFolderInUse() { return folderInUse(); }

void applyPlayerBindings(dw::World& world) {
    // Builds the bindings anew on each call and replaces the ones the world had, so it can be
    // called again after the folder changes.
    const std::optional<std::filesystem::path>& folder = folderInUse();
    dw::InputState::of(world).setBindings(folder ? playerBindings(world.resources(), *folder) : defaultBindings(world.resources()));
}

void installPlayerControls(dw::World& world) {
    applyPlayerBindings(world);
    dw::FocusNavigator::install(world, "Hud/FocusRing", {"Slot"});
}

} // namespace frontend
