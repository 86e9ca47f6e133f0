/*
 * Paints pictures in memory from repeatable noise and simple shapes. The noise rests on integer
 * hashes alone, so equal arguments give equal values, and it repeats after its period so that
 * textures can tile. A Painter keeps float colours row by row; rectangles, discs and lines work
 * out which pixels they touch and mix them in through Blend, later ones over earlier ones. WriteTo
 * finally clamps the colours and turns them into bytes.
 */
#include "scene/look/Paint.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace scene::look {
namespace {

// Each step can be undone, so different inputs give different outputs. 0 stays 0.
std::uint32_t Mix32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// A float holds 24 bits exactly, so the result covers 0 to 1 with both ends included.
float Unit(std::uint32_t h) {
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// The steps of Hash(a, b, c), so that corners sharing b and c share their work.
std::uint32_t HashC(std::uint32_t c) {
    return Mix32(c + 0x27d4eb2fU);
}
std::uint32_t HashB(std::uint32_t b, std::uint32_t c) {
    return Mix32(b * 0x85EBCA77U ^ c);
}
float HashA(std::uint32_t a, std::uint32_t bc) {
    return Unit(Mix32(a * 0x9E3779B1U ^ bc));
}

// A lattice index wrapped into [0, period).
int Wrap(int i, int period) {
    // The remainder of a negative number is negative or 0, hence the second step: -1 with period 8
    // gives 7.
    return ((i % period) + period) % period;
}

// The slope is 0 at both ends, so neighbouring noise cells join without a crease.
float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

float Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return HashA(a, HashB(b, HashC(c)));
}

float Noise(float x, float y, int period, std::uint32_t seed) {
    period = std::max(1, period);
    // Rounding down, not towards 0, keeps the fraction in range left of the origin: -0.25 lies in
    // cell -1 at 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const float tx = Smooth(x - fx), ty = Smooth(y - fy);
    // The four corners' hashes of the wrapped lattice: the pictures spend most of their
    // time here, so the shared steps are done once.
    const auto x0 = static_cast<std::uint32_t>(Wrap(ix, period));
    const auto y0 = static_cast<std::uint32_t>(Wrap(iy, period));
    // After the last lattice index comes 0 again, which closes the tile: with period 4, x = 3.5
    // mixes corners 3 and 0.
    const std::uint32_t x1 = x0 + 1 == static_cast<std::uint32_t>(period) ? 0 : x0 + 1;
    const std::uint32_t y1 = y0 + 1 == static_cast<std::uint32_t>(period) ? 0 : y0 + 1;
    const std::uint32_t s = HashC(seed);
    const std::uint32_t row0 = HashB(y0, s), row1 = HashB(y1, s);
    const float a = HashA(x0, row0), b = HashA(x1, row0);
    const float c = HashA(x0, row1), d = HashA(x1, row1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float Fractal(float x, float y, int octaves, int period, std::uint32_t seed) {
    float sum = 0, weight = 0, amp = 1;
    for (int o = 0; o < octaves; ++o) {
        // Each octave has its own seed, and its period doubles along with x and y, so all of them
        // repeat over the same span.
        sum += Noise(x, y, period, seed + static_cast<std::uint32_t>(o) * 131) * amp;
        weight += amp;
        x *= 2;
        y *= 2;
        period *= 2;
        amp *= 0.5f;
    }
    // Dividing by the weights (1 + 0.5 + 0.25 for three octaves) keeps the result within 0 to 1.
    return weight > 0 ? sum / weight : 0;
}

Color Mix(const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                 a.a + (b.a - a.a) * t};
}

// Alpha is kept. A factor above 1 may push a channel past 1, which stays so until WriteTo.
Color Shade(const Color& c, float f) {
    return Color{c.r * f, c.g * f, c.b * f, c.a};
}

// The pixel count reads the members w and h, already raised to at least 1, so they must be
// declared before pixels.
Painter::Painter(int width, int height, const Color& background)
    : w(std::max(1, width)),
      h(std::max(1, height)),
      pixels(static_cast<size_t>(w) * h,
             Vec4(background.r, background.g, background.b, background.a)) {}

// Reading outside the picture gives the nearest edge pixel, while Set and Blend ignore such
// places.
Color Painter::Get(int x, int y) const {
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    const Vec4& p = pixels[static_cast<size_t>(y) * w + x];
    return Color{p.r, p.g, p.b, p.a};
}

void Painter::Set(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    pixels[static_cast<size_t>(y) * w + x] = Vec4(c.r, c.g, c.b, c.a);
}

void Painter::Blend(int x, int y, const Color& c, float coverage) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    Vec4& p = pixels[static_cast<size_t>(y) * w + x];
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    // Alpha takes the larger value and does not add up: two coats of 0.5 on a clear pixel leave
    // 0.5.
    p = Vec4(p.r + (c.r - p.r) * a, p.g + (c.g - p.g) * a, p.b + (c.b - p.b) * a, std::max(p.a, a));
}

void Painter::Rect(float x0, float y0, float x1, float y1, const Color& c) {
    // Pixels touched in part are painted like whole ones: 1.2 to 3.5 covers 1, 2 and 3.
    for (int y = std::max(0, static_cast<int>(std::floor(y0)));
         y < std::min(h, static_cast<int>(std::ceil(y1))); ++y)
        for (int x = std::max(0, static_cast<int>(std::floor(x0)));
             x < std::min(w, static_cast<int>(std::ceil(x1))); ++x)
            Blend(x, y, c);
}

void Painter::Disc(float cx, float cy, float r, const Color& c) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Measured from the pixel's centre, the edge fades over one pixel: coverage is 0.5 at
            // distance r and full half a pixel further in.
            Blend(x, y, c, std::clamp(r - d + 0.5f, 0.0f, 1.0f));
        }
}

void Painter::Line(Vec2 a, Vec2 b, float width, const Color& c) {
    const Vec2 lo = glm::min(a, b) - Vec2(width + 1), hi = glm::max(a, b) + Vec2(width + 1);
    const Vec2 ab = b - a;
    // The lower limit avoids a division by 0 when both ends coincide; the line is then a dot.
    const float len2 = std::max(1e-6f, glm::dot(ab, ab));
    for (int y = static_cast<int>(lo.y); y <= static_cast<int>(hi.y); ++y)
        for (int x = static_cast<int>(lo.x); x <= static_cast<int>(hi.x); ++x) {
            const Vec2 p(x + 0.5f, y + 0.5f);
            // Clamping to the segment measures from the nearest end beyond it, which rounds the
            // line's ends.
            const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
            const float d = glm::distance(p, a + ab * t);
            Blend(x, y, c, std::clamp(width * 0.5f - d + 0.5f, 0.0f, 1.0f));
        }
}

void Painter::WriteTo(engine::Texture& t) const {
    t.width = w;
    t.height = h;
    t.pixels.resize(pixels.size() * 4);
    // Four bytes per pixel in the order r, g, b, a; clamping comes first because a value outside 0
    // to 1 would not fit a byte.
    for (size_t i = 0; i < pixels.size(); ++i)
        for (int k = 0; k < 4; ++k)
            t.pixels[i * 4 + k] = static_cast<std::uint8_t>(
                std::lround(std::clamp(pixels[i][k], 0.0f, 1.0f) * 255.0f));
    ++t.revision;
}

}  // namespace scene::look
