#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Linear, Nearest };

// A picture in RGBA8. Headless scenes may leave the pixels out and keep only the size; the
// windowed renderer uploads the pixels and re-uploads them whenever revision changes.
class Texture {
  public:
    Texture() = default;
    // A texture of that size; with allocate, its pixels start transparent black.
    Texture(std::string name, int width, int height, bool allocate = true);

    std::string name;
    int width = 0;
    int height = 0;
    // Row-major from the bottom row up, four bytes per pixel; empty when the texture has no
    // pixel data.
    std::vector<std::uint8_t> pixels;
    TextureWrap wrap = TextureWrap::Repeat;
    TextureFilter filter = TextureFilter::Linear;
    // Bumped by every pixel write, so a renderer can tell its copy is stale.
    std::uint32_t revision = 0;
    // For a picture nothing reads back once it is drawn: the windowed renderer may then free
    // the pixels when it holds its own copy (GlRenderer::ReleaseUploadedPixels) and goes on
    // drawing that copy. A later Fill brings pixels back under a new revision, drawn anew.
    bool releaseAfterUpload = false;
    // For a picture that may never be drawn: makes its pixels (width x height, as `pixels` would
    // hold them) when a renderer first needs them, instead of their being kept here. The renderer
    // uploads what it returns and keeps no other copy; the texture holds no pixels.
    std::function<std::vector<std::uint8_t>()> paintOnDemand;

    bool HasPixels() const { return !pixels.empty(); }
    // Writes one pixel; outside the picture, or without pixel data, nothing happens.
    void SetPixel(int x, int y, const Color& c);
    // The pixel's colour; opaque white outside the picture or without pixel data.
    Color GetPixel(int x, int y) const;
    // Paints every pixel one colour (allocating the pixels if there are none).
    void Fill(const Color& c);
    // Frees the pixel data; the size and revision stay.
    void ReleasePixels();
};

}  // namespace engine
