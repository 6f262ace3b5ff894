#pragma once

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace desktop {

// One GL texture, moved around but never copied.
class GlTexture {
public:
    enum class Format { Rgba, Red };

    GlTexture() = default;
    // pixels: width × height texels, 4 bytes each for Rgba, 1 for Red; rows from the top.
    GlTexture(int width, int height, Format format, const std::uint8_t* pixels, bool repeat = false);
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    GLuint id() const { return m_id; }
    glm::ivec2 size() const { return m_size; }
    void bind(int unit) const;

private:
    GLuint m_id = 0;
    glm::ivec2 m_size{0};
};

} // namespace desktop
