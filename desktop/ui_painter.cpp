#include "desktop/ui_painter.h"

#include <glm/common.hpp>

#include "desktop/gl_texture.h"
#include "desktop/texture_store.h"
#include "desktop/ui_batcher.h"

namespace desktop {

UiPainter::UiPainter(UiBatcher& batcher, TextureStore& textures, Font regular, Font bold, glm::ivec2 screen,
                     const PointerState& pointer)
    : m_batcher(batcher), m_textures(textures), m_regular(regular), m_bold(bold), m_screen(screen), m_pointer(pointer) {}

void UiPainter::image(const dw::PixelRect& rect, const std::string& sprite, const glm::vec4& colour) {
    if (colour.a <= 0.0f) return;
    m_batcher.rect(rect, colour, m_textures.get(sprite));
}

void UiPainter::slicedImage(const dw::PixelRect& rect, const std::string& sprite, const glm::vec4& colour, float border,
                            bool fillCentre) {
    if (colour.a <= 0.0f) return;
    const GlTexture& texture = m_textures.get(sprite);
    const glm::vec2 picture = glm::max(glm::vec2(texture.size()), glm::vec2(1.0f));
    // Corners never take more than half the rectangle, so small panels still close up.
    const glm::vec2 edge = glm::min(glm::vec2(border), rect.size() * 0.5f);
    const glm::vec2 uvEdge = glm::min(glm::vec2(border) / picture, glm::vec2(0.5f));
    const float xs[4] = {rect.min.x, rect.min.x + edge.x, rect.max.x - edge.x, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + edge.y, rect.max.y - edge.y, rect.max.y};
    const float us[4] = {0.0f, uvEdge.x, 1.0f - uvEdge.x, 1.0f};
    const float vs[4] = {0.0f, uvEdge.y, 1.0f - uvEdge.y, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCentre) continue;
            const dw::PixelRect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if (part.size().x <= 0.0f || part.size().y <= 0.0f) continue;
            m_batcher.rect(part, colour, texture, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}});
        }
    }
}

void UiPainter::filledImage(const dw::PixelRect& rect, const std::string& sprite, const glm::vec4& colour, const ImageFill& fill) {
    if (colour.a <= 0.0f) return;
    m_batcher.triangles(dw::filledImage(rect, {{0, 0}, {1, 1}}, fill.method, fill.amount, fill.origin, fill.clockwise), colour,
                        m_textures.get(sprite));
}

TextLayoutResult UiPainter::text(std::string_view utf8, const dw::PixelRect& box, const TextStyle& style, const glm::vec4& colour) {
    const Font& font = face(style.bold);
    TextLayoutResult layout = layoutText(*font.atlas, utf8, box, style);
    if (colour.a > 0.0f) m_batcher.text(layout, colour, *font.texture);
    return layout;
}

glm::ivec2 UiPainter::spriteSize(const std::string& sprite) { return m_textures.get(sprite).size(); }

TextLayoutResult UiPainter::measure(std::string_view utf8, const dw::PixelRect& box, const TextStyle& style) const {
    return layoutText(*face(style.bold).atlas, utf8, box, style);
}

} // namespace desktop
