#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "desktop/gl_shader.h"
#include "platform/render/post_process_effect.h"

namespace desktop {

class TextureStore;

// The world is drawn at the render resolution: into the window when that is the window's size,
// else into an off-screen image that is stretched onto the window at the end. The camera's effects
// run over the picture one after another.
class PostProcessor {
public:
    explicit PostProcessor(TextureStore& textures);
    ~PostProcessor();
    PostProcessor(const PostProcessor&) = delete;
    PostProcessor& operator=(const PostProcessor&) = delete;

    bool ok() const { return m_blood.ok(); }
    const std::string& error() const { return m_blood.error(); }

    // Binds where the scene of the given size is drawn: the window itself when the sizes match.
    void beginScene(glm::ivec2 size, glm::ivec2 windowSize);
    // Runs the effects and draws the result into the window's framebuffer. Returns the draw calls.
    int finish(const std::vector<dw::PostProcessEffect*>& effects, glm::ivec2 windowSize);

private:
    class Pass;
    struct Target {
        GLuint framebuffer = 0, colour = 0, depth = 0;
    };
    void resize(glm::ivec2 size);
    void release();
    GlShader* shaderFor(const std::string& name);

    TextureStore& m_textures;
    GlShader m_blood;
    GLuint m_vao = 0;
    glm::ivec2 m_size{0};
    Target m_targets[2];
    int m_current = 0;
    bool m_direct = false;
    glm::ivec2 m_window{0};
    bool m_onWindow = false;    // an effect wrote this frame's picture into the window
    bool m_effectDrew = false;  // an effect pass ran since the scene began
    std::set<std::string> m_warned;
};

} // namespace desktop
