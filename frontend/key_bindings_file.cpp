#include "frontend/key_bindings_file.h"

#include <cstdlib>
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

std::optional<std::filesystem::path>& folderInUse() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::optional<std::filesystem::path> absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;  // the base-directory rules ignore relative ones
    return path;
}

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
        if (b.action.empty() || b.gameKey.empty()) {
            dw::log::error("KeyMap: an action without a name or a game key is skipped: {}", entry.dump());
            continue;
        }
        b.caption = text(entry, "caption");
        if (b.caption.empty()) b.caption = b.action;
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
    if (!std::filesystem::exists(file, ec)) return bindings;
    std::ifstream in(file);
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    if (saved.is_discarded() || !saved.is_object()) {
        dw::log::error("{}: not a key map; the default controls are used", file.string());
        return bindings;
    }
    for (const auto& [table, pad] : {std::pair{"keys", false}, std::pair{"pad", true}}) {
        if (!saved.contains(table) || !saved[table].is_object()) continue;
        for (const auto& [action, value] : saved[table].items()) {
            const bool set = value.is_string() && (pad ? bindings.setPad(action, value.get<std::string>())
                                                       : bindings.setKey(action, value.get<std::string>()));
            if (!set) dw::log::error("{}: '{}' in \"{}\" is not a control that can be bound; left as it was", file.string(), action, table);
        }
    }
    return bindings;
}

bool savePlayerBindings(const dw::KeyBindings& bindings, const dw::KeyBindings& defaults, const std::filesystem::path& folder) {
    nlohmann::json out = {{"keys", nlohmann::json::object()}, {"pad", nlohmann::json::object()}};
    for (const dw::KeyBinding& b : bindings.all()) {
        const dw::KeyBinding* base = defaults.find(b.action);
        if (!base || !dw::sameKey(base->key, b.key)) out["keys"][b.action] = b.key;
        if (!base || !dw::sameKey(base->pad, b.pad)) out["pad"][b.action] = b.pad;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    const std::filesystem::path temporary = folder / (std::string(kFileName) + ".new");
    {
        std::ofstream written(temporary, std::ios::trunc);
        written << out.dump(2) << "\n";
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

std::optional<std::filesystem::path> settingsFolder(const std::optional<std::filesystem::path>& given) {
    if (given) return given;
    if (auto xdg = absoluteFromEnv("XDG_CONFIG_HOME")) return *xdg / "driftwood";
    if (auto home = absoluteFromEnv("HOME")) return *home / ".config" / "driftwood";
    return std::nullopt;
}

void useSettingsFolder(std::optional<std::filesystem::path> folder) { folderInUse() = std::move(folder); }
const std::optional<std::filesystem::path>& settingsFolderInUse() { return folderInUse(); }

void applyPlayerBindings(dw::World& world) {
    const std::optional<std::filesystem::path>& folder = folderInUse();
    dw::InputState::of(world).setBindings(folder ? playerBindings(world.resources(), *folder) : defaultBindings(world.resources()));
}

void installPlayerControls(dw::World& world) {
    applyPlayerBindings(world);
    dw::FocusNavigator::install(world, "Hud/FocusRing", {"Slot"});
}

} // namespace frontend
