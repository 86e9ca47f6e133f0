// The mipmaps the renderer makes itself against those the GL driver makes for the same picture.
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "GlFixture.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/MipChain.h"

namespace window_test {
namespace {

// A picture with detail at every scale: noise over smooth ramps, some of it see-through.
std::vector<std::uint8_t> Picture(int w, int h, unsigned seed) {
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    unsigned state = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 4; ++k) {
                state = state * 1664525u + 1013904223u;
                const int ramp = (k == 3 ? 255 - y * 200 / h : (x * 255 / w + k * 60) % 256);
                const int noise = static_cast<int>(state >> 26) - 32;
                rgba[(static_cast<size_t>(y) * w + x) * 4 + k] =
                    static_cast<std::uint8_t>(std::clamp(ramp + noise, 0, 255));
            }
    return rgba;
}

// The driver's level of the bound texture, read through a framebuffer.
std::vector<std::uint8_t> DriverLevel(GLuint texture, int level, int w, int h) {
    GLuint fb = 0;
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
    std::vector<std::uint8_t> out(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fb);
    return out;
}

TEST_F(GlTest, OurMipmapsAreTheDriversOwn) {
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{64, 64}, Size{128, 32}, Size{16, 96}, Size{24, 40}, Size{5, 3}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const std::vector<std::uint8_t> base = Picture(s.w, s.h, static_cast<unsigned>(s.w * s.h));
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, s.w, s.h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     base.data());
        glGenerateMipmap(GL_TEXTURE_2D);
        const std::vector<engine::gl::MipLevel> ours =
            engine::gl::SrgbMipChain(base.data(), s.w, s.h);
        int level = 1, worst = 0;
        size_t differ = 0, all = 0;
        for (const engine::gl::MipLevel& l : ours) {
            const std::vector<std::uint8_t> driver = DriverLevel(texture, level, l.width, l.height);
            for (size_t i = 0; i < driver.size(); ++i) {
                const int d = std::abs(driver[i] - l.rgba[i]);
                worst = std::max(worst, d);
                differ += d != 0;
                ++all;
            }
            ++level;
        }
        glDeleteTextures(1, &texture);
        // The driver's sRGB conversions are approximations: it differs from the exact ones by
        // a step or two of 255 on some texels (about one byte in five), never more.
        EXPECT_EQ(level, static_cast<int>(ours.size()) + 1);
        EXPECT_LE(worst, 2);
        if (all >= 100) {
            EXPECT_LT(differ, all / 3);
        }
    }
}

TEST(MipChain, LevelsHalveToOneTexelAveragingInLinearLight) {
    using engine::gl::SrgbMipChain;
    // Black and white side by side meet at half the light, which sRGB writes as 188, not 128.
    const std::vector<std::uint8_t> pair = {0, 0, 0, 255, 255, 255, 255, 0};
    const auto halves = SrgbMipChain(pair.data(), 2, 1);
    ASSERT_EQ(halves.size(), 1u);
    EXPECT_EQ(halves[0].width, 1);
    EXPECT_EQ(halves[0].height, 1);
    EXPECT_EQ(halves[0].rgba, (std::vector<std::uint8_t>{188, 188, 188, 128}));
    // Three texels in a row give the middle one: the centre of the one below falls on it.
    const std::vector<std::uint8_t> three = {0, 0, 0, 0, 90, 40, 200, 255, 255, 255, 255, 255};
    const auto middle = SrgbMipChain(three.data(), 3, 1);
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_EQ(middle[0].rgba, (std::vector<std::uint8_t>{90, 40, 200, 255}));
    // A long strip keeps halving its length after its width has reached one.
    const std::vector<std::uint8_t> strip = Picture(4, 24, 7);
    const auto levels = SrgbMipChain(strip.data(), 4, 24);
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[1].width, 1);
    EXPECT_EQ(levels[1].height, 6);
    EXPECT_EQ(levels[3].height, 1);
    EXPECT_TRUE(SrgbMipChain(nullptr, 4, 4).empty());
    EXPECT_TRUE(SrgbMipChain(strip.data(), 1, 1).empty());
}

}  // namespace
}  // namespace window_test
