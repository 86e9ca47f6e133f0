/*
 * Builds the smaller levels of an RGBA8 picture on the CPU, halving each side until both are 1. A
 * texel is mixed from four texels of the level above: colour bytes go through a lookup table into
 * linear light and are encoded again, while alpha is mixed as a plain fraction. Each finished
 * level is the source of the next, so its rounding to bytes carries down the chain.
 */
#include "engine/render/gl/MipChain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::gl {
namespace {

// sRGB bytes in linear light, exactly.
const std::array<float, 256>& DecodeTable() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            t[static_cast<size_t>(i)] =
                static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

std::uint8_t EncodeSrgb(float linear) {
    const double l = std::clamp(static_cast<double>(linear), 0.0, 1.0);
    const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<std::uint8_t>(std::lround(c * 255.0));
}

std::uint8_t EncodeUnorm(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Where the centre of texel i of a level n wide falls in the level w wide above it, as the
// two texels it lies between and the weight of the second.
struct Tap {
    int first = 0;
    int second = 0;
    float weight = 0;
};
// Halving 5 texels to 2, texel 0 lands at 0.5 * 5 / 2 - 0.5 = 0.75, between texels 0 and 1 with
// weight 0.75; texel 1 lands at 3.25, between 3 and 4 with weight 0.25. With w = 1 both taps are
// texel 0.
Tap TapFor(int i, int n, int w) {
    const double at = (i + 0.5) * w / n - 0.5;
    const int first = std::clamp(static_cast<int>(std::floor(at)), 0, w - 1);
    return {first, std::min(first + 1, w - 1), static_cast<float>(at - std::floor(at))};
}

}  // namespace

std::vector<MipLevel> SrgbMipChain(const std::uint8_t* rgba, int width, int height) {
    std::vector<MipLevel> levels;
    if (!rgba || width <= 0 || height <= 0) return levels;
    // An int side gives at most 30 levels below the base, so the vector does not grow while the
    // chain is built.
    levels.reserve(32);
    const auto& decode = DecodeTable();
    // The level above as the driver reads it: its stored bytes, colour in linear light.
    const std::uint8_t* above = rgba;
    int w = width, h = height;
    // A side that reaches 1 stays there while the other goes on: 5 x 2 gives 2 x 1, then 1 x 1. A
    // 1 x 1 picture gives no levels.
    while (w > 1 || h > 1) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        MipLevel level{nw, nh, std::vector<std::uint8_t>(static_cast<size_t>(nw) * nh * 4)};
        for (int y = 0; y < nh; ++y) {
            const Tap ty = TapFor(y, nh, h);
            for (int x = 0; x < nw; ++x) {
                const Tap tx = TapFor(x, nw, w);
                const auto at = [&](int sx, int sy, int k) {
                    const std::uint8_t b = above[(static_cast<size_t>(sy) * w + sx) * 4 + k];
                    return k == 3 ? b / 255.0f : decode[b];
                };
                for (int k = 0; k < 4; ++k) {
                    const float a = at(tx.first, ty.first, k), b = at(tx.second, ty.first, k);
                    const float c = at(tx.first, ty.second, k), d = at(tx.second, ty.second, k);
                    const float top = a + (b - a) * tx.weight;
                    const float bottom = c + (d - c) * tx.weight;
                    const float v = top + (bottom - top) * ty.weight;
                    const size_t i = (static_cast<size_t>(y) * nw + x) * 4 + k;
                    level.rgba[i] = k == 3 ? EncodeUnorm(v) : EncodeSrgb(v);
                }
            }
        }
        levels.push_back(std::move(level));
        // Taken from the stored level, since level itself has just been moved from.
        above = levels.back().rgba.data();
        w = nw;
        h = nh;
    }
    return levels;
}

}  // namespace engine::gl
