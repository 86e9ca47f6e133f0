/*
 * Paints the textures of the ground, the ball, the sky and the stands from noise and simple
 * shapes. A function here works on a Painter of the texture's size, lays down a base colour, adds
 * lines or marks where it has them, and copies the result out with WriteTo as its last step, so
 * the texture is untouched until then. The functions share only constant colours, so they can run
 * in any order or at the same time on different textures. Noise seeds are fixed, so a texture
 * comes out the same each time.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "scene/look/Paint.h"
#include "scene/look/Textures.h"
#include "scene/pitch/PitchLayout.h"

namespace scene::look {
namespace {

constexpr Color kGrassLight{0.36f, 0.58f, 0.22f, 1};
constexpr Color kGrassDark{0.25f, 0.45f, 0.16f, 1};
constexpr Color kEarth{0.72f, 0.64f, 0.46f, 1};
constexpr Color kWornEarth{0.62f, 0.52f, 0.36f, 1};
constexpr Color kChalk{0.96f, 0.96f, 0.93f, 1};

}  // namespace

void PaintGrass(engine::Texture& t) {
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.Each([&](int x, int y) {
        const float u = x / w, v = y / h;
        // Two mown bands across, softened at their edges.
        const float band = 0.5f + 0.5f * std::cos(u * 2 * 3.14159265f);
        // Steepens the cosine into bands with a narrow blend between them: 0.5 stays 0.5, and
        // anything above about 0.583 is already fully light. The cosine makes one whole turn over
        // u, so both edges are light and the texture repeats without a seam.
        const float stripe = std::clamp((band - 0.5f) * 6 + 0.5f, 0.0f, 1.0f);
        Color c = Mix(kGrassDark, kGrassLight, stripe);
        const float patch = Fractal(u * 4, v * 4, 4, 4, 11);
        // Sampled more finely across than along, so the specks stretch into streaks about three
        // pixels long, like blades.
        const float blade = Noise(x * 0.9f, y * 0.35f, static_cast<int>(w * 0.9f), 12);
        c = Shade(c, 0.86f + 0.2f * patch + 0.12f * (blade - 0.5f));
        return Mix(c, Color{0.45f, 0.5f, 0.2f, 1}, 0.12f * Fractal(u * 2, v * 2, 2, 2, 13));
    });
    p.WriteTo(t);
}

// Here u runs across the strip and v along it, from kStripStartZ to kStripEndZ. Marks are placed
// in metres from the pitch layout, so they follow when the layout changes.
void PaintPitch(engine::Texture& t) {
    using namespace scene::pitch;
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const float length = kStripEndZ - kStripStartZ;
    const float width = 2 * kStripHalfWidth;
    // px and py turn metres into pixels: x = -kStripHalfWidth gives 0, the middle line gives w /
    // 2, and z = kStripEndZ gives h.
    auto px = [&](float x) { return (x + kStripHalfWidth) / width * w; };
    auto py = [&](float z) { return (z - kStripStartZ) / length * h; };
    const float worn[] = {kCreaseZ - 1.2f, kCreaseZ + 0.3f, kBowlerStumpsZ + 2.2f};
    p.Each([&](int x, int y) {
        const float u = x / w, v = y / h;
        const float z = kStripStartZ + v * length;
        Color c =
            Mix(kEarth, Color{0.62f, 0.66f, 0.42f, 1}, 0.55f * Fractal(u * 3, v * 18, 4, 3, 21));
        // Footmarks: the batsman's guard and the bowler's landing, worn bare.
        for (const float at : worn) {
            const float d = std::fabs(z - at);
            // A footmark reaches 1.2 m either way. The first two centres are 1.5 m apart, so they
            // overlap over 0.9 m and the wear there is mixed in twice.
            if (d >= 1.2f) continue;
            // Three factors multiply: nearness to the mark, noise, and a weight across the strip
            // that is full within about 0.13 of the middle and reaches 0 just before the edges.
            const float wear = std::clamp(1.2f - d, 0.0f, 1.0f) *
                               Fractal(u * 12, v * 60, 3, 12, 22) *
                               std::clamp(1.4f - std::fabs(u - 0.5f) * 3, 0.0f, 1.0f);
            // The cap at 0.8 lets some of the earth's own colour through in each mix.
            c = Mix(c, kWornEarth, std::clamp(wear * 1.6f, 0.0f, 0.8f));
        }
        // Cracks and the roller's sheen.
        const float crack = Noise(u * 90, v * 240, 90, 23);
        if (crack > 0.93f) c = Shade(c, 0.82f);
        return Shade(c, 0.92f + 0.12f * Noise(u * 2, v * 30, 2, 24));
    });
    // Five centimetres in pixels across the strip, but at least two so the line stays visible. The
    // same pixel width is used for lines in both directions.
    const float line = std::max(2.0f, 0.05f / width * w);
    // Each wicket has its bowling crease in line with the stumps, the popping crease in front
    // and the return creases at the sides.
    struct End {
        float stumps;
        float popping;
    };
    // The bowler's end has its popping crease at the same distance from the stumps as the
    // batsman's, on the opposite side, so the two ends mirror each other.
    const End ends[] = {{kStumpsZ, kCreaseZ},
                        {kBowlerStumpsZ, kBowlerStumpsZ + (kStumpsZ - kCreaseZ)}};
    for (const End& e : ends) {
        p.Rect(px(-1.32f), py(e.stumps) - line / 2, px(1.32f), py(e.stumps) + line / 2, kChalk);
        p.Rect(0, py(e.popping) - line / 2, w, py(e.popping) + line / 2, kChalk);
        // The return crease runs back 2.44 m from the popping crease, or 0.6 m past the stumps if
        // that is farther. With 1.22 m between stumps and popping crease, 2.44 beats 1.82. The
        // comparison picks the direction, as the stumps lie on opposite sides of the crease at the
        // two ends.
        const float back = e.popping < e.stumps ? std::max(e.stumps + 0.6f, e.popping + 2.44f)
                                                : std::min(e.stumps - 0.6f, e.popping - 2.44f);
        // One end runs up the texture and the other down, so min and max put the smaller y first
        // for either.
        for (const float side : {-1.32f, 1.32f})
            p.Rect(px(side) - line / 2, std::min(py(e.popping), py(back)), px(side) + line / 2,
                   std::max(py(e.popping), py(back)), kChalk);
    }
    p.WriteTo(t);
}

void PaintBall(engine::Texture& t) {
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const Color leather{0.62f, 0.05f, 0.05f, 1};
    p.Each([&](int x, int y) {
        const float n = Fractal(x / w * 8, y / h * 4, 3, 8, 31);
        return Shade(leather, 0.85f + 0.25f * n);
    });
    const float mid = h * 0.5f;
    p.Rect(0, mid - h * 0.03f, w, mid + h * 0.03f, Color{0.85f, 0.78f, 0.7f, 1});
    // Stitches either side of the seam.
    for (int i = 0; i < 48; ++i) {
        // The half step centres a stitch in its share of the seam, so the first and last stay
        // clear of the texture's edges. They start 4.5% of the height from the middle, beyond the
        // seam's 3%, and slant away from it on both sides.
        const float x = (i + 0.5f) / 48 * w;
        for (const float side : {-1.0f, 1.0f})
            p.Line({x - w * 0.006f, mid + side * h * 0.045f},
                   {x + w * 0.006f, mid + side * h * 0.075f}, 1.2f, Color{0.95f, 0.92f, 0.85f, 1});
    }
    p.WriteTo(t);
}

void PaintClouds(engine::Texture& t) {
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.Each([&](int x, int y) {
        const float u = x / w, v = y / h;
        // The noise spans 8 cells across u and is given 8 as its period, so the clouds join up
        // where the texture meets itself round the sky.
        const float n = Fractal(u * 8, v * 3, 5, 8, 41);
        // Clouds gather towards the horizon (v = 0) and thin out overhead.
        const float density = std::clamp((n - 0.52f) * 3.2f, 0.0f, 1.0f) * (1 - v * 0.8f);
        const float light = 0.85f + 0.15f * Fractal(u * 16, v * 6, 3, 16, 42);
        // Density goes into alpha, at most 0.9, so the sky shows through. Blue gets a little extra
        // and is held at 1.
        return Color{light, light, std::min(1.0f, light + 0.03f), density * 0.9f};
    });
    p.WriteTo(t);
}

void PaintBoards(engine::Texture& t) {
    Painter p(t.width, t.height);
    const int panels = 4;
    const float pw = static_cast<float>(p.width()) / panels, h = static_cast<float>(p.height());
    const Color backs[] = {{0.05f, 0.2f, 0.55f, 1},
                           {0.85f, 0.15f, 0.1f, 1},
                           {0.1f, 0.1f, 0.12f, 1},
                           {0.95f, 0.75f, 0.05f, 1}};
    const Color marks[] = {{0.98f, 0.98f, 0.98f, 1},
                           {0.98f, 0.9f, 0.2f, 1},
                           {0.2f, 0.85f, 0.4f, 1},
                           {0.1f, 0.1f, 0.15f, 1}};
    for (int i = 0; i < panels; ++i) {
        const float x0 = i * pw;
        p.Rect(x0, 0, x0 + pw, h, backs[i]);
        // A word-like row of bold bars and a swoosh: reads as a brand from the middle.
        float x = x0 + pw * 0.12f;
        for (int k = 0; k < 5; ++k) {
            // The hash gives the same widths each time. Even five bars of the widest, 0.11 of a
            // panel, with their gaps end at 0.79, well inside the panel.
            const float bw = pw * (0.06f + 0.05f * Hash(i, k, 61));
            p.Rect(x, h * 0.3f, x + bw, h * 0.7f, marks[i]);
            x += bw + pw * 0.03f;
        }
        // The disc borrows the next panel's mark colour, and the last panel wraps round to the
        // first.
        p.Disc(x0 + pw * 0.82f, h * 0.5f, h * 0.25f, marks[(i + 1) % panels]);
        p.Rect(x0, 0, x0 + pw, h * 0.06f, Shade(backs[i], 0.6f));
        p.Rect(x0 + pw - 2, 0, x0 + pw, h, Color{0.05f, 0.05f, 0.05f, 1});
    }
    p.WriteTo(t);
}

void PaintConcrete(engine::Texture& t) {
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.Each([&](int x, int y) {
        const float n = Fractal(x / w * 6, y / h * 6, 4, 6, 71);
        // Equal in all channels but for slightly less green and blue, which makes the grey a
        // little warm.
        const float g = 0.62f + 0.2f * n;
        return Color{g, g * 0.99f, g * 0.97f, 1};
    });
    p.WriteTo(t);
}

}  // namespace scene::look
