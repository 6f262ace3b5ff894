/*
 * Packs the font faces, a white patch and small pictures into one mipmapped texture, so the
 * interface can draw them from a single binding. The constructor puts the faces in a top band;
 * pictures then fill rows below it from left to right. Adding a face or picture only queues its
 * pixels, and upload sends the queue to the texture, so a newly found region needs an upload
 * before it is drawn. Lookups are remembered by name, failures included.
 */
#include "desktop/ui_atlas.h"

#include <algorithm>

#include <stb_image.h>

#include "desktop/glyph_atlas.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace desktop {
namespace {

// For values of zero or more: roundUp(13, 8) is 20 / 8 * 8 = 16, and a multiple of the step stays
// as it is.
int roundUp(int value, int step) { return (value + step - 1) / step * step; }

// Each level half the one before, by averaging 2 × 2 texels, as the driver's own mipmaps do.
std::vector<unsigned char> halve(const std::vector<unsigned char>& rgba, glm::ivec2 size) {
    const glm::ivec2 half = size / 2;
    std::vector<unsigned char> out(static_cast<std::size_t>(half.x * half.y * 4));
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int sx, int sy) { return static_cast<int>(rgba[static_cast<std::size_t>((sy * size.x + sx) * 4 + c)]); };
                const int sum = at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1);
                // Adding 2 rounds to the nearest value: texels 0, 0, 1, 1 give 1 instead of 0, and
                // four of 255 stay 255.
                out[static_cast<std::size_t>((y * half.x + x) * 4 + c)] = static_cast<unsigned char>((sum + 2) / 4);
            }
        }
    }
    return out;
}

} // namespace

UiAtlas::UiAtlas(dw::Resources& resources, const GlyphAtlas& regular, const GlyphAtlas* bold) : m_resources(resources) {
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    for (int level = 0; level < kLevels; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, kSize >> level, kSize >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    // Lets the chain stop before 1 × 1; a mipmapped filter needs each level up to this maximum to
    // exist.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLevels - 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, kLevels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The faces share the top band, side by side; pictures are shelved below it.
    int band = addFace(regular, {0, 0}, m_regular);
    // Faces are stored at half size, hence the halved sum of the widths. If the bold face is
    // absent, failed or too wide, bold text uses the regular region.
    if (bold && bold->ok() && (bold->width() + regular.width()) / 2 <= kSize) {
        band = std::max(band, addFace(*bold, {roundUp(regular.width() / 2, kGrid), 0}, m_bold));
    } else {
        m_bold = m_regular;
    }
    // Must be set before the first add, which would otherwise place its block over the glyphs.
    m_shelfY = roundUp(band, kGrid);
    std::vector<unsigned char> white(4 * 4 * 4, 255);
    m_white = add(white.data(), {4, 4});
    // Every fragment of a plain rectangle reads the middle of the patch, white at every level.
    m_white.uvMin = m_white.uvMax = (m_white.uvMin + m_white.uvMax) * 0.5f;
    upload();
}

// Queues a half-size copy of the face at the given place and returns the height it takes in the
// atlas. A face that is not ok takes none and leaves the region untouched.
int UiAtlas::addFace(const GlyphAtlas& face, glm::ivec2 at, Region& region) {
    if (!face.ok()) return 0;
    // Only the rows that hold glyphs, in whole pairs, averaged two by two.
    float used = 0.0f;
    for (int c = GlyphAtlas::kFirst; c < GlyphAtlas::kFirst + GlyphAtlas::kCount; ++c) used = std::max(used, face.glyph(static_cast<char32_t>(c)).y1);
    // If the lowest glyph ends at row 101, 103 is rounded up to 104 source rows, which become 52
    // in the atlas.
    const int sourceRows = std::min(face.height(), roundUp(static_cast<int>(used) + 2, 2));
    const glm::ivec2 half(face.width() / 2, sourceRows / 2);
    const glm::ivec2 block(roundUp(half.x, kGrid), roundUp(half.y, kGrid));
    Pending pending{at, block, std::vector<unsigned char>(static_cast<std::size_t>(block.x * block.y * 4), 0)};
    const std::vector<std::uint8_t>& bitmap = face.bitmap();
    auto coverage = [&](int x, int y) { return static_cast<int>(bitmap[static_cast<std::size_t>(y * face.width() + x)]); };
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            unsigned char* px = pending.rgba.data() + (y * block.x + x) * 4;
            // White even where the coverage is 0, so filtering between these texels changes only
            // the alpha and does not darken glyph edges.
            px[0] = px[1] = px[2] = 255;
            const int sum = coverage(2 * x, 2 * y) + coverage(2 * x + 1, 2 * y) + coverage(2 * x, 2 * y + 1) + coverage(2 * x + 1, 2 * y + 1);
            px[3] = static_cast<unsigned char>((sum + 2) / 4);
        }
    }
    m_pending.push_back(std::move(pending));
    // Glyph coordinates are fractions of the whole bitmap, which the half-size copy keeps.
    region.uvMin = glm::vec2(at) / static_cast<float>(kSize);
    // Uses the full bitmap height although fewer rows were copied, because glyph coordinates are
    // divided by that full height. In a face 1024 wide, x = 256 is the fraction 0.25 and lands 128
    // texels right of the face's corner.
    region.uvMax = region.uvMin + glm::vec2(face.width(), face.height()) * 0.5f / static_cast<float>(kSize);
    region.size = {face.width(), face.height()};
    return block.y;
}

UiAtlas::~UiAtlas() { glDeleteTextures(1, &m_texture); }

void UiAtlas::bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, m_texture);
}

bool UiAtlas::place(glm::ivec2 picture, glm::ivec2& at, glm::ivec2& block) {
    // Leaves a border of kGrid on each side and keeps positions on the grid. With a grid of 8, a
    // 20 × 30 picture would take a block of 40 × 48.
    block = {roundUp(picture.x + 2 * kGrid, kGrid), roundUp(picture.y + 2 * kGrid, kGrid)};
    if (m_shelfX + block.x > kSize) {
        m_shelfX = 0;
        m_shelfY += m_shelfHeight;
        m_shelfHeight = 0;
    }
    // Nothing is reserved on failure, so a smaller picture may still fit later.
    if (m_shelfY + block.y > kSize) return false;
    at = {m_shelfX, m_shelfY};
    m_shelfX += block.x;
    m_shelfHeight = std::max(m_shelfHeight, block.y);
    return true;
}

UiAtlas::Region UiAtlas::add(const unsigned char* rgba, glm::ivec2 picture) {
    glm::ivec2 at, block;
    if (!place(picture, at, block)) return {};
    // The picture in the middle of its block, its edge texels repeated out to the block's border
    // (what clamping to the edge gives a picture drawn from a texture of its own).
    Pending pending{at, block, std::vector<unsigned char>(static_cast<std::size_t>(block.x * block.y * 4))};
    for (int y = 0; y < block.y; ++y) {
        const int sy = std::clamp(y - kGrid, 0, picture.y - 1);
        for (int x = 0; x < block.x; ++x) {
            const int sx = std::clamp(x - kGrid, 0, picture.x - 1);
            std::copy_n(rgba + (sy * picture.x + sx) * 4, 4, pending.rgba.data() + (y * block.x + x) * 4);
        }
    }
    m_pending.push_back(std::move(pending));
    // The region starts inside the border, so its coordinates cover the picture alone.
    const glm::vec2 origin = glm::vec2(at + kGrid) / static_cast<float>(kSize);
    return {origin, origin + glm::vec2(picture) / static_cast<float>(kSize), picture};
}

const UiAtlas::Region* UiAtlas::find(const std::string& name) {
    if (auto it = m_regions.find(name); it != m_regions.end()) return it->second.get();
    // The empty slot is made before loading, so a missing, unreadable or oversized picture is
    // remembered as null and not tried again. Regions live on the heap, and their pointers stay
    // valid as the map grows.
    std::unique_ptr<Region>& slot = m_regions[name];
    const auto file = m_resources.filePath(name);
    if (!file) return nullptr;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(file->c_str(), &w, &h, &channels, 4);
    if (!pixels) return nullptr;  // the texture store reports it when it falls back
    if (w <= kMaxSide && h <= kMaxSide) {
        const Region region = add(pixels, {w, h});
        if (region.size.x > 0) {
            slot = std::make_unique<Region>(region);
        } else {
            dw::log::warn("the interface atlas is full; '{}' is drawn from a texture of its own", name);
        }
    }
    // add has already copied the texels into its queued block.
    stbi_image_free(pixels);
    return slot.get();
}

void UiAtlas::upload() {
    if (m_pending.empty()) return;
    // This changes the binding of whichever texture unit is active and does not restore it.
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (Pending& p : m_pending) {
        std::vector<unsigned char> level = std::move(p.rgba);
        glm::ivec2 size = p.size;
        for (int l = 0; l < kLevels; ++l) {
            if (l > 0) {
                level = halve(level, size);
                size /= 2;
            }
            // Position and size halve together: a 64 × 64 block at (64, 32) goes to (32, 16) as 32
            // × 32 on level 1. Blocks lie on the grid so that these shifts can stay exact.
            glTexSubImage2D(GL_TEXTURE_2D, l, p.at.x >> l, p.at.y >> l, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
        }
    }
    m_pending.clear();
}

} // namespace desktop
