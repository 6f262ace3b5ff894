/*
 * Gathers rectangles, triangle lists and glyph quads into one vertex list in memory and hands it
 * to OpenGL when the texture changes or the frame ends. Drawing calls go between begin(), which
 * supplies the atlas and the GL state, and end(), which draws what is left. Each drawing call
 * names its texture through use() before it appends, so one flush never mixes two textures. The
 * program and blending are set in begin() and not again per flush, so other GL code that changes
 * them in between would spoil the later draws.
 */
#include "desktop/ui_batcher.h"

#include <cstddef>

#include "desktop/gl_texture.h"
#include "desktop/shaders.h"
#include "desktop/ui_atlas.h"

namespace desktop {
namespace {

// A source spanning 0.25 to 0.75 turns a uv of 0.1 into 0.25 + 0.1 * 0.5 = 0.3.
glm::vec2 mapped(const UiSource& s, glm::vec2 uv) { return s.uvMin + uv * (s.uvMax - s.uvMin); }

} // namespace

UiBatcher::UiBatcher() : m_shader("ui", shaders::kUiVertex, shaders::kUiFragment) {
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    // The vertex array records the buffer bound at this moment along with the layout, so m_vbo has
    // to be bound first.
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

void UiBatcher::begin(glm::ivec2 screen, UiAtlas& atlas) {
    m_calls = 0;
    m_vertices.clear();
    m_atlas = &atlas;
    m_picture = nullptr;
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that coverage adds up: 0.5 drawn over 0.5 leaves 0.5 + 0.5 *
    // 0.5 = 0.75, where the colour factors would leave 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    m_shader.use();
    m_shader.set("u_screen", glm::vec2(screen));
    m_shader.set("u_texture", 0);
}

void UiBatcher::use(const GlTexture* picture) {
    if (m_picture == picture) return;
    // Has to run before m_picture changes, because flush() picks the texture to bind from it.
    flush();
    m_picture = picture;
}

void UiBatcher::flush() {
    // Switching texture with nothing gathered costs no draw and is not counted.
    if (m_vertices.empty()) return;
    if (m_picture) {
        m_picture->bind(0);
    } else {
        // Pictures first asked for this frame reach the atlas before the draw that reads them.
        m_atlas->upload();
        m_atlas->bind(0);
    }
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    // Fresh storage for each flush lets the driver go on reading the previous vertices without a
    // wait.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_vertices.size() * sizeof(Vertex)), m_vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
    glBindVertexArray(0);
    m_vertices.clear();
    ++m_calls;
}

void UiBatcher::rect(const dw::PixelRect& r, const glm::vec4& colour, const UiSource& source, const dw::PixelRect& uv) {
    use(source.picture);
    const glm::vec2 t0 = mapped(source, uv.min), t1 = mapped(source, uv.max);
    // Corners run a, b, c, d clockwise from the top left; the two triangles share the diagonal
    // from a to c.
    const Vertex a{r.min, t0, colour}, b{{r.max.x, r.min.y}, {t1.x, t0.y}, colour};
    const Vertex c{r.max, t1, colour}, d{{r.min.x, r.max.y}, {t0.x, t1.y}, colour};
    m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
}

void UiBatcher::triangles(const std::vector<dw::UiVertex>& list, const glm::vec4& colour, const UiSource& source) {
    use(source.picture);
    for (const dw::UiVertex& v : list) m_vertices.push_back({v.position, mapped(source, v.uv), colour});
}

void UiBatcher::text(const TextLayoutResult& layout, const glm::vec4& colour, bool bold) {
    use(nullptr);
    const UiAtlas::Region& face = m_atlas->glyphs(bold);
    const UiSource source{nullptr, face.uvMin, face.uvMax};
    for (const GlyphQuad& q : layout.quads) {
        const glm::vec2 t0 = mapped(source, q.atlas.min), t1 = mapped(source, q.atlas.max);
        const Vertex a{q.screen.min, t0, colour}, b{{q.screen.max.x, q.screen.min.y}, {t1.x, t0.y}, colour};
        const Vertex c{q.screen.max, t1, colour}, d{{q.screen.min.x, q.screen.max.y}, {t0.x, t1.y}, colour};
        m_vertices.insert(m_vertices.end(), {a, b, c, a, c, d});
    }
}

int UiBatcher::end() {
    flush();
    glDisable(GL_BLEND);
    return m_calls;
}

} // namespace desktop
