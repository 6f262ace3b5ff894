#pragma once

#include <map>
#include <string>

#include "platform/engine/component.h"

namespace dw {

// A shader with named parameters, as a full-screen pass uses it: numbers and texture names bound
// under the names the shader reads ("_BlendAmount", "_BlendTex", ...).
class ShaderMaterial {
public:
    ShaderMaterial() = default;
    explicit ShaderMaterial(std::string shader) : m_shader(std::move(shader)) {}

    const std::string& shader() const { return m_shader; }
    void setFloat(const std::string& name, float value) { m_floats[name] = value; }
    // Returns fallback for a parameter never set.
    float getFloat(const std::string& name, float fallback = 0.0f) const;
    void setTexture(const std::string& name, std::string texture) { m_textures[name] = std::move(texture); }
    // Empty for a texture never bound.
    std::string getTexture(const std::string& name) const;
    const std::map<std::string, float>& floats() const { return m_floats; }
    const std::map<std::string, std::string>& textures() const { return m_textures; }

private:
    std::string m_shader;
    std::map<std::string, float> m_floats;
    std::map<std::string, std::string> m_textures;
};

// The camera image on its way to the screen. An effect either draws it through a material (the
// material's shader reads the image as "_MainTex") or leaves it untouched by not drawing.
class PostPass {
public:
    virtual ~PostPass() = default;
    virtual void draw(const ShaderMaterial& material) = 0;
};

// A full-screen effect on the camera of the same scene object; renderImage runs once for every
// frame the camera renders, after the scene, so the effect can set its parameters there.
class PostProcessEffect : public Component {
public:
    virtual void renderImage(PostPass& pass) = 0;
};

// Shader and texture names the desktop renderer provides for the blood overlay.
inline constexpr const char* kBloodOverlayShader = "BloodOverlay";
inline constexpr const char* kBloodOverlayTexture = "BloodOverlay/Blend";
inline constexpr const char* kBloodOverlayNormalMap = "BloodOverlay/Bump";

} // namespace dw
