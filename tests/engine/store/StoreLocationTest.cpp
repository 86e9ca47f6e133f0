// What stands at the store's path when it is not a store file of ours: nothing there is ever
// renamed or replaced, one error line says why, and the run keeps progress in memory.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs once for each kind of odd file; the parameter supplies the function that makes it and the
// wording expected in the log.
class StoreAtOddPath : public ::testing::TestWithParam<crease_test::OddFile> {
  protected:
    testing::TempFolder folder;
    fs::path file = folder / "progress.db";
};

TEST_P(StoreAtOddPath, IsLeftWhereItIsAndTheRunKeepsProgressInMemory) {
    // Some kinds cannot be made in every environment, and those are skipped instead of failing.
    if (!GetParam().make(file)) GTEST_SKIP() << "cannot make " << GetParam().name << " here";
    // symlink_status does not follow links, so a link is recorded as a link and not as its target.
    const fs::file_type before = fs::symlink_status(file).type();
    const auto entriesBefore = crease_test::Entries(folder.Path());

    LogCapture capture;
    auto prefs = OpenPreferenceStore(file);
    ASSERT_NE(prefs, nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string& line = capture.Lines()[0].text;
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Error);
    EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    EXPECT_NE(line.find(std::string("is ") + GetParam().kind), std::string::npos) << line;
    EXPECT_NE(line.find("left as it is"), std::string::npos) << line;

    prefs->SetInt("Tutorial", 1);
    EXPECT_EQ(prefs->GetInt("Tutorial"), 1);
    EXPECT_EQ(fs::symlink_status(file).type(), before);
    // Comparing the whole listing rules out an aside copy as well as a new database or journal.
    EXPECT_EQ(crease_test::Entries(folder.Path()), entriesBefore);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StoreAtOddPath, ::testing::ValuesIn(crease_test::OddFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StorePermission, AStoreThisUserMayNotReadIsLeftInPlaceAndSaysSo) {
    // Permission bits do not stop root from reading, so the refusal could not be provoked.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    testing::TempFolder folder;
    const fs::path file = folder / "progress.db";
    { OpenPreferenceStore(file)->SetInt("Tutorial", 1); }
    fs::permissions(file, fs::perms::none);

    LogCapture capture;
    auto prefs = OpenPreferenceStore(file);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("permission denied"), std::string::npos)
        << capture.Lines()[0].text;
    // The file could not be read, which says nothing about its contents, so it must not be moved
    // aside as damaged.
    EXPECT_EQ(crease_test::Entries(folder.Path()), std::vector<std::string>{"progress.db"});
    prefs->SetInt("Tutorial", 5);  // held in memory for this run

    // Access is given back so the file can be opened again. It must hold 1, since the 5 went to
    // memory only.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(OpenPreferenceStore(file)->GetInt("Tutorial"), 1);
}

}  // namespace
}  // namespace engine
