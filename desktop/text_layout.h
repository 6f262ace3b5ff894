#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/render/ui_fill.h"

namespace desktop {

class GlyphAtlas;

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 24.0f;  // pixel height of a line's em
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;           // break lines at spaces to fit the box's width
    float lineSpacing = 1.0f;   // multiplies the font's line height
    bool bold = false;          // drawn from the bold face where the painter has one
};

struct GlyphQuad {
    dw::PixelRect screen;
    dw::PixelRect atlas;  // normalised texture coordinates
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    int lines = 0;
    glm::vec2 extent{0.0f};  // width of the widest line, height of all lines
};

// Places UTF-8 text in a box: lines break at '\n' and, when wrapping, at the last space that fits
// (a word longer than the box gets a line of its own and overflows). Text that is taller than the
// box overflows it; nothing is clipped here.
TextLayoutResult layoutText(const GlyphAtlas& atlas, std::string_view utf8, const dw::PixelRect& box, const TextStyle& style);

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

} // namespace desktop
