/*
 * Reads a font file, bakes its glyphs into one bitmap with stb_truetype, and looks up their boxes
 * by code point. The constructor does all the work, and each failure returns early with an error
 * text. The bitmap is stored last, so its being filled marks success.
 */
#include "desktop/glyph_atlas.h"

#include <fstream>
#include <iterator>

#include <stb_rect_pack.h>
#include <stb_truetype.h>

namespace desktop {

GlyphAtlas::GlyphAtlas(const std::string& fontFile) {
    std::ifstream in(fontFile, std::ios::binary);
    const std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also ends up here, as reading from the failed stream yields no
    // bytes.
    if (font.empty()) {
        m_error = "cannot read the font " + fontFile;
        return;
    }
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
        m_error = "not a font: " + fontFile;
        return;
    }
    const float scale = stbtt_ScaleForPixelHeight(&info, kBakeSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    m_ascent = static_cast<float>(ascent) * scale;
    // Fonts give the descent as a negative number below the baseline; the sign is turned to make
    // it a positive distance.
    m_descent = static_cast<float>(-descent) * scale;
    m_lineGap = static_cast<float>(gap) * scale;

    m_width = 1024;
    m_height = 1024;
    std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(m_width * m_height));
    std::vector<stbtt_packedchar> packed(kCount);
    stbtt_pack_context pack;
    // The 2 is the padding between glyphs in pixels, which keeps neighbours from bleeding in when
    // the bitmap is sampled with filtering.
    if (!stbtt_PackBegin(&pack, bitmap.data(), m_width, m_height, 0, 2, nullptr)) {
        m_error = "cannot start packing glyphs";
        return;
    }
    // Each glyph takes about twice its drawn size in the bitmap both ways, so sizes on screen must
    // come from left to bottom, not from x0 to y1.
    stbtt_PackSetOversampling(&pack, 2, 2);
    const int packedOk = stbtt_PackFontRange(&pack, font.data(), 0, kBakeSize, kFirst, kCount, packed.data());
    stbtt_PackEnd(&pack);
    if (!packedOk) {
        m_error = "the glyphs do not fit the atlas";
        return;
    }
    for (const stbtt_packedchar& p : packed) {
        m_glyphs.push_back({static_cast<float>(p.x0), static_cast<float>(p.y0), static_cast<float>(p.x1), static_cast<float>(p.y1),
                            p.xoff, p.yoff, p.xoff2, p.yoff2, p.xadvance});
    }
    m_bitmap = std::move(bitmap);
}

namespace {

// Typographic punctuation beyond Latin-1 that game texts use, drawn as its plain form.
char32_t plainForm(char32_t c) {
    // Each result lies within the baked range, which lets glyph() index with it unchecked. An
    // ellipsis becomes a single dot.
    switch (c) {
    case U'\u2018': case U'\u2019': case U'\u201A': case U'\u2032': return U'\'';
    case U'\u201C': case U'\u201D': case U'\u201E': case U'\u2033': return U'"';
    case U'\u2010': case U'\u2011': case U'\u2012': case U'\u2013': case U'\u2014': case U'\u2212': return U'-';
    case U'\u2026': return U'.';
    case U'\u2022': return U'\u00B7';
    default: return U'?';
    }
}

} // namespace

// Needs ok() to be true, as the glyph list is empty otherwise. The index is the code point less
// 32: 'A' (65) is entry 33, and 255 is the last, entry 223.
const GlyphAtlas::Glyph& GlyphAtlas::glyph(char32_t c) const {
    if (c < static_cast<char32_t>(kFirst) || c >= static_cast<char32_t>(kFirst + kCount)) c = plainForm(c);
    return m_glyphs[static_cast<std::size_t>(c) - kFirst];
}

} // namespace desktop
