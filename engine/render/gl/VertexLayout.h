#pragma once
#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/render/gl/GlError.h"
#include "engine/render/gl/GlHandle.h"

namespace engine::gl {

// Vertex attribute locations shared by every program; the shaders declare the same numbers.
enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3 };

// Where one all-float attribute sits in an interleaved vertex.
struct AttributeSlot {
    Attribute location;
    GLint floats;
    std::size_t offset;
};

// Enables each slot on the bound vertex array, reading from the bound array buffer.
void BindLayout(std::size_t stride, std::initializer_list<AttributeSlot> slots);

// A vertex array over one buffer of Vertex whose contents are replaced at every draw: for
// geometry built on the CPU each frame. Its names are made on construction; the owner calls
// Layout once, after its other GL objects are made.
template <class Vertex>
class VertexStream {
  public:
    VertexStream() : vao(MakeVertexArray()), buffer(MakeBuffer()) {}

    // Sets where each attribute sits; what names the stream in the failure raised when GL
    // cannot make it.
    void Layout(std::initializer_list<AttributeSlot> slots, std::string_view what) {
        glBindVertexArray(vao.get());
        glBindBuffer(GL_ARRAY_BUFFER, buffer.get());
        BindLayout(sizeof(Vertex), slots);
        glBindVertexArray(0);
        CheckGl(what);
    }

    // Binds the vertex array and fills its buffer with these vertices, ready to draw.
    void Upload(const std::vector<Vertex>& vertices) {
        glBindVertexArray(vao.get());
        glBindBuffer(GL_ARRAY_BUFFER, buffer.get());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                     vertices.data(), GL_STREAM_DRAW);
    }

  private:
    VertexArray vao;
    Buffer buffer;
};

}  // namespace engine::gl
