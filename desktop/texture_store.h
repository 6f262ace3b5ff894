#pragma once

#include <map>
#include <string>

#include "desktop/gl_texture.h"

namespace dw {
class Resources;
}

namespace desktop {

// Textures by name, made on first use: the blood overlay's pair and plain white are generated,
// every other name is a picture resource ("Items/Apple", "Loading/3") read through the world's
// resources. A name with no picture logs once and gives white, so a missing sprite shows as its
// tint instead of failing the frame.
class TextureStore {
public:
    explicit TextureStore(dw::Resources& resources);

    const GlTexture& get(const std::string& name);
    const GlTexture& white();
    bool has(const std::string& name) const { return m_textures.count(name) != 0; }

private:
    dw::Resources& m_resources;
    std::map<std::string, GlTexture, std::less<>> m_textures;
};

} // namespace desktop
