#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ui/key_bindings.h"

namespace dw {
class Resources;
class World;
} // namespace dw

namespace frontend {

// The game's default controls are the data asset "KeyMap"'s "actions": [{"action": "Jump",
// "caption": "Jump", "gameKey": "Space", "key": "Space", "pad": "a"}, ...] ("key" defaults to the
// game key; "fixed": true for one the player cannot change). The player's changes are kept apart,
// per user, in keymap.json in the settings folder: {"keys": {"Jump": "J"}, "pad": {"Jump": "b"}},
// only what differs from the defaults. A broken file is logged and the defaults are kept.
dw::KeyBindings defaultBindings(dw::Resources& resources);
dw::KeyBindings playerBindings(dw::Resources& resources, const std::filesystem::path& folder);
// Writes what differs from the defaults (a file with nothing in it when nothing does); false with
// a log line when it cannot be written.
bool savePlayerBindings(const dw::KeyBindings& bindings, const dw::KeyBindings& defaults, const std::filesystem::path& folder);

// The settings folder: the folder given (the game's --data-dir, so that a run with its own data
// keeps its own settings), else $XDG_CONFIG_HOME/driftwood, else ~/.config/driftwood; none when
// none of them can be told.
std::optional<std::filesystem::path> settingsFolder(const std::optional<std::filesystem::path>& given);

// The settings folder of this run, set once by the program; the Controls panel saves there.
void useSettingsFolder(std::optional<std::filesystem::path> folder);
const std::optional<std::filesystem::path>& settingsFolderInUse();
// Gives the world's input state the player's bindings (the defaults without a settings folder).
void applyPlayerBindings(dw::World& world);
// What the program sets up once for the player's controls: their bindings, and the pad's way
// through the menus with its focus ring.
void installPlayerControls(dw::World& world);

} // namespace frontend
