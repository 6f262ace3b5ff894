#pragma once

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "desktop/text_layout.h"
#include "platform/render/ui_fill.h"

namespace desktop {

class GlTexture;
class GlyphAtlas;
class TextureStore;
class UiAtlas;
class UiBatcher;
struct UiSource;

struct ImageFill {
    dw::FillShape method = dw::FillShape::Horizontal;
    float amount = 1.0f;
    dw::FillStart origin = dw::FillStart::Left;
    bool clockwise = true;
};

// The primary pointer as the interface sees it this frame, in window pixels.
struct PointerState {
    glm::vec2 position{-1.0f};
    bool down = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // came up this frame
};

// What interface drawing code gets for one frame: sprites by name, tinted and optionally filled,
// and text in the game's font. Coordinates are window pixels from the top-left corner.
class UiPainter {
public:
    // The faces' glyph layouts (their bitmaps are in the atlas); bold may be null: regular is used.
    UiPainter(UiBatcher& batcher, UiAtlas& atlas, TextureStore& textures, const GlyphAtlas* regular, const GlyphAtlas* bold,
              glm::ivec2 screen, const PointerState& pointer);

    glm::ivec2 screen() const { return m_screen; }
    const PointerState& pointer() const { return m_pointer; }
    // An empty sprite name draws a plain rectangle in the colour.
    void image(const dw::PixelRect& rect, const std::string& sprite, const glm::vec4& colour);
    // A nine-patch: the sprite's corners (border pixels of the picture each way) keep their size,
    // its edges stretch along one axis and its middle (unless left out) along both.
    void slicedImage(const dw::PixelRect& rect, const std::string& sprite, const glm::vec4& colour, float border, bool fillCentre);
    void filledImage(const dw::PixelRect& rect, const std::string& sprite, const glm::vec4& colour, const ImageFill& fill);
    TextLayoutResult text(std::string_view utf8, const dw::PixelRect& box, const TextStyle& style, const glm::vec4& colour);
    // The pixel size of a sprite's picture (1 × 1 for a name without one).
    glm::ivec2 spriteSize(const std::string& sprite);
    // Measures without drawing.
    TextLayoutResult measure(std::string_view utf8, const dw::PixelRect& box, const TextStyle& style) const;

private:
    // Where the sprite is read from: its atlas region, or its own texture.
    UiSource source(const std::string& sprite);

    UiBatcher& m_batcher;
    UiAtlas& m_atlas;
    TextureStore& m_textures;
    bool boldFace(bool bold) const { return bold && m_bold; }
    const GlyphAtlas& face(bool bold) const { return boldFace(bold) ? *m_bold : *m_regular; }

    const GlyphAtlas* m_regular;
    const GlyphAtlas* m_bold;
    glm::ivec2 m_screen;
    PointerState m_pointer;
};

} // namespace desktop
