#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

class Resources;

// The named sprites images refer to. Headless a sprite is its name, its size in pixels and the
// file it comes from; the desktop renderer loads the pixels of the ones it draws. Names are
// resource paths below the sprites folder without extension ("Loading/1", "Items/Wood").
class SpriteRegistry {
public:
    struct Sprite {
        std::string name;
        glm::ivec2 size{0};
        std::optional<std::filesystem::path> file;
    };

    // The registry of the process.
    static SpriteRegistry& instance();

    // Adds or replaces a sprite.
    void add(std::string name, glm::ivec2 size, std::optional<std::filesystem::path> file = std::nullopt);
    const Sprite* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;
    std::size_t size() const { return m_sprites.size(); }
    void clear() { m_sprites.clear(); }

    // Registers every PNG below <asset root>/<folder>, subfolders included, with its pixel size
    // read from the file's header. A file whose header cannot be read is skipped with an error
    // line. Returns how many sprites were registered.
    int loadFolder(const Resources& resources, std::string_view folder = "sprites");

    // The pixel size stored in a PNG file's header, or nullopt when it is not a readable PNG.
    static std::optional<glm::ivec2> readPngSize(const std::filesystem::path& file);

private:
    std::map<std::string, Sprite, std::less<>> m_sprites;
};

} // namespace dw
