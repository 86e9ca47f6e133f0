#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "scene/look/ClothPaint.h"
#include "scene/look/Paint.h"
#include "scene/look/Textures.h"

namespace scene::look {
namespace {

struct TeamColours {
    Color shirt;
    Color sleeves;
    Color trim;
    Color trousers;
    Color helmet;
    Color cap;
    int number;
};

// In team order: IND, PAK, BAN, SL, ENG, NZ, SA, AUS. Each side differs from every other in the
// shirt or the sleeves, the two colours a fielder on the boundary still shows.
constexpr TeamColours kTeams[8] = {
    // India: royal blue with saffron shoulders, navy helmet.
    {{0.1f, 0.3f, 0.85f, 1},
     {1.0f, 0.55f, 0.12f, 1},
     {1.0f, 0.55f, 0.12f, 1},
     {0.07f, 0.14f, 0.42f, 1},
     {0.07f, 0.14f, 0.42f, 1},
     {0.1f, 0.3f, 0.85f, 1},
     18},
    // Pakistan: green all over with lime trim.
    {{0.06f, 0.52f, 0.2f, 1},
     {0.06f, 0.52f, 0.2f, 1},
     {0.62f, 0.92f, 0.4f, 1},
     {0.03f, 0.3f, 0.12f, 1},
     {0.03f, 0.3f, 0.12f, 1},
     {0.06f, 0.45f, 0.18f, 1},
     56},
    // Bangladesh: bottle green with red sleeves.
    {{0.0f, 0.38f, 0.28f, 1},
     {0.85f, 0.1f, 0.14f, 1},
     {0.85f, 0.1f, 0.14f, 1},
     {0.0f, 0.3f, 0.22f, 1},
     {0.0f, 0.3f, 0.22f, 1},
     {0.0f, 0.38f, 0.28f, 1},
     75},
    // Sri Lanka: deep blue with broad yellow panels.
    {{0.06f, 0.16f, 0.55f, 1},
     {0.06f, 0.16f, 0.55f, 1},
     {1.0f, 0.8f, 0.1f, 1},
     {0.05f, 0.12f, 0.42f, 1},
     {0.05f, 0.12f, 0.42f, 1},
     {0.06f, 0.16f, 0.55f, 1},
     69},
    // England: sky blue with navy.
    {{0.42f, 0.68f, 0.95f, 1},
     {0.42f, 0.68f, 0.95f, 1},
     {0.06f, 0.12f, 0.35f, 1},
     {0.06f, 0.12f, 0.35f, 1},
     {0.06f, 0.12f, 0.35f, 1},
     {0.06f, 0.12f, 0.35f, 1},
     63},
    // New Zealand: black with teal.
    {{0.07f, 0.07f, 0.08f, 1},
     {0.07f, 0.07f, 0.08f, 1},
     {0.35f, 0.8f, 0.7f, 1},
     {0.07f, 0.07f, 0.08f, 1},
     {0.07f, 0.07f, 0.08f, 1},
     {0.07f, 0.07f, 0.08f, 1},
     22},
    // South Africa: green with gold sleeves.
    {{0.02f, 0.45f, 0.25f, 1},
     {1.0f, 0.8f, 0.1f, 1},
     {1.0f, 0.8f, 0.1f, 1},
     {0.02f, 0.36f, 0.2f, 1},
     {0.02f, 0.36f, 0.2f, 1},
     {0.02f, 0.45f, 0.25f, 1},
     17},
    // Australia: gold with green, and the baggy green.
    {{0.98f, 0.8f, 0.1f, 1},
     {0.98f, 0.8f, 0.1f, 1},
     {0.04f, 0.38f, 0.18f, 1},
     {0.04f, 0.38f, 0.18f, 1},
     {0.04f, 0.3f, 0.15f, 1},
     {0.04f, 0.3f, 0.15f, 1},
     49},
};

// Seven-segment digits: the segments a to g lit for 0 to 9.
constexpr unsigned char kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                         0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Draws one digit with (x0, y0) as its lower left corner, in strokes 22% of its width thick. The
// remainder keeps a non-negative digit inside the table.
void Digit(Painter& p, int digit, float x0, float y0, float w, float h, const Color& c) {
    const float t = w * 0.22f;
    const unsigned char s = kSegments[digit % 10];
    if (s & 0x01) p.Rect(x0, y0 + h - t, x0 + w, y0 + h, c);                      // a: top
    if (s & 0x02) p.Rect(x0 + w - t, y0 + h / 2, x0 + w, y0 + h, c);              // b
    if (s & 0x04) p.Rect(x0 + w - t, y0, x0 + w, y0 + h / 2, c);                  // c
    if (s & 0x08) p.Rect(x0, y0, x0 + w, y0 + t, c);                              // d: bottom
    if (s & 0x10) p.Rect(x0, y0, x0 + t, y0 + h / 2, c);                          // e
    if (s & 0x20) p.Rect(x0, y0 + h / 2, x0 + t, y0 + h, c);                      // f
    if (s & 0x40) p.Rect(x0, y0 + h / 2 - t / 2, x0 + w, y0 + h / 2 + t / 2, c);  // g
}

// Cloth has a weave: a faint noise over every colour.
Color Weave(const Color& c, int x, int y, std::uint32_t seed) {
    return Shade(c, 0.92f + 0.1f * Noise(x * 0.7f, y * 0.7f, 1024, seed));
}

}  // namespace

void PaintClothes(engine::Texture& t, const Clothes& c, std::uint32_t seed) {
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    auto V = [&](float v) { return v * h; };
    p.Each([&](int x, int y) {
        const float u = x / w, v = y / h;
        Color col;
        if (v < 0.05f) {
            if (u >= 0.5f)
                col = c.cap;
            else
                col = v < 0.015f ? c.sole : c.shoes;
        } else if (v < 0.5f) {
            col = c.trouserPattern ? c.trouserPattern(u, v) : c.trousers;
        } else {
            col = c.shirtPattern ? c.shirtPattern(u, v) : (v >= 0.85f ? c.sleeves : c.shirt);
        }
        return Weave(col, x, y, seed);
    });
    // Trousers: a side seam and the belt line.
    for (const float u : {0.0f, 0.5f})
        p.Rect(u * w, V(0.05f), u * w + 2, V(0.5f), Shade(c.trousers, 0.7f));
    p.Rect(0, V(0.485f), w, V(0.5f), Shade(c.trousers, 0.6f));
    // Shirt: collar in the trim colour, a darker hem, side panels, cuffs on the sleeves.
    p.Rect(0, V(0.82f), w, V(0.85f), c.trim);
    p.Rect(0, V(0.5f), w, V(0.515f), Shade(c.shirt, 0.8f));
    // Side panels under the arms: u = 0.5 is one side, and the other wraps round u = 0 and 1.
    if (c.sidePanels) {
        p.Rect(w * 0.45f, V(0.52f), w * 0.55f, V(0.82f), c.trim);
        p.Rect(0, V(0.52f), w * 0.05f, V(0.82f), c.trim);
        p.Rect(w * 0.95f, V(0.52f), w, V(0.82f), c.trim);
    }
    p.Rect(0, V(0.85f), w, V(0.87f), c.trim);
    if (c.number >= 0) {
        // The number on the back, and a small badge on the chest.
        const int tens = c.number / 10, ones = c.number % 10;
        const float dw = w * 0.05f, dh = V(0.13f), y0 = V(0.6f);
        if (tens > 0) Digit(p, tens, w * 0.75f - dw * 1.15f, y0, dw, dh, c.trim);
        Digit(p, ones, w * (tens > 0 ? 0.75f + 0.01f : 0.75f - 0.025f), y0, dw, dh, c.trim);
        p.Disc(w * 0.22f, V(0.76f), w * 0.015f, c.trim);
    }
    p.WriteTo(t);
}

void PaintJersey(engine::Texture& t, int team) {
    const TeamColours& k = kTeams[std::clamp(team, 0, 7)];
    Clothes c = MakeClothes(k.shirt, k.sleeves, k.trim, k.trousers, {0.95f, 0.95f, 0.95f, 1},
                            {0.2f, 0.2f, 0.22f, 1}, k.cap);
    c.number = k.number;
    PaintClothes(t, c, static_cast<std::uint32_t>(100 + team));
}

void PaintUmpireClothes(engine::Texture& t) {
    Clothes c =
        MakeClothes({0.96f, 0.96f, 0.94f, 1}, {0.96f, 0.96f, 0.94f, 1}, {0.8f, 0.8f, 0.8f, 1},
                    {0.12f, 0.12f, 0.14f, 1}, {0.08f, 0.08f, 0.08f, 1}, {0.05f, 0.05f, 0.05f, 1},
                    {0.95f, 0.92f, 0.82f, 1});
    c.sidePanels = false;
    PaintClothes(t, c, 150);
}
void PaintKit(engine::Texture& t, int team) {
    const TeamColours& k = kTeams[std::clamp(team, 0, 7)];
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const Color white{0.95f, 0.95f, 0.93f, 1};
    p.Each([&](int x, int y) {
        const float v = y / h;
        Color c = v < 0.75f ? white : k.helmet;
        if (v < 0.5f && std::fmod(x / w * 16, 1.0f) < 0.12f) c = Shade(white, 0.82f);  // pad ribs
        return Weave(c, x, y, static_cast<std::uint32_t>(300 + team));
    });
    // Straps across the pads in the trim colour, the shirt's colour on the gloves, a band round
    // the helmet and the grille's steel at its end.
    for (const float v : {0.12f, 0.3f, 0.44f}) p.Rect(0, v * h, w, (v + 0.025f) * h, k.trim);
    p.Rect(0, 0.58f * h, w, 0.68f * h, k.shirt);
    p.Rect(0, 0.7f * h, w, 0.73f * h, k.sleeves);
    p.Rect(0.9f * w, 0.75f * h, w, h, Color{0.55f, 0.57f, 0.6f, 1});
    p.Rect(0, 0.75f * h, 0.9f * w, 0.79f * h, k.trim);
    p.WriteTo(t);
}

void PaintKeeperKit(engine::Texture& t) {
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    const Color white{0.95f, 0.95f, 0.93f, 1};
    const Color leather{0.82f, 0.74f, 0.6f, 1};
    p.Each([&](int x, int y) {
        const float v = y / h;
        Color c = v < 0.5f ? white : leather;
        if (v < 0.5f && std::fmod(x / w * 16, 1.0f) < 0.12f) c = Shade(white, 0.82f);
        return Weave(c, x, y, 399);
    });
    for (const float v : {0.12f, 0.3f, 0.44f})
        p.Rect(0, v * h, w, (v + 0.025f) * h, Color{0.3f, 0.3f, 0.32f, 1});
    p.Rect(0, 0.6f * h, w, 0.64f * h, Shade(leather, 0.7f));
    p.WriteTo(t);
}

namespace {
// PaintSkin and PaintFace index this alike, so one tone number gives a matching face and hands.
constexpr Color kSkinTones[3] = {
    {0.93f, 0.76f, 0.63f, 1}, {0.72f, 0.52f, 0.37f, 1}, {0.45f, 0.31f, 0.22f, 1}};
}

void PaintSkin(engine::Texture& t, int tone) {
    const Color s = kSkinTones[std::clamp(tone, 0, 2)];
    Painter p(t.width, t.height);
    p.Each([&](int x, int y) {
        return Shade(s, 0.95f + 0.08f * Noise(x * 0.3f, y * 0.3f, 1024, 81));
    });
    p.WriteTo(t);
}

// Paints a head unwrapped with the face at u = 0.25, the ears at 0 and 0.5 and the back at 0.75.
// The features come after skin and hair, which would otherwise cover them.
void PaintFace(engine::Texture& t, int tone) {
    const Color s = kSkinTones[std::clamp(tone, 0, 2)];
    const Color hair{0.08f, 0.06f, 0.05f, 1};
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.Each([&](int x, int y) {
        const float u = x / w, v = y / h;
        Color c = Shade(s, 0.95f + 0.08f * Noise(x * 0.3f, y * 0.3f, 1024, 82));
        // Hair over the crown and down the back of the head (u = 0.75 is the back).
        const float back = std::fabs(u - 0.75f);
        // Hair starts at v = 0.74 from the face round to the ears, then dips towards the back: at
        // u = 0.65 it is 0.74 - 0.15 * 1.6 = 0.5, and at 0.75 it is 0.34. Both edges of the
        // texture get 0.74, so the hairline meets at the seam.
        const float hairline = 0.74f - std::clamp(0.25f - back, 0.0f, 0.25f) * 1.6f;
        if (v > hairline + 0.02f * Noise(u * 40, 0, 40, 83))
            c = Shade(hair, 0.9f + 0.2f * Noise(u * 60, v * 60, 60, 84));
        return c;
    });
    const auto U = [&](float u) { return u * w; };
    const auto V = [&](float v) { return v * h; };
    const Color eyeWhite{0.95f, 0.95f, 0.92f, 1};
    for (const float side : {-1.0f, 1.0f}) {
        const float ex = U(0.25f + side * 0.045f);
        p.Disc(ex, V(0.56f), w * 0.013f, eyeWhite);
        p.Disc(ex, V(0.56f), w * 0.008f, Color{0.15f, 0.1f, 0.06f, 1});
        p.Line({ex - w * 0.02f, V(0.61f)}, {ex + w * 0.02f, V(0.615f)}, 2.0f, hair);  // brows
        p.Disc(U(side < 0 ? 0.0f : 0.5f), V(0.5f), w * 0.02f, Shade(s, 0.85f));       // ears
    }
    // The ear at u = 0 loses half its disc to the texture's edge; this one supplies that half at
    // the other edge.
    p.Disc(U(1.0f), V(0.5f), w * 0.02f, Shade(s, 0.85f));
    p.Line({U(0.25f), V(0.54f)}, {U(0.25f), V(0.47f)}, 2.0f, Shade(s, 0.8f));  // nose
    p.Line({U(0.225f), V(0.4f)}, {U(0.275f), V(0.4f)}, 2.5f, Color{0.55f, 0.25f, 0.22f, 1});
    p.WriteTo(t);
}

}  // namespace scene::look
