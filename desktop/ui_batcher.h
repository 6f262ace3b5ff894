#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "desktop/gl_shader.h"
#include "desktop/text_layout.h"
#include "platform/render/ui_fill.h"

namespace desktop {

class GlTexture;

// Collects interface triangles in pixel coordinates (top-left origin) and draws them in as few
// calls as the texture changes allow. Everything is drawn in submission order, blended.
class UiBatcher {
public:
    UiBatcher();
    ~UiBatcher();
    UiBatcher(const UiBatcher&) = delete;
    UiBatcher& operator=(const UiBatcher&) = delete;

    bool ok() const { return m_shader.ok(); }
    const std::string& error() const { return m_shader.error(); }

    void begin(glm::ivec2 screen);
    void rect(const dw::PixelRect& rect, const glm::vec4& colour, const GlTexture& texture,
              const dw::PixelRect& uv = {{0, 0}, {1, 1}});
    void triangles(const std::vector<dw::UiVertex>& list, const glm::vec4& colour, const GlTexture& texture);
    // Glyph quads from layoutText, in one colour, from the atlas texture.
    void text(const TextLayoutResult& layout, const glm::vec4& colour, const GlTexture& atlas);
    // Draws what is pending; returns the draw calls made since begin().
    int end();

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        glm::vec4 colour;
    };
    void use(const GlTexture& texture, bool alphaOnly);
    void flush();

    GlShader m_shader;
    GLuint m_vao = 0;
    GLuint m_vbo = 0;
    std::vector<Vertex> m_vertices;
    const GlTexture* m_texture = nullptr;
    bool m_alphaOnly = false;
    int m_calls = 0;
};

} // namespace desktop
