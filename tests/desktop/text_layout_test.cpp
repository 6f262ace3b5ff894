/*
 * Bakes one atlas from the UI font and checks what the atlas, the text layout and the UTF-8
 * decoder make of it. The layout tests hand that shared atlas, a pixel box and a style to
 * layoutText and judge the line count, the extent and the glyph quads it returns. Real glyph sizes
 * depend on the font file found, so widths are checked with bounds and tolerances rather than
 * exact pixels. The decoder is checked directly, code point by code point.
 */
#include <gtest/gtest.h>

#include "desktop/font_finder.h"
#include "desktop/glyph_atlas.h"
#include "desktop/text_layout.h"

namespace desktop {
namespace {

// The static is built on the first call and reused, so the font is baked once and glyph addresses
// taken from separate calls can be compared.
const GlyphAtlas& atlas() {
    static const GlyphAtlas a(findFontFile(kUiFontFamily, false));
    return a;
}

TEST(GlyphAtlas, BakesTheGameFontAndFallsBackForUnknownCharacters) {
    ASSERT_TRUE(atlas().ok()) << atlas().error();
    EXPECT_GT(atlas().ascent(), 30.0f);
    EXPECT_GT(atlas().glyph(U'W').advance, atlas().glyph(U'i').advance);
    // Addresses are compared, not metrics: a character that was not baked must return the very
    // entry of the question mark.
    EXPECT_EQ(&atlas().glyph(U'\u4e2d'), &atlas().glyph(U'?'));
    EXPECT_NE(&atlas().glyph(U'\u00e9'), &atlas().glyph(U'?'));  // Latin-1 is in
    // The mission texts' curly quotes and dashes are drawn in their plain forms.
    EXPECT_EQ(&atlas().glyph(U'\u201C'), &atlas().glyph(U'"'));
    EXPECT_EQ(&atlas().glyph(U'\u2019'), &atlas().glyph(U'\''));
    EXPECT_EQ(&atlas().glyph(U'\u2014'), &atlas().glyph(U'-'));
    GlyphAtlas missing("/nonexistent/font.ttf");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("/nonexistent/font.ttf"), std::string::npos);
}

TEST(TextLayout, WrapsAtSpacesToFitTheBoxAndHonoursLineBreaks) {
    const dw::PixelRect box{{0, 0}, {200, 400}};
    TextStyle style;
    style.size = 20.0f;
    const auto one = layoutText(atlas(), "short", box, style);
    EXPECT_EQ(one.lines, 1);
    const auto many = layoutText(atlas(), "the quick brown fox jumps over the lazy dog and keeps running along the shore", box, style);
    EXPECT_GT(many.lines, 2);
    EXPECT_LE(many.extent.x, 200.0f);
    // Allows one pixel past the right edge at 200 for the quads, while the extent above gets no
    // slack.
    for (const GlyphQuad& q : many.quads) EXPECT_LE(q.screen.max.x, 201.0f);
    // The empty line between the two breaks counts too: a, b, nothing, c make four.
    EXPECT_EQ(layoutText(atlas(), "a\nb\n\nc", box, style).lines, 4);
    style.wrap = false;
    const auto unwrapped = layoutText(atlas(), "the quick brown fox jumps over the lazy dog and keeps running", box, style);
    EXPECT_EQ(unwrapped.lines, 1);
    EXPECT_GT(unwrapped.extent.x, 200.0f);
    // A word wider than the box gets a line of its own rather than being cut.
    style.wrap = true;
    const auto longWord = layoutText(atlas(), "a Supercalifragilisticexpialidocious b", {{0, 0}, {60, 400}}, style);
    EXPECT_EQ(longWord.lines, 3);
}

TEST(TextLayout, AlignsInsideTheBox) {
    const dw::PixelRect box{{100, 100}, {500, 300}};
    // The box spans 100 to 500 across and 100 to 300 down, so its middle is 300, 200. At an edge
    // the centre lies half the text's extent inwards, as in 100 + w / 2 on the left.
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float expectX, expectY;  // where the text's extent should be centred
    };
    TextStyle style;
    style.size = 32.0f;
    // Measures the text first, since the expected centres depend on its size; this relies on the
    // extent being the same for every alignment.
    const auto probe = layoutText(atlas(), "Hello", box, style);
    const float w = probe.extent.x, h = probe.extent.y;
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 100 + w / 2, 100 + h / 2},
        {HorizontalAlign::Centre, VerticalAlign::Middle, 300, 200},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 500 - w / 2, 300 - h / 2},
    };
    for (const Case& c : cases) {
        style.horizontal = c.h;
        style.vertical = c.v;
        const auto r = layoutText(atlas(), "Hello", box, style);
        ASSERT_FALSE(r.quads.empty());
        // Starts with the limits inverted so that the first quad replaces all four.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const GlyphQuad& q : r.quads) {
            minX = std::min(minX, q.screen.min.x);
            maxX = std::max(maxX, q.screen.max.x);
            minY = std::min(minY, q.screen.min.y);
            maxY = std::max(maxY, q.screen.max.y);
        }
        // Ink sits inside the line box, so its middle is near the line box's middle.
        EXPECT_NEAR((minX + maxX) / 2, c.expectX, 4.0f);
        // "Hello" has no descenders, so its ink sits off the line's vertical middle; the tolerance
        // therefore grows with the line height.
        EXPECT_NEAR((minY + maxY) / 2, c.expectY, h * 0.25f);
    }
}

TEST(TextLayout, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(decodeUtf8("A\xC3\xA9\xE2\x82\xAC"), U"A\u00e9\u20ac");
    EXPECT_EQ(decodeUtf8("\xC3"), U"\uFFFD");
    // The literal is split because a hex escape would otherwise take the b as another digit.
    EXPECT_EQ(decodeUtf8("a\xFF" "b"), U"a\uFFFDb");
    // E2 announces two more bytes, but 28 is a plain bracket. The lead byte is replaced, the
    // bracket is kept, and A1, now without a lead, is replaced as well.
    EXPECT_EQ(decodeUtf8("\xE2\x28\xA1"), U"\uFFFD(\uFFFD");
    EXPECT_TRUE(layoutText(atlas(), "", {{0, 0}, {10, 10}}, {}).quads.empty());
}

} // namespace
} // namespace desktop
