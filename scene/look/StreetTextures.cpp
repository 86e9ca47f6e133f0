// The street look's pictures: everyday clothes, house fronts, roofs, the road and the ground.
#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "scene/look/ClothPaint.h"
#include "scene/look/Paint.h"
#include "scene/look/Textures.h"

namespace scene::look {
namespace {

constexpr Color kWhite{0.93f, 0.93f, 0.9f, 1};
constexpr Color kJeans{0.2f, 0.3f, 0.52f, 1};
constexpr Color kDarkJeans{0.12f, 0.15f, 0.26f, 1};
constexpr Color kKhaki{0.66f, 0.58f, 0.42f, 1};
constexpr Color kBlack{0.1f, 0.1f, 0.11f, 1};
constexpr Color kGrey{0.42f, 0.43f, 0.46f, 1};

bool Band(float x, float period, float share) {
    return std::fmod(std::fabs(x), period) < period * share;
}

// A shirt of two colours in checks: bands across and down, darker where they cross.
auto Checks(Color base, Color bands, float cells) {
    return [=](float u, float v) {
        const bool across = Band(u * cells, 1, 0.45f), down = Band(v * cells * 2, 1, 0.45f);
        if (across && down) return Mix(bands, kBlack, 0.25f);
        if (across || down) return Mix(base, bands, 0.6f);
        return base;
    };
}

// Stripes round the body (across v) or down it (across u).
auto Stripes(Color base, Color stripe, float count, bool down, float share = 0.5f) {
    return [=](float u, float v) {
        return Band(down ? u * count : v * count, 1, share) ? stripe : base;
    };
}

// A plain tee with a print on the chest: a ring, a star or a bold number-like bar.
auto Print(Color base, Color ink, int kind) {
    return [=](float u, float v) {
        // The chest is around u = 0.25, v = 0.68.
        const float du = (u - 0.25f) * 4, dv = (v - 0.68f) * 5.5f;
        const float r = std::sqrt(du * du + dv * dv);
        if (v < 0.82f && v > 0.52f) {
            if (kind == 0 && (r < 0.35f || (r > 0.55f && r < 0.75f))) return ink;
            if (kind == 1) {
                const float a = std::atan2(dv, du);
                const float star = 0.45f + 0.3f * std::cos(5 * a);
                if (r < star) return ink;
            }
            if (kind == 2 && std::fabs(du) < 0.9f && std::fabs(dv) < 0.6f &&
                (std::fabs(dv) > 0.3f || std::fabs(du) > 0.6f))
                return ink;
        }
        return base;
    };
}

// Small flowers scattered over a shirt.
auto Flowers(Color base, Color petal) {
    return [=](float u, float v) {
        const float cu = u * 18, cv = v * 30;
        const float fu = cu - std::floor(cu) - 0.5f, fv = cv - std::floor(cv) - 0.5f;
        const float jitter = Hash(static_cast<std::uint32_t>(cu), static_cast<std::uint32_t>(cv));
        const float r = std::sqrt(fu * fu + fv * fv);
        if (jitter > 0.35f && r < 0.28f) return r < 0.1f ? Color{1, 0.85f, 0.2f, 1} : petal;
        return base;
    };
}

// Blotches of three greens and browns.
auto Camouflage() {
    return [](float u, float v) {
        const float n = Fractal(u * 6, v * 6, 2, 6, 777);
        if (n < 0.4f) return Color{0.3f, 0.36f, 0.2f, 1};
        if (n < 0.55f) return Color{0.45f, 0.4f, 0.26f, 1};
        return Color{0.2f, 0.25f, 0.15f, 1};
    };
}

// Track trousers: a colour with two white stripes down the outer seams.
auto TrackTrousers(Color base) {
    return [=](float u, float) {
        const float side = std::min({std::fabs(u - 0.5f), u, 1 - u});
        return side < 0.025f ? kWhite : base;
    };
}

Clothes Plain(Color shirt, Color trousers) {
    Clothes c = MakeClothes(shirt, shirt, Shade(shirt, 0.75f), trousers, {0.3f, 0.3f, 0.32f, 1},
                            {0.85f, 0.85f, 0.85f, 1}, Shade(shirt, 0.9f));
    c.sidePanels = false;
    return c;
}

Clothes StreetClothes(int variant) {
    const Color red{0.78f, 0.12f, 0.1f, 1}, navy{0.1f, 0.14f, 0.35f, 1};
    switch (variant) {
        case 0: {  // red and black flannel over jeans
            Clothes c = Plain(red, kJeans);
            c.shirtPattern = Checks(red, kBlack, 10);
            return c;
        }
        case 1: {  // blue and white checks over chinos
            Clothes c = Plain({0.3f, 0.45f, 0.8f, 1}, kKhaki);
            c.shirtPattern = Checks({0.85f, 0.88f, 0.95f, 1}, {0.25f, 0.4f, 0.78f, 1}, 14);
            return c;
        }
        case 2: {  // a sailor's stripes round the body over black trousers
            Clothes c = Plain(kWhite, kBlack);
            c.shirtPattern = Stripes(kWhite, navy, 28, false, 0.4f);
            c.cap = navy;
            return c;
        }
        case 3: {  // a pinstriped shirt over grey trousers
            Clothes c = Plain({0.9f, 0.92f, 0.97f, 1}, kGrey);
            c.shirtPattern =
                Stripes({0.9f, 0.92f, 0.97f, 1}, {0.3f, 0.4f, 0.75f, 1}, 40, true, 0.18f);
            return c;
        }
        case 4:  // a plain white tee and jeans
            return Plain(kWhite, kJeans);
        case 5:  // a mustard tee and dark jeans
            return Plain({0.86f, 0.66f, 0.14f, 1}, kDarkJeans);
        case 6: {  // a maroon tee and black track trousers
            Clothes c = Plain({0.5f, 0.1f, 0.16f, 1}, kBlack);
            c.trouserPattern = TrackTrousers(kBlack);
            return c;
        }
        case 7: {  // a printed sun on a sky-blue tee, jeans
            Clothes c = Plain({0.45f, 0.7f, 0.9f, 1}, kJeans);
            c.shirtPattern = Print({0.45f, 0.7f, 0.9f, 1}, {1, 0.85f, 0.2f, 1}, 0);
            return c;
        }
        case 8: {  // a teal shirt with flowers over chinos
            Clothes c = Plain({0.05f, 0.5f, 0.5f, 1}, kKhaki);
            c.shirtPattern = Flowers({0.05f, 0.5f, 0.5f, 1}, {0.95f, 0.5f, 0.6f, 1});
            return c;
        }
        case 9: {  // a black tee with a white star, grey track trousers
            Clothes c = Plain(kBlack, kGrey);
            c.shirtPattern = Print(kBlack, kWhite, 1);
            c.trouserPattern = TrackTrousers(kGrey);
            c.cap = kWhite;
            return c;
        }
        case 10:  // an olive tee and black jeans
            return Plain({0.4f, 0.45f, 0.22f, 1}, kBlack);
        case 11: {  // broad orange and brown rugby hoops, jeans
            Clothes c = Plain({0.95f, 0.5f, 0.1f, 1}, kJeans);
            c.shirtPattern = Stripes({0.95f, 0.5f, 0.1f, 1}, {0.35f, 0.2f, 0.1f, 1}, 8, false);
            return c;
        }
        case 12: {  // green and yellow madras checks, black trousers
            Clothes c = Plain({0.2f, 0.55f, 0.25f, 1}, kBlack);
            c.shirtPattern = Checks({0.2f, 0.55f, 0.25f, 1}, {0.95f, 0.85f, 0.25f, 1}, 8);
            return c;
        }
        default: {  // a camouflage shirt over chinos
            Clothes c = Plain({0.3f, 0.36f, 0.2f, 1}, kKhaki);
            c.shirtPattern = Camouflage();
            return c;
        }
    }
}

// House walls in the colours of a street: whitewash, ochre, pink, pale blue, mint, brick.
constexpr Color kWalls[6] = {{0.92f, 0.9f, 0.84f, 1},  {0.88f, 0.7f, 0.38f, 1},
                             {0.9f, 0.66f, 0.66f, 1},  {0.62f, 0.76f, 0.86f, 1},
                             {0.64f, 0.82f, 0.68f, 1}, {0.66f, 0.36f, 0.26f, 1}};

}  // namespace

void PaintStreetClothes(engine::Texture& t, int variant) {
    const int v =
        ((variant % kStreetClothesVariants) + kStreetClothesVariants) % kStreetClothesVariants;
    PaintClothes(t, StreetClothes(v), static_cast<std::uint32_t>(200 + v));
}

// Two storeys: a door and a window below, two windows above, a ledge between, all on a
// weathered wall. The front spans u from 0 to 1 and v from the ground to the eaves.
void PaintHouseFront(engine::Texture& t, int variant) {
    const Color wall = kWalls[((variant % 6) + 6) % 6];
    const bool brick = variant % 6 == 5;
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.Each([&](int x, int y) {
        const float u = x / w, v = y / h;
        Color c = Shade(wall, 0.88f + 0.16f * Fractal(u * 6, v * 6, 3, 6, 500 + variant));
        if (brick) {
            const int row = static_cast<int>(v * 40);
            const float shift = (row % 2) * 0.5f;
            if (std::fmod(v * 40, 1.0f) < 0.12f || std::fmod(u * 12 + shift, 1.0f) < 0.05f)
                c = Color{0.75f, 0.72f, 0.66f, 1};
        }
        // Damp along the foot of the wall.
        if (v < 0.08f) c = Shade(c, 0.75f + v * 2);
        return c;
    });
    const Color frame{0.95f, 0.95f, 0.92f, 1};
    const Color glass{0.22f, 0.3f, 0.38f, 1};
    const Color door = variant % 2 ? Color{0.45f, 0.25f, 0.12f, 1} : Color{0.15f, 0.3f, 0.5f, 1};
    auto window = [&](float u0, float v0, float u1, float v1) {
        p.Rect(u0 * w - 3, v0 * h - 3, u1 * w + 3, v1 * h + 3, frame);
        p.Rect(u0 * w, v0 * h, u1 * w, v1 * h, glass);
        p.Rect((u0 + u1) / 2 * w - 1.5f, v0 * h, (u0 + u1) / 2 * w + 1.5f, v1 * h, frame);
        p.Rect(u0 * w, (v0 + v1) / 2 * h - 1.5f, u1 * w, (v0 + v1) / 2 * h + 1.5f, frame);
        // A sill under it.
        p.Rect(u0 * w - 5, v0 * h - 7, u1 * w + 5, v0 * h - 3, Shade(wall, 0.6f));
    };
    // Ground floor: the door on one side, a window on the other.
    const bool doorLeft = variant % 3 != 0;
    const float du = doorLeft ? 0.14f : 0.62f;
    p.Rect(du * w - 3, 0, (du + 0.22f) * w + 3, 0.4f * h + 3, frame);
    p.Rect(du * w, 0, (du + 0.22f) * w, 0.4f * h, door);
    p.Disc((du + 0.18f) * w, 0.2f * h, 2.5f, Color{0.85f, 0.75f, 0.3f, 1});
    window(doorLeft ? 0.55f : 0.12f, 0.14f, doorLeft ? 0.86f : 0.44f, 0.36f);
    // The ledge between the floors, and the upper windows.
    p.Rect(0, 0.48f * h, w, 0.51f * h, Shade(wall, 0.7f));
    window(0.12f, 0.6f, 0.4f, 0.85f);
    window(0.58f, 0.6f, 0.86f, 0.85f);
    // A small balcony rail under the right window on some houses.
    if (variant % 4 == 1)
        for (int i = 0; i < 8; ++i)
            p.Rect((0.55f + i * 0.045f) * w, 0.52f * h, (0.56f + i * 0.045f) * w, 0.6f * h,
                   Color{0.2f, 0.2f, 0.22f, 1});
    p.WriteTo(t);
}

void PaintRoofTiles(engine::Texture& t) {
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.Each([&](int x, int y) {
        const float u = x / w, v = y / h;
        const int row = static_cast<int>(v * 16);
        const float shift = (row % 2) * 0.5f;
        Color c = Shade(Color{0.62f, 0.3f, 0.2f, 1},
                        0.8f + 0.3f * Hash(static_cast<std::uint32_t>(u * 8 + shift),
                                           static_cast<std::uint32_t>(row), 61));
        if (std::fmod(v * 16, 1.0f) < 0.15f) c = Shade(c, 0.6f);
        if (std::fmod(u * 8 + shift, 1.0f) < 0.04f) c = Shade(c, 0.7f);
        return c;
    });
    p.WriteTo(t);
}

// Worn asphalt: grey grain and darker patches. It is laid round the ground in world units, so
// it carries no markings that would show the tiling.
void PaintRoad(engine::Texture& t) {
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.Each([&](int x, int y) {
        const float u = x / w, v = y / h;
        Color c =
            Shade(Color{0.36f, 0.36f, 0.37f, 1},
                  0.8f + 0.25f * Fractal(u * 8, v * 8, 4, 8, 71) +
                      0.1f * (Noise(x * 1.3f, y * 1.3f, static_cast<int>(w * 1.3f), 72) - 0.5f));
        return c;
    });
    p.WriteTo(t);
}

// Packed brown earth with tufts of dry grass and pebbles.
void PaintDirt(engine::Texture& t) {
    Painter p(t.width, t.height);
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.Each([&](int x, int y) {
        const float u = x / w, v = y / h;
        const float n = Fractal(u * 4, v * 4, 4, 4, 81);
        Color c = Mix(Color{0.6f, 0.5f, 0.36f, 1}, Color{0.5f, 0.42f, 0.3f, 1}, n);
        const float grass = Fractal(u * 3 + 7, v * 3 + 7, 3, 3, 82);
        if (grass > 0.6f)
            c = Mix(c, Color{0.45f, 0.5f, 0.25f, 1}, std::clamp((grass - 0.6f) * 4, 0.0f, 0.8f));
        if (Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 83) > 0.995f)
            c = Color{0.75f, 0.72f, 0.66f, 1};
        return Shade(c, 0.92f + 0.12f * Noise(x * 0.8f, y * 0.8f, static_cast<int>(w * 0.8f), 84));
    });
    p.WriteTo(t);
}

}  // namespace scene::look
