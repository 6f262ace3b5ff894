#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace dw {

// A data asset type opts in with a free function next to it (found by argument-dependent lookup):
//     bool loadAsset(const nlohmann::json& in, MyAsset& out);
// or, to say why content was refused:
//     bool loadAsset(const nlohmann::json& in, MyAsset& out, std::string& whyNot);
template <class T>
concept ExplainedAsset = std::default_initializable<T> && requires(const nlohmann::json& in, T& out, std::string& whyNot) {
    { loadAsset(in, out, whyNot) } -> std::convertible_to<bool>;
};
template <class T>
concept PlainAsset = std::default_initializable<T> && requires(const nlohmann::json& in, T& out) {
    { loadAsset(in, out) } -> std::convertible_to<bool>;
};

// Assets by resource path: a path relative to the asset root, with '/' between folders and no
// extension ("ItemDatabase", "Loading/1"). The root is $DRIFTWOOD_ASSETS when set, otherwise
// share/driftwood beside the installed binary (for a binary in its build folder: the
// repository's assets). A path is looked for in the root itself and then in each
// kind folder below it ("sprites", "sounds"), so "Loading/1" finds sprites/Loading/1.png.
// Paths that would leave the root (absolute, or with "..") are refused with an error line.
class Resources {
public:
    Resources();

    // Switches to another root and forgets everything cached.
    void setRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return m_root; }
    // Folders below the root searched after the root itself, in order.
    void setKindFolders(std::vector<std::string> folders);

    // The parsed "<path>.json", cached. nullptr, with one error line naming the path and why,
    // when the file is missing or not valid JSON.
    const nlohmann::json* json(std::string_view path);

    // The data asset built from "<path>.json", shared: every caller asking for the same type
    // and path gets the same mutable object until clearCache(). nullptr, with an error line,
    // when the file is missing, not JSON, or its content does not fit T.
    template <class T>
        requires ExplainedAsset<T> || PlainAsset<T>
    std::shared_ptr<T> load(std::string_view path);

    // Resource paths of the assets directly inside a folder, sorted, one per name even when a
    // name has files of several kinds ("Loading" -> {"Loading/1", "Loading/2", ...}). Empty, with
    // an error line, when no such folder exists.
    std::vector<std::string> listFolder(std::string_view folder);

    // The file of a non-JSON asset (picture, sound...). When one name has several such files the
    // first by file name wins. nullopt, with an error line, when there is none.
    std::optional<std::filesystem::path> filePath(std::string_view path);

    // Later loads read the files again. Objects already handed out stay with their holders.
    void clearCache();

private:
    // Checks the path and logs why it was refused.
    bool acceptable(std::string_view path) const;
    // One spelling per asset ("./Shelf" and "Shelf" share a cache entry).
    static std::string cacheKey(std::string_view path);
    std::vector<std::filesystem::path> searchRoots() const;
    std::optional<std::filesystem::path> findFile(std::string_view path, bool wantJson) const;
    std::shared_ptr<void> findTyped(std::type_index type, std::string_view path) const;
    void storeTyped(std::type_index type, std::string_view path, std::shared_ptr<void> asset);
    // Broken shipped content: a loud error naming the file and, in why, the entry at fault.
    void logUnfit(std::string_view path, std::string_view typeName, std::string_view why) const;

    std::filesystem::path m_root;
    std::vector<std::string> m_kindFolders;
    std::map<std::string, nlohmann::json, std::less<>> m_json;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> m_typed;
};

template <class T>
    requires ExplainedAsset<T> || PlainAsset<T>
std::shared_ptr<T> Resources::load(std::string_view path) {
    if (!acceptable(path)) return nullptr;
    if (auto cached = findTyped(typeid(T), path)) return std::static_pointer_cast<T>(cached);
    const nlohmann::json* document = json(path);
    if (!document) return nullptr;
    auto asset = std::make_shared<T>();
    std::string whyNot;
    bool fits = false;
    if constexpr (ExplainedAsset<T>) {
        fits = loadAsset(*document, *asset, whyNot);
    } else {
        fits = loadAsset(*document, *asset);
    }
    if (!fits) {
        logUnfit(path, typeid(T).name(), whyNot);
        return nullptr;
    }
    storeTyped(typeid(T), path, asset);
    return asset;
}

} // namespace dw
