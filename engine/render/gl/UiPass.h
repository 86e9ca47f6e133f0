#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/VertexLayout.h"

namespace engine {
class Scene;
struct Rect;
}  // namespace engine

namespace engine::gl {

class TextureCache;

// Draws the scene's user interface over the image: every active canvas in drawing order,
// each element's image or raw image as a coloured quad and its text through the font atlas.
class UiPass {
  public:
    UiPass();

    // Draws into the bound output of width x height pixels; linearOutput when the output
    // encodes to sRGB itself.
    void Draw(const Scene& scene, int width, int height, TextureCache& textures, bool linearOutput);
    FontAtlas& fonts() { return atlas; }
    int quadCount() const { return quads; }

  private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
    };
    void Build(const Scene& scene, TextureCache& textures);
    void AddQuad(const Rect& r, Vec2 uvMin, Vec2 uvMax, const Color& c, GLuint texture, bool glyph,
                 float slant = 0, float baseline = 0);
    GLuint white = 0;

    // What a batch's quads are, each drawn by a program of its own.
    enum class Kind { Plain, Glyph, Picture };
    struct Batch {
        GLuint texture;
        Kind kind;
        size_t first;
        size_t count;
    };
    ShaderProgram& ProgramFor(Kind kind);

    ShaderProgram plain;
    ShaderProgram glyphs;
    ShaderProgram pictures;
    VertexStream<Vertex> stream;
    FontAtlas atlas;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    int quads = 0;
    Vec2 screen{1, 1};
};

}  // namespace engine::gl
