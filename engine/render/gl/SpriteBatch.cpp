#include "engine/render/gl/SpriteBatch.h"

#include "engine/render/gl/GlError.h"
#include "engine/render/gl/MeshCache.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

SpriteBatch::SpriteBatch()
    : program("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment),
      vao(MakeVertexArray()),
      buffer(MakeBuffer()) {
    glBindVertexArray(vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.get());
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    CheckGl("making the sprite buffer");
}

void SpriteBatch::AddQuad(const Vec3& c, const Vec3& right, const Vec3& up, const Vec4& color) {
    const Vertex v0{c - right - up, {0, 0}, color};
    const Vertex v1{c + right - up, {1, 0}, color};
    const Vertex v2{c + right + up, {1, 1}, color};
    const Vertex v3{c - right + up, {0, 1}, color};
    vertices.insert(vertices.end(), {v0, v1, v2, v0, v2, v3});
}

void SpriteBatch::AddStrip(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float va,
                           float vb, const Vec4& colorNear, const Vec4& colorFar) {
    const Vertex v0{a, {va, 0}, colorNear};
    const Vertex v1{b, {va, 1}, colorNear};
    const Vertex v2{d, {vb, 1}, colorFar};
    const Vertex v3{c, {vb, 0}, colorFar};
    vertices.insert(vertices.end(), {v0, v1, v2, v0, v2, v3});
}

void SpriteBatch::Flush(const Mat4& viewProjection, SpriteShape shape) {
    if (vertices.empty()) return;
    program.Use();
    program.Set("uViewProjection", viewProjection);
    program.Set("uShape", static_cast<int>(shape));
    program.Set("uEncode", encode ? 1 : 0);
    glBindVertexArray(vao.get());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    vertices.clear();
}

}  // namespace engine::gl
