/*
 * Checks the painted icon by sampling a few points of its RGBA bytes, and the written file by
 * reading back its PNG header. Colours are compared loosely, by which channel leads, so shades can
 * change without breaking the tests.
 */
#include "app/GameIcon.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

struct Pixel {
    int r, g, b, a;
};

// The pixel under a point given in fractions of the icon's width and height.
Pixel At(const std::vector<unsigned char>& rgba, int size, float x, float y) {
    // Rows of four-byte pixels, with fractions cut down to whole columns and rows. At size 48,
    // (0.68, 0.70) is column 32, row 33, so byte (33 * 48 + 32) * 4 = 6464. Fractions must stay
    // below 1: 0.99 already gives the last column, 47.
    const size_t i = (static_cast<size_t>(y * size) * size + static_cast<size_t>(x * size)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

TEST(GameIcon, EverySizeShowsTheBallStumpsAndGrassWithClearCorners) {
    for (int size : {48, 128, 256}) {
        SCOPED_TRACE(size);
        const std::vector<unsigned char> icon = app::PaintIcon(size);
        ASSERT_EQ(icon.size(), static_cast<size_t>(size) * size * 4);
        for (auto [x, y] : {std::pair{0.0f, 0.0f}, {0.99f, 0.0f}, {0.0f, 0.99f}, {0.99f, 0.99f}})
            EXPECT_EQ(At(icon, size, x, y).a, 0) << x << "," << y;

        const Pixel ball = At(icon, size, 0.68f, 0.70f);
        EXPECT_EQ(ball.a, 255);
        EXPECT_GT(ball.r, 2 * ball.g) << "a red ball";
        const Pixel grass = At(icon, size, 0.2f, 0.5f);
        EXPECT_EQ(grass.a, 255);
        EXPECT_GT(grass.g, grass.r);
        EXPECT_GT(grass.g, grass.b);
        const Pixel stump = At(icon, size, 0.49f, 0.40f);
        EXPECT_GT(std::min({stump.r, stump.g, stump.b}), 180) << "a pale stump";
    }
}

TEST(GameIcon, EdgesAreSmoothNotJagged) {
    // Along a row through the disc's edge, some pixels are partly covered.
    const int size = 128;
    const std::vector<unsigned char> icon = app::PaintIcon(size);
    int partial = 0;
    // Dividing by 128 and multiplying back is exact, so each column of the left half is sampled
    // once, along row 38.
    for (int x = 0; x < size / 2; ++x) {
        const int a = At(icon, size, static_cast<float>(x) / size, 0.3f).a;
        if (a > 0 && a < 255) ++partial;
    }
    EXPECT_GE(partial, 1);
}

TEST(GameIcon, IsWrittenAsAPngOfTheAskedSize) {
    char name[] = "/tmp/crease-icon-test-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::filesystem::path dir = name;
    const std::string path = (dir / "crease.png").string();
    ASSERT_TRUE(app::WriteIcon(path, 48));
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The header fields read below end at byte 24: an 8-byte signature, the first chunk's length
    // and type, then width at 16 and height at 20.
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    auto bigEndian = [&](size_t at) {
        std::uint32_t v = 0;
        // The cast stops bytes of 128 and more from turning negative and spoiling the bits above
        // them.
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    EXPECT_EQ(bigEndian(16), 48u) << "width";
    EXPECT_EQ(bigEndian(20), 48u) << "height";

    engine::LogCapture log;
    // The parent folder was never made, so the write must fail by returning false and logging an
    // error.
    EXPECT_FALSE(app::WriteIcon((dir / "missing" / "crease.png").string(), 48));
    EXPECT_TRUE(log.Contains("cannot write the picture", engine::LogLevel::Error));
    std::filesystem::remove_all(dir);
}

}  // namespace
