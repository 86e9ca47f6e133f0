/*
 * Checks how a LayerTable turns layer names into indices and bit masks. "Default" holds index 0
 * from the start, and AddLayer gives out the indices above it. A name that is empty, unknown or
 * one too many yields -1 or adds no bit to a mask, while a LogCapture collects the error lines for
 * the tests that count or search them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"

namespace {

using engine::LayerMask;
using engine::LayerTable;
using engine::LogCapture;
using engine::LogLevel;

TEST(LayerTable, RegisteredNamesGetStableIndicesAndMasksSetTheirBits) {
    LayerTable layers;
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    const int a = layers.AddLayer("FielderMask");
    const int b = layers.AddLayer("Crowd");
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    // Adding a name again returns its existing index, so callers need not check first.
    EXPECT_EQ(layers.AddLayer("FielderMask"), a);
    EXPECT_EQ(layers.NameToLayer("FielderMask"), a);
    EXPECT_EQ(layers.LayerToName(a), "FielderMask");

    const int mask = layers.GetMask({"FielderMask", "Crowd"});
    EXPECT_EQ(mask, (1 << a) | (1 << b));
    EXPECT_TRUE(LayerMask::Contains(mask, a));
    EXPECT_FALSE(LayerMask::Contains(mask, 0));
    EXPECT_TRUE(LayerMask::Contains(LayerMask::All, 31));
}

TEST(LayerTable, AnUnknownNameIsAnErrorLineAndAnEmptyMaskNeverANewLayer) {
    LayerTable layers;
    const int fielders = layers.AddLayer("FielderMask");
    LogCapture capture;
    EXPECT_EQ(layers.GetMask({"FeilderMask"}), 0);
    EXPECT_EQ(layers.NameToLayer("FeilderMask"), -1);
    EXPECT_EQ(layers.GetMask({"FeilderMask", "FielderMask"}), 1 << fielders);
    // One line for each of the three lookups. The last mask still kept the bit of the name it did
    // know.
    EXPECT_EQ(capture.Count("Unknown physics layer \"FeilderMask\"", LogLevel::Error), 3);
    // Still unknown: looking it up did not register it.
    EXPECT_EQ(layers.LayerToName(fielders + 1), "");
}

TEST(LayerTable, EachWorldHasItsOwnNames) {
    LayerTable first;
    LayerTable second;
    first.AddLayer("Crowd");
    const int fielders = second.AddLayer("FielderMask");
    LogCapture capture;
    EXPECT_EQ(first.GetMask({"FielderMask"}), 0);
    EXPECT_EQ(second.GetMask({"FielderMask"}), 1 << fielders);
}

TEST(LayerTable, BadNamesAndIndicesNameNothing) {
    LayerTable layers;
    LogCapture capture;
    EXPECT_EQ(layers.AddLayer(""), -1);
    EXPECT_EQ(layers.GetMask({""}), 0);
    // "Default" has taken index 0, so 31 more names fill 1 to 31 and the next one gets -1.
    for (int i = 1; i < 32; ++i) EXPECT_GT(layers.AddLayer("L" + std::to_string(i)), 0);
    EXPECT_EQ(layers.AddLayer("one too many"), -1);
    EXPECT_TRUE(capture.Contains("No physics layer is left for one too many", LogLevel::Error));
    for (int layer : {-1, 32, 1000}) {
        EXPECT_EQ(layers.LayerToName(layer), "");
        // Shifting an int by -1 or by 32 is undefined in C++, so these indices have to be ruled
        // out before any shift.
        EXPECT_FALSE(LayerMask::Contains(LayerMask::All, layer));
    }
}

}  // namespace
