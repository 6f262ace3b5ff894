/*
 * Looks up shader parameters by name without adding missing ones: numbers give the caller's
 * fallback, textures an empty string.
 */
#include "platform/render/post_process_effect.h"

namespace dw {

float ShaderMaterial::getFloat(const std::string& name, float fallback) const {
    const auto it = m_floats.find(name);
    return it == m_floats.end() ? fallback : it->second;
}

std::string ShaderMaterial::getTexture(const std::string& name) const {
    const auto it = m_textures.find(name);
    return it == m_textures.end() ? std::string() : it->second;
}

} // namespace dw
