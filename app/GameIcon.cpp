#include "app/GameIcon.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GlRenderer.h"

namespace app {
namespace {

// A colour with straight alpha, each part 0 to 1.
struct Rgba {
    float r, g, b, a;
};

// Paints `top` over `under`.
Rgba Over(const Rgba& top, const Rgba& under) {
    const float a = top.a + under.a * (1 - top.a);
    if (a <= 0) return {0, 0, 0, 0};
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

Rgba Lerp(const Rgba& from, const Rgba& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

bool InBox(float x, float y, float left, float top, float right, float bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

// The picture at one point of the unit square, y downwards.
Rgba At(float x, float y) {
    constexpr Rgba kGrass{0.30f, 0.66f, 0.24f, 1}, kGrassEdge{0.16f, 0.44f, 0.14f, 1};
    constexpr Rgba kRim{0.09f, 0.27f, 0.08f, 1}, kPitch{0.85f, 0.76f, 0.52f, 1};
    constexpr Rgba kCrease{0.97f, 0.97f, 0.94f, 1}, kStump{0.98f, 0.94f, 0.82f, 1};
    constexpr Rgba kStumpShade{0.78f, 0.70f, 0.55f, 1}, kShadow{0, 0, 0, 0.28f};
    constexpr Rgba kBall{0.78f, 0.08f, 0.07f, 1}, kBallDark{0.42f, 0.03f, 0.03f, 1};
    constexpr Rgba kShine{1, 0.85f, 0.80f, 1}, kSeam{0.98f, 0.93f, 0.86f, 1};

    Rgba colour{0, 0, 0, 0};
    const float fromCentre = std::hypot(x - 0.5f, y - 0.5f);
    constexpr float kDisc = 0.47f;
    if (fromCentre > kDisc) return colour;
    colour = fromCentre > kDisc - 0.025f ? kRim : Lerp(kGrass, kGrassEdge, fromCentre / kDisc);

    // The pitch runs up the middle, its popping crease across it below the stumps.
    if (InBox(x, y, 0.35f, 0.0f, 0.65f, 1.0f)) colour = kPitch;
    if (InBox(x, y, 0.35f, 0.755f, 0.65f, 0.775f)) colour = kCrease;
    if (fromCentre > kDisc - 0.025f) colour = kRim;

    // Three stumps with a bail across each pair, and their shadow to the right.
    constexpr float kStumpTop = 0.20f, kStumpFoot = 0.70f, kStumpWidth = 0.052f;
    for (float middle : {0.41f, 0.50f, 0.59f}) {
        const float left = middle - kStumpWidth / 2, right = middle + kStumpWidth / 2;
        if (InBox(x, y, left + 0.03f, kStumpTop + 0.03f, right + 0.03f, kStumpFoot))
            colour = Over(kShadow, colour);
    }
    for (float middle : {0.41f, 0.50f, 0.59f}) {
        const float left = middle - kStumpWidth / 2, right = middle + kStumpWidth / 2;
        if (InBox(x, y, left, kStumpTop, right, kStumpFoot))
            colour = x > middle + kStumpWidth / 6 ? kStumpShade : kStump;
    }
    if (InBox(x, y, 0.375f, kStumpTop - 0.03f, 0.492f, kStumpTop - 0.005f) ||
        InBox(x, y, 0.508f, kStumpTop - 0.03f, 0.625f, kStumpTop - 0.005f))
        colour = kStump;

    // The ball in front, lit from the top left, with its seam.
    constexpr float kBallX = 0.66f, kBallY = 0.68f, kBallRadius = 0.15f;
    const float fromBall = std::hypot(x - kBallX, y - kBallY);
    if (std::hypot(x - kBallX - 0.02f, y - kBallY - 0.025f) < kBallRadius)
        colour = Over(kShadow, colour);
    if (fromBall < kBallRadius) {
        const float light = std::hypot(x - (kBallX - 0.06f), y - (kBallY - 0.06f));
        Rgba ball = Lerp(kBall, kBallDark, (light - 0.04f) / (kBallRadius * 1.6f));
        ball = Lerp(kShine, ball, light / 0.06f);
        // The seam: an arc of a bigger circle across the ball.
        const float fromSeamCentre = std::hypot(x - (kBallX + 0.20f), y - (kBallY - 0.20f));
        if (std::abs(fromSeamCentre - 0.265f) < 0.012f) ball = Lerp(kSeam, ball, 0.15f);
        colour = ball;
    }
    return colour;
}

}  // namespace

std::vector<unsigned char> PaintIcon(int size) {
    // Each pixel is the mean of a grid of samples, so the edges are smooth at every size.
    constexpr int kSamples = 4;
    std::vector<unsigned char> pixels(static_cast<size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Rgba c = At((px + (sx + 0.5f) / kSamples) / size,
                                      (py + (sy + 0.5f) / kSamples) / size);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            auto byte = [](float v) {
                return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            unsigned char* out = &pixels[(static_cast<size_t>(py) * size + px) * 4];
            out[0] = a > 0 ? byte(r / a) : 0;
            out[1] = a > 0 ? byte(g / a) : 0;
            out[2] = a > 0 ? byte(b / a) : 0;
            out[3] = byte(a / (kSamples * kSamples));
        }
    return pixels;
}

bool WriteIcon(const std::string& path, int size) {
    return engine::gl::SavePng(path, size, size, PaintIcon(size));
}

}  // namespace app
