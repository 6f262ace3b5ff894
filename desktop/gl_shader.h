#pragma once

#include <string>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace desktop {

// A linked vertex + fragment program. Sources are given without a #version line: the header that
// fits the context is put in front (desktop GL 3.3 core today, GLSL ES 3.00 on phones).
class GlShader {
public:
    GlShader() = default;
    // defines: extra lines put after the version line, such as "#define TEXTURED\n".
    GlShader(const std::string& name, const char* vertexSource, const char* fragmentSource, const std::string& defines = "");
    ~GlShader();
    GlShader(GlShader&& other) noexcept;
    GlShader& operator=(GlShader&& other) noexcept;
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    bool ok() const { return m_program != 0; }
    const std::string& error() const { return m_error; }
    void use() const;

    // Uniforms the program does not have (optimised away) are skipped quietly.
    void set(const char* name, int value);
    void set(const char* name, float value);
    void set(const char* name, const glm::vec2& value);
    void set(const char* name, const glm::vec3& value);
    void set(const char* name, const glm::vec4& value);
    void set(const char* name, const glm::mat3& value);
    void set(const char* name, const glm::mat4& value);

private:
    GLint location(const char* name);

    GLuint m_program = 0;
    std::string m_error;
    std::unordered_map<std::string, GLint> m_locations;
};

} // namespace desktop
