/*
 * Turns relative asset paths without an extension into files under one root folder, and caches
 * what is loaded from them. A lookup first checks the path, then searches the root and after it
 * each kind folder in order. Parsed JSON and typed assets sit in two caches keyed by the
 * normalised path, the typed one by type as well, and changing the root or the kind folders
 * empties both. Failed lookups are logged and not cached, so a later call tries the disk again.
 */
#include "platform/engine/resources.h"

#include "platform/engine/log.h"
#include "platform/json/document.h"
#include "platform/json/json_reader.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

namespace dw {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kJsonExtension = ".json";

bool isDirectory(const fs::path& path) {
    // The error_code form makes a missing or unreadable path count as false instead of throwing.
    std::error_code error;
    return fs::is_directory(path, error);
}

bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

fs::path runningBinary() {
    std::error_code error;
    fs::path binary = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : binary;
}

// $DRIFTWOOD_ASSETS; else, installed, <prefix>/share/driftwood beside <prefix>/bin; else, for a
// binary of the build folder, the repository's assets. A binary elsewhere never falls back to
// the source tree it was built from: it reports the installed folder it did not find.
fs::path defaultRoot() {
    if (const char* fromEnvironment = std::getenv("DRIFTWOOD_ASSETS"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    const fs::path binary = runningBinary();
    const fs::path installed = (binary.parent_path() / DRIFTWOOD_ASSETS_FROM_BINARY).lexically_normal();
    // With no binary path, installed would be relative to the working folder, hence the test for
    // empty here.
    if (!binary.empty() && isDirectory(installed)) return installed;
    const fs::path buildTree = fs::path(DRIFTWOOD_BUILD_TREE).lexically_normal();
    // Compared component by component: the build tree /src/build contains /src/build/game but not
    // /src/build2/game, which a plain string prefix would accept.
    const bool inBuildTree =
        std::mismatch(buildTree.begin(), buildTree.end(), binary.begin(), binary.end()).first == buildTree.end();
    if (!binary.empty() && inBuildTree) return DRIFTWOOD_ASSET_DIR;
    return installed;
}

// Regular, visible files directly inside a folder, sorted by file name.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // A folder that cannot be opened sets error at once and gives an empty list.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        if (file.filename().string().starts_with('.')) continue;
        if (isRegularFile(file)) files.push_back(file);
    }
    // Directory order is unspecified. Sorting makes findFile() pick the same file each time when
    // several share a stem: a.ogg before a.wav.
    std::sort(files.begin(), files.end());
    return files;
}

std::string readableTypeName(std::string_view mangled) {
    int status = 0;
    const std::string name(mangled);
    // The demangler needs a null-terminated string, hence the copy above, and returns a malloc'd
    // buffer that must go back through free().
    char* readable = abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status);
    if (status != 0 || !readable) return name;
    std::string result(readable);
    std::free(readable);
    return result;
}

} // namespace

Resources::Resources() : m_root(defaultRoot()), m_kindFolders{"sprites", "sounds"} {}

void Resources::setRoot(fs::path root) {
    m_root = std::move(root);
    clearCache();
}

void Resources::setKindFolders(std::vector<std::string> folders) {
    m_kindFolders = std::move(folders);
    clearCache();
}

// Destroys the parsed documents, so pointers json() returned earlier dangle afterwards. Typed
// assets live on for as long as someone else shares them.
void Resources::clearCache() {
    m_json.clear();
    m_typed.clear();
}

bool Resources::acceptable(std::string_view path) const {
    if (path.empty()) {
        log::warn("an empty resource path was asked for; nothing is loaded");
        return false;
    }
    const fs::path relative(path);
    if (relative.has_root_path()) {
        log::warn("resource path '{}' is absolute; resource paths are relative to the asset folder", path);
        return false;
    }
    for (const fs::path& part : relative) {
        // Any ".." part is refused, even in a path that would end up inside the folder again, such
        // as "sprites/../sounds/hit".
        if (part == "..") {
            log::warn("resource path '{}' leaves the asset folder; nothing is loaded", path);
            return false;
        }
    }
    return true;
}

std::string Resources::cacheKey(std::string_view path) {
    // Different spellings share one entry: "ui//icon" and "ui/./icon" both become "ui/icon".
    return fs::path(path).lexically_normal().generic_string();
}

std::vector<fs::path> Resources::searchRoots() const {
    std::vector<fs::path> roots{m_root};
    for (const std::string& kind : m_kindFolders) roots.push_back(m_root / kind);
    return roots;
}

std::optional<fs::path> Resources::findFile(std::string_view path, bool wantJson) const {
    const fs::path relative(path);
    // The whole last part is used, dots included, so "map.v2" looks for map.v2.json rather than
    // map.json.
    const std::string stem = relative.filename().string();
    for (const fs::path& base : searchRoots()) {
        const fs::path folder = (base / relative).parent_path();
        if (wantJson) {
            fs::path candidate = folder / (stem + std::string(kJsonExtension));
            if (isRegularFile(candidate)) return candidate;
            continue;
        }
        for (const fs::path& file : filesIn(folder)) {
            // JSON files are passed over, so icon.json lying beside icon.png is not returned as
            // the asset.
            if (file.stem() == stem && file.extension() != kJsonExtension) return file;
        }
    }
    return std::nullopt;
}

const nlohmann::json* Resources::json(std::string_view path) {
    if (!acceptable(path)) return nullptr;
    const std::string key = cacheKey(path);
    if (auto cached = m_json.find(key); cached != m_json.end()) return &cached->second;
    const auto file = findFile(path, true);
    if (!file) {
        log::error("data asset '{}' not found: no {}{} under {}", path, path, kJsonExtension, m_root.string());
        return nullptr;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        log::error("data asset '{}' could not be opened ({})", path, file->string());
        return nullptr;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Result<json::Document> document = json::parseDocument(text);
    if (!document) {
        log::contentError(file->string(), document.error().message, "data asset '{}' is not valid JSON", path);
        return nullptr;
    }
    // A document with parts cut for depth is refused whole, so callers do not work with partial
    // data.
    if (!document->cut.empty()) {
        log::contentError(file->string(), document->cut.front(), "data asset '{}' nests deeper than {} levels", path,
                          json::kMaxDepth);
        return nullptr;
    }
    // The cache owns the value; the caller gets a pointer into it, valid until clearCache() at the
    // latest.
    return &m_json.emplace(key, std::move(document->value)).first->second;
}

std::vector<std::string> Resources::listFolder(std::string_view folder) {
    // An empty folder name lists the top of the asset folder.
    if (!folder.empty() && !acceptable(folder)) return {};
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // The set sorts the names and merges duplicates: "ui/" holding icon.png and icon.json, or icon
    // files in two kind folders, gives "ui/icon" once.
    std::set<std::string> names;
    // Tells a folder that exists but is empty, which gives an empty list quietly, from one found
    // under no search root, which is an error.
    bool found = false;
    for (const fs::path& base : searchRoots()) {
        const fs::path directory = base / prefix;
        if (!isDirectory(directory)) continue;
        found = true;
        for (const fs::path& file : filesIn(directory)) {
            names.insert(prefix.empty() ? file.stem().string() : prefix + "/" + file.stem().string());
        }
    }
    if (!found) {
        log::error("asset folder '{}' not found under {}", folder, m_root.string());
        return {};
    }
    return {names.begin(), names.end()};
}

std::optional<fs::path> Resources::filePath(std::string_view path) {
    if (!acceptable(path)) return std::nullopt;
    auto file = findFile(path, false);
    if (!file) log::error("asset '{}' not found under {}", path, m_root.string());
    return file;
}

std::shared_ptr<void> Resources::findTyped(std::type_index type, std::string_view path) const {
    // With the type in the key, one path loaded as two types has two separate entries, so the
    // untyped pointer can be cast back to the type it was stored under.
    const auto found = m_typed.find({type, cacheKey(path)});
    return found == m_typed.end() ? nullptr : found->second;
}

void Resources::storeTyped(std::type_index type, std::string_view path, std::shared_ptr<void> asset) {
    m_typed[{type, cacheKey(path)}] = std::move(asset);
}

void Resources::logUnfit(std::string_view path, std::string_view typeName, std::string_view why) const {
    // Searched again only to name the file in the message; the path as given stands in when none
    // is found.
    const auto file = findFile(path, true);
    log::contentError(file ? file->string() : std::string(path), why.empty() ? "the whole file" : why,
                      "data asset '{}' does not fit {}", path, readableTypeName(typeName));
}

} // namespace dw
