#pragma once
#include <cstdint>
#include <vector>

namespace engine::gl {

// One level of a picture's mipmap chain: RGBA8, sRGB colour with linear alpha, rows from the
// bottom up like the picture's own.
struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The levels below the base of an sRGB picture of width x height, down to 1 x 1, each made
// from the one above it as the GL driver's own mipmap generation makes them: every texel is
// the level above read with linear filtering at its centre, in linear light, and encoded
// again. Made here, a software driver need not build its blit program for them at the start,
// nor run it for every picture uploaded.
std::vector<MipLevel> SrgbMipChain(const std::uint8_t* rgba, int width, int height);

}  // namespace engine::gl
