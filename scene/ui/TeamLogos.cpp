/*
 * Draws one square badge texture per team in code, without image files. MakeTeamLogos walks
 * kBadges pixel by pixel and asks Sample for the colour at several points in each; Sample tests
 * the outline and rim with Inside and finds lit letter cells through FindGlyph. The points are
 * then averaged into one pixel with a soft edge. The textures come back in the order of kBadges,
 * so reordering that table changes which logo a given index yields.
 */
#include "scene/ui/TeamLogos.h"

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Texture.h"

namespace scene::ui {
namespace {

using engine::Color;

constexpr int kSize = 128;
// Samples per pixel along each axis, so the edges are smooth.
constexpr int kSamples = 3;

// Each value needs its own case in Inside: a shape without one counts as outside everywhere and
// gives a fully transparent badge.
enum class Shape { Circle, Shield, Hexagon, Diamond, RoundedSquare, Star, Octagon, Roundel };

struct Badge {
    // Serves as both the letters drawn and the end of the texture's name, so codes must be unique
    // to keep the names apart.
    const char* code;
    Shape shape;
    Color fill;
    Color rim;
    Color letters;
};

constexpr std::array<Badge, 8> kBadges{{
    {"IND", Shape::Circle, {0.10f, 0.35f, 0.85f, 1}, {1.0f, 0.6f, 0.2f, 1}, {1, 1, 1, 1}},
    {"PAK", Shape::Shield, {0.0f, 0.45f, 0.2f, 1}, {0.95f, 0.95f, 0.95f, 1}, {1, 1, 1, 1}},
    {"BAN", Shape::Hexagon, {0.0f, 0.5f, 0.3f, 1}, {0.85f, 0.1f, 0.15f, 1}, {1, 1, 1, 1}},
    {"SL", Shape::Diamond, {0.1f, 0.2f, 0.6f, 1}, {1.0f, 0.75f, 0.1f, 1}, {1.0f, 0.8f, 0.2f, 1}},
    {"ENG",
     Shape::RoundedSquare,
     {0.93f, 0.93f, 0.96f, 1},
     {0.8f, 0.1f, 0.15f, 1},
     {0.05f, 0.1f, 0.35f, 1}},
    {"NZ", Shape::Star, {0.08f, 0.08f, 0.1f, 1}, {0.8f, 0.8f, 0.85f, 1}, {1, 1, 1, 1}},
    {"SA", Shape::Octagon, {0.1f, 0.55f, 0.25f, 1}, {1.0f, 0.8f, 0.1f, 1}, {1.0f, 0.85f, 0.2f, 1}},
    {"AUS", Shape::Roundel, {0.95f, 0.8f, 0.1f, 1}, {0.0f, 0.4f, 0.2f, 1}, {0.0f, 0.35f, 0.15f, 1}},
}};

// A 5x7 letter per row string, '#' lit; only the letters of the team codes.
struct Glyph {
    char letter;
    // Top row first. Sample reads characters 0 to 4 of each string, so none may be shorter than
    // five.
    std::array<const char*, 7> rows;
};

constexpr std::array<Glyph, 13> kGlyphs{{
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
}};

// Null for a letter not in the table; Sample then paints the badge as if no letter were there, so
// a new team code may need new glyphs.
const Glyph* FindGlyph(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.letter == c) return &g;
    return nullptr;
}

// Whether (u, v) in [-1, 1] lies inside the shape grown by `scale` (1 = the outline).
bool Inside(Shape shape, float u, float v, float scale) {
    // Dividing the point by scale is the same as growing the shape, so one test serves the outline
    // and the inner edges. At scale 0.82, u = 0.8 becomes about 0.976 and falls outside the
    // circle's 0.94.
    u /= scale;
    v /= scale;
    const float au = std::fabs(u), av = std::fabs(v);
    const float r = std::sqrt(u * u + v * v);
    switch (shape) {
        case Shape::Circle:
        case Shape::Roundel:
            return r < 0.94f;
        case Shape::Shield:
            // The upper part has straight sides. Below v = -0.1 the half-width shrinks evenly:
            // 0.84 there, 0.42 at v = -0.53 and 0 at v = -0.96.
            if (v > 0.86f || au > 0.84f) return false;
            // The lower half narrows to a point.
            return v > -0.1f || au < 0.84f * (1 - (-0.1f - v) / 0.86f);
        case Shape::Hexagon:
            return au * 0.866f + av * 0.5f < 0.86f && au < 0.86f;
        case Shape::Diamond:
            return au + av < 0.98f;
        case Shape::RoundedSquare: {
            // Measures the distance to an inner square of half-width 0.62. Allowing 0.28 beyond it
            // puts the sides at 0.9 and rounds the corners.
            const float qx = std::max(au - 0.62f, 0.0f), qy = std::max(av - 0.62f, 0.0f);
            return std::sqrt(qx * qx + qy * qy) < 0.28f;
        }
        case Shape::Star: {
            // Taking u before v measures the angle from straight up, so one spike points upward.
            // The cosine peaks five times a turn, giving radius 0.96 at the tips and 0.62 between
            // them.
            const float a = std::atan2(u, v);
            const float spike = std::pow(std::fabs(std::cos(2.5f * a)), 3.0f);
            return r < 0.62f + 0.34f * spike;
        }
        case Shape::Octagon:
            return std::max({au, av, (au + av) * 0.7071f}) < 0.88f;
    }
    return false;
}

// The colour of one sample of a badge, or transparent outside it.
Color Sample(const Badge& badge, float u, float v, const std::string_view code) {
    if (!Inside(badge.shape, u, v, 1)) return {0, 0, 0, 0};
    // Letters: each 5x7 cell block, centred, a gap of one cell between letters.
    const int columns = static_cast<int>(code.size()) * 6 - 1;
    // Sized so that a three-letter code, 3 * 6 - 1 = 17 columns, is 1.3 wide. A two-letter code
    // has 11 columns at the same cell size, about 0.84 wide.
    const float cell = 1.3f / 17.0f;
    const float left = -cell * static_cast<float>(columns) / 2;
    const float top = cell * 3.5f;
    // Floor is needed because a plain cast rounds toward zero: a point just left of the text, at
    // -0.4 cells, would count as column 0. Rows are counted down from the top, as v grows upward.
    const int col = static_cast<int>(std::floor((u - left) / cell));
    const int row = static_cast<int>(std::floor((top - v) / cell));
    // Column 5 of each group of six is the gap between letters. Column 13, for instance, is letter
    // 2, glyph column 1. The bounds are tested first because both lookups below index without
    // checks.
    if (col >= 0 && col < columns && row >= 0 && row < 7 && col % 6 != 5) {
        const Glyph* g = FindGlyph(code[static_cast<size_t>(col / 6)]);
        if (g && g->rows[static_cast<size_t>(row)][col % 6] == '#') return badge.letters;
    }
    // The rim is the band between 0.82 of the outline and the outline itself; the roundel gets a
    // second ring between 0.62 and 0.7.
    const bool rim = !Inside(badge.shape, u, v, 0.82f) ||
                     (badge.shape == Shape::Roundel && !Inside(badge.shape, u, v, 0.62f) &&
                      Inside(badge.shape, u, v, 0.7f));
    if (rim) return badge.rim;
    // A light from above gives the face some depth.
    const float light = 0.85f + 0.2f * v;
    // The factor runs from 0.65 at v = -1 to 1.05 at v = 1 and passes 1 above v = 0.75, hence the
    // cap on each channel.
    return {std::min(badge.fill.r * light, 1.0f), std::min(badge.fill.g * light, 1.0f),
            std::min(badge.fill.b * light, 1.0f), 1};
}

}  // namespace

std::vector<const engine::Texture*> MakeTeamLogos(engine::Scene& scene) {
    auto& assets = scene.System<engine::AssetStore>();
    std::vector<const engine::Texture*> logos;
    for (const Badge& badge : kBadges) {
        auto& texture =
            assets.Add<engine::Texture>(std::string("TeamLogo_") + badge.code, kSize, kSize);
        // Keeps filtering at one border from blending in pixels of the opposite one.
        texture.wrap = engine::TextureWrap::Clamp;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                Color sum{0, 0, 0, 0};
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        // Points sit at the middle of each sub-cell, so u runs from about -0.997
                        // to 0.997 and never lands on the border.
                        const float u =
                            (static_cast<float>(x) + (sx + 0.5f) / kSamples) / kSize * 2 - 1;
                        // Row y = 0 maps to the lowest v, so the first pixel row holds the bottom
                        // of the badge.
                        const float v =
                            (static_cast<float>(y) + (sy + 0.5f) / kSamples) / kSize * 2 - 1;
                        const Color c = Sample(badge, u, v, badge.code);
                        // Premultiplied while summing, so the edge keeps its colour.
                        sum.r += c.r * c.a;
                        sum.g += c.g * c.a;
                        sum.b += c.b * c.a;
                        sum.a += c.a;
                    }
                const float n = kSamples * kSamples;
                const float a = sum.a / n;
                // Dividing by sum.a instead of n undoes the premultiplying: with 4 of 9 points
                // red, the pixel is full red at alpha 0.44, not a darkened red. A pixel with no
                // covered point would divide by zero, so it is set transparent directly.
                texture.SetPixel(x, y,
                                 a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a}
                                       : Color{0, 0, 0, 0});
            }
        logos.push_back(&texture);
    }
    return logos;
}

}  // namespace scene::ui
