#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/VertexLayout.h"

namespace engine::gl {

// How a sprite's edges fade.
enum class SpriteShape { Ribbon = 0, Round = 1, Square = 2 };

// Geometry built on the CPU every frame (particles, trails) and drawn with one blended call.
class SpriteBatch {
  public:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        Vec4 color;  // linear
    };

    SpriteBatch();

    // A camera-facing quad around centre; right and up are the camera's, scaled to half size.
    void AddQuad(const Vec3& centre, const Vec3& right, const Vec3& up, const Vec4& color);
    // Two triangles from four corners (a, b on the near edge, c, d on the far edge).
    void AddStrip(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float va, float vb,
                  const Vec4& colorNear, const Vec4& colorFar);
    // Draws what was added with the given view-projection and edge shape, then empties.
    void Flush(const Mat4& viewProjection, SpriteShape shape);
    // Write colours for the display (sRGB) rather than linear, from now on.
    void SetEncode(bool on) { encode = on; }
    bool empty() const { return vertices.empty(); }

  private:
    ShaderProgram program;
    VertexStream<Vertex> stream;
    std::vector<Vertex> vertices;
    bool encode = false;
};

}  // namespace engine::gl
