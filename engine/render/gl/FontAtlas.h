#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/GlHandle.h"

namespace engine::gl {

// One glyph as placed in the atlas, in pixels at its size; y up from the baseline.
struct Glyph {
    Vec2 uvMin{0, 0};
    Vec2 uvMax{0, 0};
    Vec2 offset{0, 0};  // bottom-left of the bitmap from the pen position
    Vec2 size{0, 0};    // bitmap size
    float advance = 0;
};

// Vertical metrics of a face at a pixel size.
struct FontMetrics {
    float ascent = 0;
    float descent = 0;  // negative
    float lineHeight = 0;
};

// Text glyphs rasterised with stb_truetype from the DejaVu faces (regular and bold) on first
// use at each pixel size, so every size is drawn crisp, and packed into one coverage texture.
// When the texture fills up it starts over; glyphs are looked up again every frame, so the
// text of the next frame repacks what it needs.
class FontAtlas {
  public:
    enum Face { kRegular = 0, kBold = 1 };
    static constexpr int kSize = 1024;

    // Loads the faces from the system's DejaVu fonts. A missing font logs one error; text of
    // that face is then not drawn.
    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    bool HasFace(Face face) const;
    // The glyph of a code point at a pixel height, rasterised if new; nullptr without the face.
    const Glyph* Get(Face face, int pixelHeight, char32_t codepoint);
    FontMetrics Metrics(Face face, int pixelHeight) const;
    float Kerning(Face face, int pixelHeight, char32_t a, char32_t b) const;
    // Uploads glyphs rasterised since the last call; binds nothing.
    void Upload();
    GLuint texture() const { return atlas.get(); }
    // True once when the atlas was emptied since the last call (glyph quads made before that
    // point at stale places).
    bool TakeReset();

  private:
    struct FaceData;
    // A glyph's coverage waiting for the next Upload, top row first.
    struct PendingGlyph {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
    };
    bool Pack(int w, int h, int& x, int& y);
    void Restart();

    std::vector<std::unique_ptr<FaceData>> faces;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    // Only the GL texture holds the atlas; new glyphs wait here for their upload.
    std::vector<PendingGlyph> pending;
    TextureName atlas;
    int shelfX = 1, shelfY = 1, shelfHeight = 0;
    // The texture is to be emptied before the pending glyphs go in (at the start and after a
    // restart).
    bool clearFirst = true;
    bool wasReset = false;
};

// Decodes UTF-8 into code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace engine::gl
