#pragma once
#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {

// Owns one GL object name and deletes it with its kind's delete call. Move-only: a GL object
// has exactly one owner, and a moved-from handle holds 0, which every delete call ignores.
template <void (*Delete)(GLuint)>
class Handle {
  public:
    Handle() = default;
    explicit Handle(GLuint name) : name(name) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            Reset();
            name = std::exchange(other.name, 0);
        }
        return *this;
    }
    ~Handle() { Reset(); }

    GLuint get() const { return name; }
    explicit operator bool() const { return name != 0; }
    void Reset() {
        if (name) Delete(name);
        name = 0;
    }

  private:
    GLuint name = 0;
};

namespace detail {
inline void DeleteBuffer(GLuint n) {
    glDeleteBuffers(1, &n);
}
inline void DeleteVertexArray(GLuint n) {
    glDeleteVertexArrays(1, &n);
}
inline void DeleteTexture(GLuint n) {
    glDeleteTextures(1, &n);
}
inline void DeleteFramebuffer(GLuint n) {
    glDeleteFramebuffers(1, &n);
}
inline void DeleteRenderbuffer(GLuint n) {
    glDeleteRenderbuffers(1, &n);
}
inline void DeleteProgram(GLuint n) {
    glDeleteProgram(n);
}
inline void DeleteShader(GLuint n) {
    glDeleteShader(n);
}
}  // namespace detail

using Buffer = Handle<detail::DeleteBuffer>;
using VertexArray = Handle<detail::DeleteVertexArray>;
using TextureName = Handle<detail::DeleteTexture>;
using Framebuffer = Handle<detail::DeleteFramebuffer>;
using Renderbuffer = Handle<detail::DeleteRenderbuffer>;
using Program = Handle<detail::DeleteProgram>;
using Shader = Handle<detail::DeleteShader>;

// Generators, so that every name is born inside its owner.
inline Buffer MakeBuffer() {
    GLuint n = 0;
    glGenBuffers(1, &n);
    return Buffer(n);
}
inline VertexArray MakeVertexArray() {
    GLuint n = 0;
    glGenVertexArrays(1, &n);
    return VertexArray(n);
}
inline TextureName MakeTexture() {
    GLuint n = 0;
    glGenTextures(1, &n);
    return TextureName(n);
}
inline Framebuffer MakeFramebuffer() {
    GLuint n = 0;
    glGenFramebuffers(1, &n);
    return Framebuffer(n);
}
inline Renderbuffer MakeRenderbuffer() {
    GLuint n = 0;
    glGenRenderbuffers(1, &n);
    return Renderbuffer(n);
}

}  // namespace engine::gl
