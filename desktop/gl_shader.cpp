/*
 * Builds a program from two sources and sets its uniforms by name. The constructor compiles both
 * stages and links them; any failure leaves the program at 0 and the reason in the error text.
 * After that, use() makes the program current and set() writes to it, looking up each uniform's
 * location once and keeping it in a map.
 */
#include "desktop/gl_shader.h"

#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace desktop {
namespace {

// GLSL 3.30 core is used with nothing beyond what GLSL ES 3.00 also has (no geometry stages,
// no double types, no texture gather), so a phone build only swaps this header for
// "#version 300 es\nprecision highp float;\n".
constexpr const char* kHeader = "#version 330 core\n";

// Returns 0 on failure, with the stage and the driver's log in error. The three strings are joined
// in order: the version line has to come first, and the defines must precede the source that tests
// them.
GLuint compile(GLenum stage, const char* source, const std::string& defines, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[3] = {kHeader, defines.c_str(), source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlShader::GlShader(const std::string& name, const char* vertexSource, const char* fragmentSource, const std::string& defines) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, defines, m_error);
    // Skipped when the vertex stage failed, so the first error is not overwritten.
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource, defines, m_error) : 0;
    if (!vs || !fs) {
        m_error = name + ": " + m_error;
        // Only the vertex shader can be left over here, since a failed compile deletes its own.
        if (vs) glDeleteShader(vs);
        return;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vs);
    glAttachShader(m_program, fs);
    glLinkProgram(m_program);
    // Attached shaders are only marked for deletion, and go when the program itself is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(m_program, sizeof log, nullptr, log);
        m_error = name + ": link: " + log;
        glDeleteProgram(m_program);
        // Zero is what ok() and the destructor test, so the deleted name must not stay behind.
        m_program = 0;
    }
}

GlShader::~GlShader() {
    if (m_program) glDeleteProgram(m_program);
}

GlShader::GlShader(GlShader&& other) noexcept { *this = std::move(other); }

// Swapping hands this object's old program to other, whose destructor deletes it. The locations
// travel along because they are valid only for the program they were asked from.
GlShader& GlShader::operator=(GlShader&& other) noexcept {
    std::swap(m_program, other.m_program);
    std::swap(m_error, other.m_error);
    std::swap(m_locations, other.m_locations);
    return *this;
}

void GlShader::use() const { glUseProgram(m_program); }

// A missing uniform is cached as -1, which the glUniform calls ignore, so it is not queried again
// either.
GLint GlShader::location(const char* name) {
    auto it = m_locations.find(name);
    if (it == m_locations.end()) it = m_locations.emplace(name, glGetUniformLocation(m_program, name)).first;
    return it->second;
}

// The glUniform calls write to whichever program is current, so use() must come before any set().
void GlShader::set(const char* name, int value) { glUniform1i(location(name), value); }
void GlShader::set(const char* name, float value) { glUniform1f(location(name), value); }
void GlShader::set(const char* name, const glm::vec2& v) { glUniform2fv(location(name), 1, glm::value_ptr(v)); }
void GlShader::set(const char* name, const glm::vec3& v) { glUniform3fv(location(name), 1, glm::value_ptr(v)); }
void GlShader::set(const char* name, const glm::vec4& v) { glUniform4fv(location(name), 1, glm::value_ptr(v)); }
void GlShader::set(const char* name, const glm::mat3& m) { glUniformMatrix3fv(location(name), 1, GL_FALSE, glm::value_ptr(m)); }
// GL_FALSE means no transposing: glm stores matrices by column, as GL expects.
void GlShader::set(const char* name, const glm::mat4& m) { glUniformMatrix4fv(location(name), 1, GL_FALSE, glm::value_ptr(m)); }

} // namespace desktop
