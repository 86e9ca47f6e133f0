#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/gl/GlHandle.h"

namespace engine::gl {

// A linked vertex + fragment program with its uniforms looked up by name (and remembered).
// Construction compiles and links; a failure logs the GL info log with the program's name and
// throws GlFailure.
class ShaderProgram {
  public:
    ShaderProgram(std::string name, std::string_view vertexSource, std::string_view fragmentSource);

    const std::string& name() const { return programName; }
    GLuint id() const { return program.get(); }
    // Makes this the current program.
    void Use() const;

    // Uniform setters for the current program; a name the program lacks is ignored (GL
    // drops uniforms the shader does not use).
    void Set(std::string_view uniform, int v);
    void Set(std::string_view uniform, float v);
    void Set(std::string_view uniform, const Vec2& v);
    void Set(std::string_view uniform, const Vec3& v);
    void Set(std::string_view uniform, const Vec4& v);
    void Set(std::string_view uniform, const glm::mat3& m);
    void Set(std::string_view uniform, const Mat4& m);

  private:
    GLint Location(std::string_view uniform);

    std::string programName;
    Program program;
    // Looked up by the caller's view of the name: a frame sets hundreds of uniforms, and a
    // string made for each lookup would be allocated on every one with a long name.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, GLint, NameHash, std::equal_to<>> locations;
};

}  // namespace engine::gl
