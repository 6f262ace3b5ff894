#include "desktop/ui_batcher.h"

#include <cstddef>

#include "desktop/gl_texture.h"
#include "desktop/shaders.h"

namespace desktop {

UiBatcher::UiBatcher() : m_shader("ui", shaders::kUiVertex, shaders::kUiFragment) {
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, colour)));
    glBindVertexArray(0);
}

UiBatcher::~UiBatcher() {
    glDeleteBuffers(1, &m_vbo);
    glDeleteVertexArrays(1, &m_vao);
}

void UiBatcher::begin(glm::ivec2 screen) {
    m_calls = 0;
    m_vertices.clear();
    m_texture = nullptr;
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_shader.use();
    m_shader.set("u_screen", glm::vec2(screen));
    m_shader.set("u_texture", 0);
}

void UiBatcher::use(const GlTexture& texture, bool alphaOnly) {
    if (m_texture == &texture && m_alphaOnly == alphaOnly) return;
    flush();
    m_texture = &texture;
    m_alphaOnly = alphaOnly;
}

void UiBatcher::flush() {
    if (m_vertices.empty() || !m_texture) return;
    m_texture->bind(0);
    m_shader.set("u_alphaOnly", m_alphaOnly ? 1 : 0);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    glBindVertexArray(0);
    m_vertices.clear();
    ++m_calls;
}

void UiBatcher::rect(const dw::PixelRect& r, const glm::vec4& colour, const GlTexture& texture, const dw::PixelRect& uv) {
    use(texture, false);
    const Vertex a{r.min, uv.min, colour}, b{{r.max.x, r.min.y}, {uv.max.x, uv.min.y}, colour};
    const Vertex c{r.max, uv.max, colour}, d{{r.min.x, r.max.y}, {uv.min.x, uv.max.y}, colour};
    m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
}

void UiBatcher::triangles(const std::vector<dw::UiVertex>& list, const glm::vec4& colour, const GlTexture& texture) {
    use(texture, false);
    for (const dw::UiVertex& v : list) m_vertices.push_back({v.position, v.uv, colour});
}

void UiBatcher::text(const TextLayoutResult& layout, const glm::vec4& colour, const GlTexture& atlas) {
    use(atlas, true);
    for (const GlyphQuad& q : layout.quads) {
        const Vertex a{q.screen.min, q.atlas.min, colour};
        const Vertex b{{q.screen.max.x, q.screen.min.y}, {q.atlas.max.x, q.atlas.min.y}, colour};
        const Vertex c{q.screen.max, q.atlas.max, colour};
        const Vertex d{{q.screen.min.x, q.screen.max.y}, {q.atlas.min.x, q.atlas.max.y}, colour};
        m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
    }
}

int UiBatcher::end() {
    flush();
    glDisable(GL_BLEND);
    return m_calls;
}

} // namespace desktop
