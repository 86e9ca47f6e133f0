// One-decimal numbers must read exactly as printf's "%.1f" has them: the log is compared with
// earlier runs line by line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "engine/core/FixedPoint.h"

namespace {

std::string Printf(float v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(v));
    return text;
}

std::string Ours(float v) {
    std::string out = "x";
    engine::AppendOneDecimal(out, v);
    return out.substr(1);  // appended, not replaced
}

TEST(OneDecimal, WritesWhatPrintfWrites) {
    const float inf = std::numeric_limits<float>::infinity();
    const float cases[] = {0.0f,          -0.0f,
                           0.04f,         -0.04f,
                           0.05f,         -0.05f,
                           0.25f,         0.35f,
                           0.75f,         -0.25f,
                           2.25f,         2.75f,
                           7.55f,         -7.55f,
                           9.95f,         99.95f,
                           1e10f,         -1e10f,
                           1e17f,         1e18f,
                           3e38f,         -3e38f,
                           inf,           -inf,
                           std::nanf(""), std::numeric_limits<float>::denorm_min()};
    for (float v : cases) EXPECT_EQ(Ours(v), Printf(v)) << "bits of " << v;
}

TEST(OneDecimal, AgreesWithPrintfOverManyValuesAndEveryHalf) {
    std::mt19937 bits(5);
    for (int i = 0; i < 200000; ++i) {
        const std::uint32_t raw = bits();
        float v;
        std::memcpy(&v, &raw, sizeof v);
        ASSERT_EQ(Ours(v), Printf(v)) << raw;
    }
    // Halves of a tenth that a float holds exactly: quarters, where rounding goes to even.
    for (int q = -4000; q <= 4000; ++q) {
        const float v = static_cast<float>(q) / 4;
        ASSERT_EQ(Ours(v), Printf(v)) << v;
    }
    // The game's own range, finely.
    for (int k = -200000; k <= 200000; ++k) {
        const float v = static_cast<float>(k) * 0.00137f;
        ASSERT_EQ(Ours(v), Printf(v)) << v;
    }
}

}  // namespace
