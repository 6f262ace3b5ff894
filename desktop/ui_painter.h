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
class UiBatcher;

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
    // A face: its glyphs and their texture.
    struct Font {
        const GlyphAtlas* atlas = nullptr;
        const GlTexture* texture = nullptr;
    };
    UiPainter(UiBatcher& batcher, TextureStore& textures, Font regular, Font bold, glm::ivec2 screen, const PointerState& pointer);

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
    UiBatcher& m_batcher;
    TextureStore& m_textures;
    const Font& face(bool bold) const { return bold && m_bold.atlas ? m_bold : m_regular; }

    Font m_regular;
    Font m_bold;
    glm::ivec2 m_screen;
    PointerState m_pointer;
};

} // namespace desktop
