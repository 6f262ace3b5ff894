/*
 * Chooses the data folder from the override or the environment, and creates it when asked to.
 * dataDirPath makes the choice without touching the disk, and resolveDataDir builds on its answer.
 * A failure to choose or to create the folder leaves as std::runtime_error.
 */
#include "platform/prefs/data_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace dw {

namespace {

namespace fs = std::filesystem;

// An empty or relative XDG_DATA_HOME is invalid by the base-directory rules and is ignored.
std::optional<fs::path> absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) {
        return std::nullopt;
    }
    fs::path path(value);
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

fs::path defaultDataDir() {
    if (auto xdg = absoluteFromEnv("XDG_DATA_HOME")) {
        return *xdg / "driftwood";
    }
    if (auto home = absoluteFromEnv("HOME")) {
        return *home / ".local" / "share" / "driftwood";
    }
    throw std::runtime_error("cannot find a data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
}

} // namespace

fs::path dataDirPath(const std::optional<fs::path>& override) {
    // The override is taken as it stands, even when relative; the absolute-path check applies to
    // the environment values.
    return override ? *override : defaultDataDir();
}

fs::path resolveDataDir(const std::optional<fs::path>& override) {
    const fs::path dir = dataDirPath(override);
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The second test covers a path that exists but is no folder; with ec clear, the message
    // blames that file.
    if (ec || !fs::is_directory(dir)) {
        throw std::runtime_error("cannot create the data folder " + dir.string() + ": " +
                                 (ec ? ec.message() : std::string("a file of that name is in the way")));
    }
    return dir;
}

} // namespace dw
