#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Texture;
}

namespace scene::look {

using engine::Color;
using engine::Vec2;
using engine::Vec4;

// Smooth value noise in [0, 1] that repeats every `period` units in x and y, so textures made
// from it tile without seams.
float Noise(float x, float y, int period, std::uint32_t seed);
// Noise summed over octaves (each twice as fine, half as strong), in [0, 1].
float Fractal(float x, float y, int octaves, int period, std::uint32_t seed);
// A hash of integers to [0, 1], for per-cell choices.
float Hash(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);

Color Mix(const Color& a, const Color& b, float t);
Color Shade(const Color& c, float factor);

// Paints a picture in floating point and writes it into a texture once done. Coordinates are
// pixels from the bottom-left, like the texture's own rows.
class Painter {
  public:
    Painter(int width, int height, const Color& background = {0, 0, 0, 1});

    int width() const { return w; }
    int height() const { return h; }
    Color Get(int x, int y) const;
    void Set(int x, int y, const Color& c);
    // Lays c over the pixel with c's alpha times coverage.
    void Blend(int x, int y, const Color& c, float coverage = 1);
    // Fills every pixel from a function of (x, y).
    template <class F>
    void Each(F f) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) Set(x, y, f(x, y));
    }
    // A filled rectangle over [x0, x1) x [y0, y1), clipped to the picture.
    void Rect(float x0, float y0, float x1, float y1, const Color& c);
    // A filled disc with a one-pixel soft edge.
    void Disc(float cx, float cy, float radius, const Color& c);
    // A line of a width, with soft edges.
    void Line(Vec2 a, Vec2 b, float width, const Color& c);

    // Writes the picture into the texture (resizing it) and marks it changed.
    void WriteTo(engine::Texture& texture) const;

  private:
    int w, h;
    std::vector<Vec4> pixels;
};

}  // namespace scene::look
