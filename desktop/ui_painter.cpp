/*
 * Turns drawing by sprite name into calls on the batcher, which keeps them in the order they were
 * made. A name is resolved by source() to an atlas region or, failing that, to a whole texture
 * from the store. Text is laid out with the chosen face's metrics and then drawn from that face's
 * region in the atlas.
 */
#include "desktop/ui_painter.h"

#include <glm/common.hpp>

#include "desktop/gl_texture.h"
#include "desktop/texture_store.h"
#include "desktop/ui_atlas.h"
#include "desktop/ui_batcher.h"

namespace desktop {

UiPainter::UiPainter(UiBatcher& batcher, UiAtlas& atlas, TextureStore& textures, const GlyphAtlas* regular,
                     const GlyphAtlas* bold, glm::ivec2 screen, const PointerState& pointer)
    : m_batcher(batcher), m_atlas(atlas), m_textures(textures), m_regular(regular), m_bold(bold), m_screen(screen),
      m_pointer(pointer) {}

UiSource UiPainter::source(const std::string& sprite) {
    const UiAtlas::Region* region = sprite.empty() ? &m_atlas.white() : m_atlas.find(sprite);
    if (region) return {nullptr, region->uvMin, region->uvMax};
    // The batcher holds on to this address until it next flushes, so the texture has to stay alive
    // and in place until then.
    return {&m_textures.get(sprite), {0.0f, 0.0f}, {1.0f, 1.0f}};
}

void UiPainter::image(const dw::PixelRect& rect, const std::string& sprite, const glm::vec4& colour) {
    // Returning before source() means an invisible picture is neither looked up nor able to split
    // the batch.
    if (colour.a <= 0.0f) return;
    m_batcher.rect(rect, colour, source(sprite));
}

void UiPainter::slicedImage(const dw::PixelRect& rect, const std::string& sprite, const glm::vec4& colour, float border,
                            bool fillCentre) {
    if (colour.a <= 0.0f) return;
    const UiSource from = source(sprite);
    // At least one pixel each way, as the border is divided by this below.
    const glm::vec2 picture = glm::max(glm::vec2(spriteSize(sprite)), glm::vec2(1.0f));
    // Corners never take more than half the rectangle, so small panels still close up.
    const glm::vec2 edge = glm::min(glm::vec2(border), rect.size() * 0.5f);
    // The corner's share of the picture is worked out apart from its size on screen. With a border
    // of 16, a 64-pixel picture gives 0.25; in a rectangle 20 high the corner is 10 pixels tall
    // but still shows all 16 picture rows, squeezed.
    const glm::vec2 uvEdge = glm::min(glm::vec2(border) / picture, glm::vec2(0.5f));
    const float xs[4] = {rect.min.x, rect.min.x + edge.x, rect.max.x - edge.x, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + edge.y, rect.max.y - edge.y, rect.max.y};
    const float us[4] = {0.0f, uvEdge.x, 1.0f - uvEdge.x, 1.0f};
    const float vs[4] = {0.0f, uvEdge.y, 1.0f - uvEdge.y, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCentre) continue;
            const dw::PixelRect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            // When the corners meet in the middle, the stretched parts between them have no size
            // and are left out.
            if (part.size().x <= 0.0f || part.size().y <= 0.0f) continue;
            m_batcher.rect(part, colour, from, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}});
        }
    }
}

void UiPainter::filledImage(const dw::PixelRect& rect, const std::string& sprite, const glm::vec4& colour, const ImageFill& fill) {
    if (colour.a <= 0.0f) return;
    // The shape is cut in uv from 0 to 1, and the batcher maps that onto the sprite's region.
    m_batcher.triangles(dw::filledImage(rect, {{0, 0}, {1, 1}}, fill.method, fill.amount, fill.origin, fill.clockwise), colour,
                        source(sprite));
}

TextLayoutResult UiPainter::text(std::string_view utf8, const dw::PixelRect& box, const TextStyle& style, const glm::vec4& colour) {
    // Laid out even when the colour is invisible, since the caller gets the result either way.
    TextLayoutResult layout = layoutText(face(style.bold), utf8, box, style);
    if (colour.a > 0.0f) m_batcher.text(layout, colour, boldFace(style.bold));
    return layout;
}

glm::ivec2 UiPainter::spriteSize(const std::string& sprite) {
    if (!sprite.empty()) {
        if (const UiAtlas::Region* region = m_atlas.find(sprite)) return region->size;
    }
    // An empty name comes here too, without asking the atlas.
    return m_textures.get(sprite).size();
}

TextLayoutResult UiPainter::measure(std::string_view utf8, const dw::PixelRect& box, const TextStyle& style) const {
    // The same layout call as text(), so equal arguments give the measurements that drawing would.
    return layoutText(face(style.bold), utf8, box, style);
}

} // namespace desktop
