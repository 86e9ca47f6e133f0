/*
 * Runs one set of checks against two kinds of PreferenceStore, one held in memory and one opened
 * on a file. The suite parameter supplies the function that opens a store, SetUp calls it with a
 * path in the test's own folder, and the test bodies then work through the PreferenceStore
 * interface alone. A check added here therefore has to hold for both kinds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Every store must behave the same to the game, so both run the same checks.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path&)> open;
};

class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override { prefs = GetParam().open(folder / "progress.db"); }

    // Declared before prefs because members are destroyed in reverse order, so the store goes
    // first and the folder outlives it.
    testing::TempFolder folder;
    std::unique_ptr<PreferenceStore> prefs;
};

TEST_P(PreferenceStoreContract, AbsentKeysYieldDefaults) {
    EXPECT_FALSE(prefs->HasKey("Tutorial"));
    EXPECT_EQ(prefs->GetInt("Tutorial"), 0);
    EXPECT_EQ(prefs->GetInt("ChosenOppoTeamIndex", 1), 1);
    EXPECT_EQ(prefs->GetString("targetCategory"), "");
    EXPECT_EQ(prefs->GetString("targetCategory", "none"), "none");
}

TEST_P(PreferenceStoreContract, ValuesReadBackExactly) {
    // The explicit length keeps what follows the embedded NUL; building the string from the
    // pointer alone would stop after the nine characters of AwQE|EASY.
    const std::string text = std::string("AwQE|EASY\0HARD \xE6\x97\xA5", 17);
    const struct {
        const char* key;
        int value;
    } ints[] = {{"Tutorial", 1}, {"min", INT_MIN}, {"max", INT_MAX}, {"zero", 0}};
    for (const auto& entry : ints) prefs->SetInt(entry.key, entry.value);
    prefs->SetString("text", text);
    prefs->SetString("empty", "");

    for (const auto& entry : ints) {
        EXPECT_TRUE(prefs->HasKey(entry.key));
        // The default 42 equals none of the stored values, so a stored 0 mistaken for an absent
        // key would come back as 42 and fail.
        EXPECT_EQ(prefs->GetInt(entry.key, 42), entry.value) << entry.key;
    }
    EXPECT_EQ(prefs->GetString("text"), text);
    EXPECT_TRUE(prefs->HasKey("empty"));
    EXPECT_EQ(prefs->GetString("empty", "default"), "");
}

TEST_P(PreferenceStoreContract, IntAndStringDoNotReadAsEachOther) {
    prefs->SetInt("number", 5);
    prefs->SetString("text", "5");
    EXPECT_EQ(prefs->GetString("number", "default"), "default");
    // Text that looks like a number is not parsed: "5" stored as a string still gives the integer
    // default.
    EXPECT_EQ(prefs->GetInt("text", -1), -1);
    EXPECT_TRUE(prefs->HasKey("number"));
    EXPECT_TRUE(prefs->HasKey("text"));

    // A later write decides the type.
    prefs->SetString("number", "now text");
    EXPECT_EQ(prefs->GetInt("number", -1), -1);
    EXPECT_EQ(prefs->GetString("number"), "now text");
}

TEST_P(PreferenceStoreContract, KeysAreExactAndDeletable) {
    prefs->SetInt("Rated", 1);
    EXPECT_FALSE(prefs->HasKey("rated"));
    EXPECT_FALSE(prefs->HasKey("Rated "));
    prefs->SetInt("Rated", 0);
    EXPECT_EQ(prefs->GetInt("Rated", 9), 0);
    prefs->DeleteKey("Rated");
    EXPECT_FALSE(prefs->HasKey("Rated"));
    EXPECT_EQ(prefs->GetInt("Rated", 9), 9);
    // Deleting an absent key only has to return normally.
    prefs->DeleteKey("never there");
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContract,
    ::testing::Values(StoreKind{"Memory", [](const auto&) { return MakeMemoryStore(); }},
                      StoreKind{"Sqlite",
                                [](const auto& file) { return OpenPreferenceStore(file); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
