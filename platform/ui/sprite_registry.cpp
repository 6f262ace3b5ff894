/*
 * Keeps a process-wide map from sprite names to sizes and files, filled by hand or by walking a
 * folder. The walk reads just the start of each PNG, so no pixels are decoded here. File problems
 * are logged or skipped and do not stop registration of the other sprites already found.
 */
#include "platform/ui/sprite_registry.h"

#include <array>
#include <fstream>
#include <system_error>

#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace dw {

SpriteRegistry& SpriteRegistry::instance() {
    static SpriteRegistry registry;
    return registry;
}

void SpriteRegistry::add(std::string name, glm::ivec2 size, std::optional<std::filesystem::path> file) {
    // The name is copied into the sprite before it is moved into the key, so these two lines
    // cannot be swapped. Replacing assigns into the existing map entry: a pointer from find()
    // stays valid but shows the new data, until clear().
    Sprite sprite{name, size, std::move(file)};
    m_sprites.insert_or_assign(std::move(name), std::move(sprite));
}

const SpriteRegistry::Sprite* SpriteRegistry::find(std::string_view name) const {
    const auto it = m_sprites.find(name);
    return it == m_sprites.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteRegistry::names() const {
    std::vector<std::string> all;
    all.reserve(m_sprites.size());
    for (const auto& [name, sprite] : m_sprites) all.push_back(name);
    return all;
}

std::optional<glm::ivec2> SpriteRegistry::readPngSize(const std::filesystem::path& file) {
    // The signature, then the IHDR chunk: length, type, width and height as big-endian words.
    static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(file, std::ios::binary);
    // 24 bytes cover the 8 of the signature, 4 of chunk length, 4 of type and 4 each for width and
    // height. A shorter file fails the read.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (!std::equal(kSignature.begin(), kSignature.end(), head.begin())) return std::nullopt;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
    const auto word = [&](int at) {
        // Bytes 00 00 01 80 give 256 + 128 = 384. Each byte is widened before shifting, since a
        // high byte shifted by 24 would not fit a signed int.
        return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
               static_cast<std::uint32_t>(head[at + 2]) << 8 | static_cast<std::uint32_t>(head[at + 3]);
    };
    const std::uint32_t w = word(16);
    const std::uint32_t h = word(20);
    // The limit of 1048576 per side also keeps the conversion to int below from overflowing.
    if (w == 0 || h == 0 || w > 1u << 20 || h > 1u << 20) return std::nullopt;
    return glm::ivec2(static_cast<int>(w), static_cast<int>(h));
}

int SpriteRegistry::loadFolder(const Resources& resources, std::string_view folder) {
    const std::filesystem::path base = resources.root() / std::filesystem::path(folder);
    std::error_code ec;
    if (!std::filesystem::is_directory(base, ec)) {
        log::error("no sprite folder at '{}'; no sprites were registered", base.string());
        return 0;
    }
    int added = 0;
    // The error code form reports failures without throwing; a failed step ends the walk and keeps
    // what was added so far.
    for (auto it = std::filesystem::recursive_directory_iterator(base, ec); !ec && it != std::filesystem::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
        const auto size = readPngSize(it->path());
        if (!size) {
            log::contentError(it->path().string(), "the whole file", "not a readable PNG; the sprite is left out");
            continue;
        }
        std::filesystem::path name = std::filesystem::relative(it->path(), base, ec);
        // Items/Wood.png below the base becomes Items/Wood, and generic_string() keeps forward
        // slashes on Windows too.
        name.replace_extension();
        add(name.generic_string(), *size, it->path());
        ++added;
    }
    return added;
}

} // namespace dw
