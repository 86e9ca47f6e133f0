/*
 * Queues sprites as plain triangles in a CPU-side list, then uploads and draws the whole list in
 * one call. The shape is a uniform, so it holds for everything queued since the last Flush;
 * sprites of different shapes need a Flush between them.
 */
#include "engine/render/gl/SpriteBatch.h"

#include "engine/render/gl/Shaders.h"

namespace engine::gl {

SpriteBatch::SpriteBatch() : program("sprite", shaders::kSpriteVertex, shaders::kSpriteFragment) {
    stream.Layout({{kPosition, 3, offsetof(Vertex, position)},
                   {kUv, 2, offsetof(Vertex, uv)},
                   {kColor, 4, offsetof(Vertex, color)}},
                  "making the sprite buffer");
}

void SpriteBatch::AddQuad(const Vec3& c, const Vec3& right, const Vec3& up, const Vec4& color) {
    const Vertex v0{c - right - up, {0, 0}, color};
    const Vertex v1{c + right - up, {1, 0}, color};
    const Vertex v2{c + right + up, {1, 1}, color};
    const Vertex v3{c - right + up, {0, 1}, color};
    // Two triangles share the v0-v2 diagonal and wind the same way, so no index buffer is needed.
    vertices.insert(vertices.end(), {v0, v1, v2, v0, v2, v3});
}

void SpriteBatch::AddStrip(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float va,
                           float vb, const Vec4& colorNear, const Vec4& colorFar) {
    const Vertex v0{a, {va, 0}, colorNear};
    const Vertex v1{b, {va, 1}, colorNear};
    // Corners go round the outline as a, b, d, c; taking c before d would cross the strip over
    // itself.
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
    stream.Upload(vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    vertices.clear();
}

}  // namespace engine::gl
