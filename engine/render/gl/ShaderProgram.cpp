/*
 * Builds a GL program from two source texts and sets its uniforms by name. The constructor
 * compiles both stages, links them and reports any failure through Fail with the program's name.
 * Each Set finds the location in this program but writes to whichever program is current, so Use
 * must come first.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/render/gl/GlError.h"

namespace engine::gl {
namespace {

// Shaders and programs have separate query calls in GL, so isProgram must match the kind of object
// passed.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports includes the closing null, so 1 means an empty log.
    if (length <= 1) return "(no log)";
    std::vector<char> text(static_cast<size_t>(length));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    std::string out(text.data());
    while (!out.empty() && (out.back() == '\n' || out.back() == '\0')) out.pop_back();
    return out;
}

Shader Compile(const std::string& programName, GLenum stage, std::string_view source) {
    const char* stageName = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
    Shader shader(glCreateShader(stage));
    if (!shader)
        Fail("Render: cannot create the " + std::string(stageName) + " shader of '" + programName +
             "': " + GlErrorName(glGetError()));
    const char* text = source.data();
    // The length is passed because a string_view need not end in a null.
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader.get(), 1, &text, &length);
    glCompileShader(shader.get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE)
        Fail("Render: the " + std::string(stageName) + " shader of '" + programName +
             "' does not compile: " + InfoLog(shader.get(), false));
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string name, std::string_view vertexSource,
                             std::string_view fragmentSource)
    : programName(std::move(name)) {
    // glGetError hands back the oldest recorded error, so one left from earlier work would be
    // named as the cause of a failure below.
    ClearGlErrors();
    const Shader vs = Compile(programName, GL_VERTEX_SHADER, vertexSource);
    const Shader fs = Compile(programName, GL_FRAGMENT_SHADER, fragmentSource);
    program = Program(glCreateProgram());
    if (!program)
        Fail("Render: cannot create the program '" + programName +
             "': " + GlErrorName(glGetError()));
    glAttachShader(program.get(), vs.get());
    glAttachShader(program.get(), fs.get());
    glLinkProgram(program.get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE)
        Fail("Render: the shader program '" + programName +
             "' does not link: " + InfoLog(program.get(), true));
    // The linked program no longer needs its shaders, and GL keeps a deleted shader alive for as
    // long as it is attached.
    glDetachShader(program.get(), vs.get());
    glDetachShader(program.get(), fs.get());
}

void ShaderProgram::Use() const {
    glUseProgram(program.get());
}

// Misses are remembered too: GL answers -1 for an unknown name, and the glUniform calls silently
// ignore that location. Stored locations stay valid because the program is linked just once, in
// the constructor.
GLint ShaderProgram::Location(std::string_view uniform) {
    if (auto it = locations.find(uniform); it != locations.end()) return it->second;
    // GL wants null-terminated text, so a string is made, but just on the first lookup of a name.
    const std::string key(uniform);
    const GLint loc = glGetUniformLocation(program.get(), key.c_str());
    locations.emplace(key, loc);
    return loc;
}

// Samplers are set through this overload as well, since GL takes their texture unit as an int.
void ShaderProgram::Set(std::string_view u, int v) {
    glUniform1i(Location(u), v);
}
void ShaderProgram::Set(std::string_view u, float v) {
    glUniform1f(Location(u), v);
}
void ShaderProgram::Set(std::string_view u, const Vec2& v) {
    glUniform2fv(Location(u), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(std::string_view u, const Vec3& v) {
    glUniform3fv(Location(u), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(std::string_view u, const Vec4& v) {
    glUniform4fv(Location(u), 1, glm::value_ptr(v));
}
// GL_FALSE means no transposing: glm stores matrices column by column, as GL reads them.
void ShaderProgram::Set(std::string_view u, const glm::mat3& m) {
    glUniformMatrix3fv(Location(u), 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::Set(std::string_view u, const Mat4& m) {
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(m));
}

}  // namespace engine::gl
