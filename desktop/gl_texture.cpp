/*
 * Uploads pixels into a mipmapped texture and owns its GL name, which moves by swapping and is
 * deleted once.
 */
#include "desktop/gl_texture.h"

#include <utility>

namespace desktop {

GlTexture::GlTexture(int width, int height, Format format, const std::uint8_t* pixels, bool repeat) : m_size(width, height) {
    glGenTextures(1, &m_id);
    glBindTexture(GL_TEXTURE_2D, m_id);
    // Rows are tightly packed. With GL's default alignment of 4, a Red image 5 texels wide would
    // be read as 8 bytes a row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == Format::Rgba) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    }
    // The minifying filter below samples between mip levels, so the texture would be incomplete
    // without the whole chain.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GlTexture::~GlTexture() {
    if (m_id) glDeleteTextures(1, &m_id);
}

GlTexture::GlTexture(GlTexture&& other) noexcept { *this = std::move(other); }

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    std::swap(m_id, other.m_id);
    std::swap(m_size, other.m_size);
    return *this;
}

// Leaves the given unit active, so later texture binds land there until another unit is chosen.
void GlTexture::bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, m_id);
}

} // namespace desktop
