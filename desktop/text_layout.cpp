/*
 * Turns UTF-8 text into textured quads placed in a box. layoutText decodes the bytes to code
 * points, has them broken into measured lines, then walks a pen along each line and adds a quad
 * for each glyph that has a width in the atlas. Measuring and placing use the same advance times
 * scale, so centred and right-aligned lines end where their measured width says. No state is kept
 * between calls.
 */
#include "desktop/text_layout.h"

#include <algorithm>

#include "desktop/glyph_atlas.h"

namespace desktop {

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the string is refused before its bytes are read: a
        // final E2 82 gives two U+FFFD, one per byte.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask leaves the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three more
        // bytes. E2 82 AC goes 0x2, 0x82, 0x20AC, six bits added at each step.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((n & 0xC0) != 0x80) bad = true;
            c = (c << 6) | (n & 0x3F);
        }
        // Only the lead byte is skipped, so a plain character standing where a continuation byte
        // was due is still decoded.
        if (bad) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

namespace {

struct Line {
    std::u32string text;
    float width = 0.0f;
};

float widthOf(const GlyphAtlas& atlas, const std::u32string& text, float scale) {
    float w = 0.0f;
    for (char32_t c : text) w += atlas.glyph(c).advance * scale;
    return w;
}

std::vector<Line> breakLines(const GlyphAtlas& atlas, const std::u32string& text, float scale, float maxWidth, bool wrap) {
    std::vector<Line> lines;
    std::u32string paragraph;
    auto flushParagraph = [&] {
        if (!wrap) {
            lines.push_back({paragraph, widthOf(atlas, paragraph, scale)});
            return;
        }
        std::u32string line;
        std::size_t i = 0;
        while (i <= paragraph.size()) {
            // Next word, with the spaces in front of it.
            std::size_t end = i;
            while (end < paragraph.size() && paragraph[end] == U' ') ++end;
            while (end < paragraph.size() && paragraph[end] != U' ') ++end;
            const std::u32string word = paragraph.substr(i, end - i);
            const std::u32string candidate = line + word;
            // The width counts the spaces before the word; they are dropped only when it starts a
            // new line. With 10-pixel characters and a 45-pixel box, "aa bb" would need 50, so
            // "aa" is stored and "bb" begins the next line.
            if (!line.empty() && widthOf(atlas, candidate, scale) > maxWidth) {
                lines.push_back({line, widthOf(atlas, line, scale)});
                std::size_t skip = 0;
                while (skip < word.size() && word[skip] == U' ') ++skip;
                line = word.substr(skip);
            } else {
                line = candidate;
            }
            if (end >= paragraph.size()) break;
            i = end;
        }
        // Reached for an empty paragraph too, so a blank line keeps its height.
        lines.push_back({line, widthOf(atlas, line, scale)});
    };
    for (char32_t c : text) {
        if (c == U'\n') {
            flushParagraph();
            paragraph.clear();
        } else if (c != U'\r') {
            paragraph.push_back(c);
        }
    }
    // No newline ends the last paragraph, so it is flushed here.
    flushParagraph();
    return lines;
}

} // namespace

TextLayoutResult layoutText(const GlyphAtlas& atlas, std::string_view utf8, const dw::PixelRect& box, const TextStyle& style) {
    TextLayoutResult result;
    if (!atlas.ok() || utf8.empty() || style.size <= 0.0f) return result;
    const float scale = style.size / GlyphAtlas::kBakeSize;
    const float lineHeight = (atlas.ascent() + atlas.descent() + atlas.lineGap()) * scale * style.lineSpacing;
    const std::vector<Line> lines = breakLines(atlas, decodeUtf8(utf8), scale, box.size().x, style.wrap);
    result.lines = static_cast<int>(lines.size());
    const float total = lineHeight * static_cast<float>(lines.size());
    for (const Line& l : lines) result.extent.x = std::max(result.extent.x, l.width);
    result.extent.y = total;
    float top = box.min.y;
    // Text taller than the box makes this offset negative: 120 pixels in a box of 100 start 10
    // above it.
    if (style.vertical == VerticalAlign::Middle) top = box.min.y + (box.size().y - total) * 0.5f;
    if (style.vertical == VerticalAlign::Bottom) top = box.max.y - total;
    const glm::vec2 atlasSize(static_cast<float>(atlas.width()), static_cast<float>(atlas.height()));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float pen = box.min.x;
        if (style.horizontal == HorizontalAlign::Centre) pen = box.min.x + (box.size().x - line.width) * 0.5f;
        if (style.horizontal == HorizontalAlign::Right) pen = box.max.x - line.width;
        const float baseline = top + lineHeight * static_cast<float>(n) + atlas.ascent() * scale;
        for (char32_t c : line.text) {
            const GlyphAtlas::Glyph& g = atlas.glyph(c);
            if (g.x1 > g.x0) {
                GlyphQuad q;
                q.screen = {{pen + g.left * scale, baseline + g.top * scale}, {pen + g.right * scale, baseline + g.bottom * scale}};
                q.atlas = {glm::vec2(g.x0, g.y0) / atlasSize, glm::vec2(g.x1, g.y1) / atlasSize};
                result.quads.push_back(q);
            }
            pen += g.advance * scale;
        }
    }
    return result;
}

} // namespace desktop
