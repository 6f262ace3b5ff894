/*
 * Makes each named texture on its first request and keeps it in a map, so later requests cost one
 * lookup. The cache is asked first, then the two generated blood pictures, then the picture files.
 * Entries are not removed and std::map does not move its nodes, so a returned reference stays
 * valid as long as the store.
 */
#include "desktop/texture_store.h"

#include <stb_image.h>

#include "desktop/blood_textures.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/render/post_process_effect.h"

namespace desktop {
namespace {

constexpr int kBloodTextureSize = 256;

GlTexture fromPicture(const Picture& p) { return GlTexture(p.width, p.height, GlTexture::Format::Rgba, p.rgba.data()); }

} // namespace

TextureStore::TextureStore(dw::Resources& resources) : m_resources(resources) {}

const GlTexture& TextureStore::white() {
    if (auto it = m_textures.find(""); it != m_textures.end()) return it->second;
    const std::uint8_t px[4] = {255, 255, 255, 255};
    return m_textures.emplace("", GlTexture(1, 1, GlTexture::Format::Rgba, px)).first->second;
}

const GlTexture& TextureStore::get(const std::string& name) {
    if (name.empty()) return white();
    if (auto it = m_textures.find(name); it != m_textures.end()) return it->second;
    if (name == dw::kBloodOverlayTexture) return m_textures.emplace(name, fromPicture(bloodOverlayPicture(kBloodTextureSize))).first->second;
    if (name == dw::kBloodOverlayNormalMap) return m_textures.emplace(name, fromPicture(bloodOverlayNormalMap(kBloodTextureSize))).first->second;
    const auto file = m_resources.filePath(name);
    if (file) {
        int w = 0, h = 0, channels = 0;
        // The 4 asks for RGBA whatever the file holds; channels receives the file's own count and
        // is not used.
        if (stbi_uc* pixels = stbi_load(file->c_str(), &w, &h, &channels, 4)) {
            GlTexture texture(w, h, GlTexture::Format::Rgba, pixels);
            stbi_image_free(pixels);
            return m_textures.emplace(name, std::move(texture)).first->second;
        }
        dw::log::error("picture '{}' at {} could not be read ({}); it shows as its tint", name, file->string(), stbi_failure_reason());
    }
    // The fallback is stored under the requested name, so a failed file is not read again and its
    // error is not logged every frame.
    const std::uint8_t px[4] = {255, 255, 255, 255};
    return m_textures.emplace(name, GlTexture(1, 1, GlTexture::Format::Rgba, px)).first->second;
}

} // namespace desktop
