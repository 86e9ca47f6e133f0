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
// GL makes and deletes most kinds of object in arrays of names; a handle holds one.
template <void (*DeleteNames)(GLsizei, const GLuint*)>
void DeleteName(GLuint n) {
    DeleteNames(1, &n);
}
template <class Owner, void (*GenNames)(GLsizei, GLuint*)>
Owner GenName() {
    GLuint n = 0;
    GenNames(1, &n);
    return Owner(n);
}
}  // namespace detail

using Buffer = Handle<detail::DeleteName<glDeleteBuffers>>;
using VertexArray = Handle<detail::DeleteName<glDeleteVertexArrays>>;
using TextureName = Handle<detail::DeleteName<glDeleteTextures>>;
using Framebuffer = Handle<detail::DeleteName<glDeleteFramebuffers>>;
using Renderbuffer = Handle<detail::DeleteName<glDeleteRenderbuffers>>;
using Program = Handle<glDeleteProgram>;
using Shader = Handle<glDeleteShader>;

// Generators, so that every name is born inside its owner.
inline Buffer MakeBuffer() {
    return detail::GenName<Buffer, glGenBuffers>();
}
inline VertexArray MakeVertexArray() {
    return detail::GenName<VertexArray, glGenVertexArrays>();
}
inline TextureName MakeTexture() {
    return detail::GenName<TextureName, glGenTextures>();
}
inline Framebuffer MakeFramebuffer() {
    return detail::GenName<Framebuffer, glGenFramebuffers>();
}
inline Renderbuffer MakeRenderbuffer() {
    return detail::GenName<Renderbuffer, glGenRenderbuffers>();
}

}  // namespace engine::gl
