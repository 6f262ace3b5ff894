#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace dw {
class Resources;
}

namespace desktop {

class GlyphAtlas;

// The interface's pictures and both faces' glyphs packed into one texture, so that a whole frame of interface draws from
// one place in a few calls: every texture a draw reads costs a software rasteriser bookkeeping
// and, past a point, a wait for the frame drawn so far. Pictures are added when first asked for;
// their pixels reach the texture just before the next draw that may read them (upload()).
// Pictures larger than kMaxSide, and any that no longer fit, are left to a texture of their own.
class UiAtlas {
public:
    static constexpr int kSize = 2048;  // two faces' glyphs side by side, pictures below
    static constexpr int kMaxSide = 512;
    // Mip levels kept (full size included). One: a texture without mip levels, read by a shader
    // as plain as this one's, takes the software rasteriser's fast path, which made the main
    // menu a third faster than with four levels. The interface is drawn near its pictures' own
    // sizes, and the glyphs are stored at half their baked size (see addFace) so that text stays
    // smooth down to small sizes. With more levels, pictures sit on a grid of 2^(levels-1) texels
    // with their edges repeated into the gutter, so that no level mixes two pictures.
    static constexpr int kLevels = 1;
    static constexpr int kGrid = 1 << (kLevels - 1);

    struct Region {
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        glm::ivec2 size{0};  // the picture's own size in pixels
    };

    // The glyphs of both faces go in first (bold may be null or empty: the regular face stands in).
    UiAtlas(dw::Resources& resources, const GlyphAtlas& regular, const GlyphAtlas* bold);
    ~UiAtlas();
    UiAtlas(const UiAtlas&) = delete;
    UiAtlas& operator=(const UiAtlas&) = delete;

    // The picture's place, or nullptr when it is not in the atlas (too large, no room, or no
    // picture under the name: the caller falls back to its own texture, which shows the tint).
    const Region* find(const std::string& name);
    // A white patch: plain rectangles read it, so they join the same draws.
    const Region& white() const { return m_white; }
    // Where a face's glyph bitmap lies: its coordinates (0,0)-(1,1) map onto this region.
    const Region& glyphs(bool bold) const { return bold ? m_bold : m_regular; }
    // Sends the pictures added since the last call to the texture.
    void upload();
    void bind(int unit) const;
    std::size_t pictureCount() const { return m_regions.size(); }

private:
    struct Pending {
        glm::ivec2 at;    // texel of the padded block's corner, on the grid
        glm::ivec2 size;  // padded block, whole grid cells
        std::vector<unsigned char> rgba;
    };
    // Reserves a block for a picture of this size; false when the atlas is full.
    bool place(glm::ivec2 picture, glm::ivec2& at, glm::ivec2& block);
    Region add(const unsigned char* rgba, glm::ivec2 picture);
    // A face's bitmap at half its size (its glyphs are baked at twice the resolution text is
    // usually drawn at) at the given corner, coverage as alpha; returns the rows it used.
    int addFace(const GlyphAtlas& face, glm::ivec2 at, Region& region);

    dw::Resources& m_resources;
    GLuint m_texture = 0;
    std::map<std::string, std::unique_ptr<Region>, std::less<>> m_regions;  // null: not in the atlas
    std::vector<Pending> m_pending;
    Region m_white;
    Region m_regular;
    Region m_bold;
    // Shelf packing: rows of blocks, left to right, rows top to bottom.
    int m_shelfX = 0;
    int m_shelfY = 0;
    int m_shelfHeight = 0;
};

} // namespace desktop
