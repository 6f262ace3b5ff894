#include "desktop/post_processor.h"

#include <glm/common.hpp>

#include "desktop/shaders.h"
#include "desktop/texture_store.h"
#include "platform/engine/log.h"

namespace desktop {

class PostProcessor::Pass : public dw::PostPass {
public:
    explicit Pass(PostProcessor& owner) : m_owner(owner) {}

    void draw(const dw::ShaderMaterial& material) override {
        GlShader* shader = m_owner.shaderFor(material.shader());
        if (!shader) return;  // unknown shader: the image passes unchanged
        // An overlay at amount 0 leaves the picture as it is; skip the full-screen pass.
        if (shader == &m_owner.m_blood && material.getFloat("_BlendAmount") <= 0.0f) return;
        // Fetch first: a texture made on first use binds itself while it is filled.
        std::vector<std::pair<const std::string*, const GlTexture*>> bound;
        for (const auto& [name, texture] : material.textures()) bound.emplace_back(&name, &m_owner.m_textures.get(texture));
        const glm::ivec2 size = m_owner.m_size;
        GLuint source = 0;
        GLuint destination = 0;
        if (m_owner.m_direct || m_owner.m_onWindow) {
            // The picture so far is in the window: take a copy to read from, draw back over it.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_owner.m_targets[0].framebuffer);
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            source = m_owner.m_targets[0].colour;
        } else if (m_owner.m_size == m_owner.m_window) {
            // Off screen at the window's own size: the effect writes the window itself, and no
            // copy of the picture is made before or after it.
            source = m_owner.m_targets[m_owner.m_current].colour;
            m_owner.m_onWindow = true;
        } else {
            source = m_owner.m_targets[m_owner.m_current].colour;
            destination = m_owner.m_targets[1 - m_owner.m_current].framebuffer;
            m_owner.m_current = 1 - m_owner.m_current;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, destination);
        glViewport(0, 0, size.x, size.y);
        m_owner.m_effectDrew = true;
        shader->use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, source);
        shader->set("_MainTex", 0);
        int unit = 1;
        for (const auto& [name, texture] : bound) {
            texture->bind(unit);
            shader->set(name->c_str(), unit);
            ++unit;
        }
        for (const auto& [name, value] : material.floats()) shader->set(name.c_str(), value);
        glBindVertexArray(m_owner.m_vao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++draws;
    }

    int draws = 0;

private:
    PostProcessor& m_owner;
};

PostProcessor::PostProcessor(TextureStore& textures)
    : m_textures(textures),
      m_blood("blood overlay", shaders::kFullScreenVertex, shaders::kBloodOverlayFragment) {
    glGenVertexArrays(1, &m_vao);
}

PostProcessor::~PostProcessor() {
    release();
    glDeleteVertexArrays(1, &m_vao);
}

void PostProcessor::release() {
    for (Target& t : m_targets) {
        glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.colour);
        glDeleteRenderbuffers(1, &t.depth);
        t = {};
    }
}

void PostProcessor::resize(glm::ivec2 size) {
    if (size == m_size) return;
    release();
    m_size = size;
    for (Target& t : m_targets) {
        glGenTextures(1, &t.colour);
        glBindTexture(GL_TEXTURE_2D, t.colour);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void PostProcessor::beginScene(glm::ivec2 size, glm::ivec2 windowSize) {
    resize(glm::max(size, glm::ivec2(1)));
    m_current = 0;
    m_window = windowSize;
    m_onWindow = false;
    // At the window's own size the scene is drawn straight into it, unless an effect drew over
    // the last frame: then it is drawn off screen, for the effect to read and write into the
    // window, which spares a full-screen copy a frame while the effect lasts. A scaled render
    // always needs the off-screen image and the stretch at the end.
    m_direct = m_size == windowSize && !m_effectDrew;
    m_effectDrew = false;
    glBindFramebuffer(GL_FRAMEBUFFER, m_direct ? 0 : m_targets[0].framebuffer);
    glViewport(0, 0, m_size.x, m_size.y);
}

GlShader* PostProcessor::shaderFor(const std::string& name) {
    if (name == dw::kBloodOverlayShader) return &m_blood;
    if (m_warned.insert(name).second) dw::log::error("no full-screen shader named '{}'; the effect is skipped", name);
    return nullptr;
}

int PostProcessor::finish(const std::vector<dw::PostProcessEffect*>& effects, glm::ivec2 windowSize) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    Pass pass(*this);
    for (dw::PostProcessEffect* effect : effects) effect->renderImage(pass);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    if (m_direct || m_onWindow) return pass.draws;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_targets[m_current].framebuffer);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pass.draws + 1;
}

} // namespace desktop
