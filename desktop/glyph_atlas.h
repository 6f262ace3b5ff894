#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace desktop {

// One font baked once into a coverage bitmap (Latin-1: code points 32 to 255). Text of any size is
// drawn from it by scaling; kBakeSize is chosen so the common interface sizes stay crisp.
class GlyphAtlas {
public:
    static constexpr float kBakeSize = 48.0f;
    static constexpr int kFirst = 32;
    static constexpr int kCount = 224;

    struct Glyph {
        float x0, y0, x1, y1;          // in the bitmap, pixels
        float left, top, right, bottom;  // placement from the pen on the baseline, at kBakeSize
        float advance;
    };

    // Empty (ok() false) when the font file cannot be read or parsed; error() says which.
    explicit GlyphAtlas(const std::string& fontFile);

    bool ok() const { return !m_bitmap.empty(); }
    const std::string& error() const { return m_error; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<std::uint8_t>& bitmap() const { return m_bitmap; }

    // Unknown code points give the glyph of '?'.
    const Glyph& glyph(char32_t codePoint) const;
    float ascent() const { return m_ascent; }    // above the baseline at kBakeSize
    float descent() const { return m_descent; }  // below it, positive
    float lineGap() const { return m_lineGap; }

private:
    std::string m_error;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_bitmap;
    std::vector<Glyph> m_glyphs;
    float m_ascent = 0.0f;
    float m_descent = 0.0f;
    float m_lineGap = 0.0f;
};

} // namespace desktop
