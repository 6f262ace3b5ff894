#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "desktop/gl_shader.h"
#include "desktop/text_layout.h"
#include "platform/render/ui_fill.h"

namespace desktop {

class GlTexture;
class UiAtlas;

// Where an interface picture is read from: a region of the atlas, or a texture of its own (large
// pictures). uv (0,0)-(1,1) of a drawing maps onto [uvMin, uvMax].
struct UiSource {
    const GlTexture* picture = nullptr;  // null: the atlas
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
};

// Collects interface triangles in pixel coordinates (top-left origin) and draws them in
// submission order, blended. Pictures, glyphs and plain rectangles all read the atlas, so a
// frame's interface is one draw, plus two more around each picture that has a texture of its own.
class UiBatcher {
public:
    UiBatcher();
    ~UiBatcher();
    UiBatcher(const UiBatcher&) = delete;
    UiBatcher& operator=(const UiBatcher&) = delete;

    bool ok() const { return m_shader.ok(); }
    const std::string& error() const { return m_shader.error(); }

    void begin(glm::ivec2 screen, UiAtlas& atlas);
    void rect(const dw::PixelRect& rect, const glm::vec4& colour, const UiSource& source,
              const dw::PixelRect& uv = {{0, 0}, {1, 1}});
    void triangles(const std::vector<dw::UiVertex>& list, const glm::vec4& colour, const UiSource& source);
    // Glyph quads from layoutText, in one colour, from a face's glyphs in the atlas.
    void text(const TextLayoutResult& layout, const glm::vec4& colour, bool bold);
    // Draws what is pending; returns the draw calls made since begin().
    int end();

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 colour;
    };
    // The pending vertices read one texture: a source that reads another draws them first.
    void use(const GlTexture* picture);
    void flush();

    GlShader m_shader;
    GLuint m_vao = 0;
    GLuint m_vbo = 0;
    std::vector<Vertex> m_vertices;
    UiAtlas* m_atlas = nullptr;
    const GlTexture* m_picture = nullptr;  // what the pending vertices read; null: the atlas
    int m_calls = 0;
};

} // namespace desktop
