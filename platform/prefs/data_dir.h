#pragma once

#include <filesystem>
#include <optional>

namespace dw {

// The folder the game keeps its data in: the override (--data-dir) if given, else
// $XDG_DATA_HOME/driftwood, else ~/.local/share/driftwood. Created if missing.
// Throws std::runtime_error, naming the folder, when it cannot be created.
std::filesystem::path resolveDataDir(const std::optional<std::filesystem::path>& override);

// The same folder without creating it. Throws std::runtime_error only when no folder can be told
// at all (no override, and neither XDG_DATA_HOME nor HOME).
std::filesystem::path dataDirPath(const std::optional<std::filesystem::path>& override);

} // namespace dw
