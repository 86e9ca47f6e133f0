/*
 * Checks how layer names map to indices and how those indices become bits in an int mask,
 * including names and indices that are out of range.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"

namespace {

using engine::LayerMask;

TEST(LayerMask, NamesGetStableIndicesAndMasksSetTheirBits) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    const int a = LayerMask::NameToLayer("LayerMaskTest_A");
    const int b = LayerMask::NameToLayer("LayerMaskTest_B");
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    // Asking again must return the first index, or masks built earlier would select another layer.
    EXPECT_EQ(LayerMask::NameToLayer("LayerMaskTest_A"), a);
    EXPECT_EQ(LayerMask::LayerToName(a), "LayerMaskTest_A");

    const int mask = LayerMask::GetMask({"LayerMaskTest_A", "LayerMaskTest_B"});
    EXPECT_EQ(mask, (1 << a) | (1 << b));
    EXPECT_TRUE(LayerMask::Contains(mask, a));
    EXPECT_FALSE(LayerMask::Contains(mask, 0));
    // Layer 31 is the sign bit of a 32-bit int, so the test must not rely on a positive result.
    EXPECT_TRUE(LayerMask::Contains(LayerMask::All, 31));
}

TEST(LayerMask, BadNamesAndIndicesNameNothing) {
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::GetMask({""}), 0);
    for (int layer : {-1, 32, 1000}) {
        EXPECT_EQ(LayerMask::LayerToName(layer), "");
        EXPECT_FALSE(LayerMask::Contains(LayerMask::All, layer));
    }
}

}  // namespace
