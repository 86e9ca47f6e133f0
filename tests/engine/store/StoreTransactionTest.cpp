/*
 * Checks that writes made within a StoreTransaction take effect together or not at all, and that
 * copies of a store can be set aside. The first group of tests runs on both the memory store and
 * the file-backed one: writes go through the store itself while the transaction object marks the
 * scope, and leaving that scope without Commit undoes them. The remaining tests are mostly about
 * the file: a child killed around its commit, a journal that cannot be created, and copies made
 * beside the database.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SqliteStore.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const fs::path&)> open;
};

class StoreTransactionTest : public ::testing::TestWithParam<StoreKind> {
  protected:
    // Stores known values before each test, so a group that is dropped has something to fall back
    // to.
    void SetUp() override {
        prefs = GetParam().open(folder / "progress.db");
        prefs->SetInt("NoOfChallenges", 9);
        prefs->SetString("targetRuns", "AQ==");
    }

    testing::TempFolder folder;
    std::unique_ptr<PreferenceStore> prefs;
};

TEST_P(StoreTransactionTest, CommittedWritesLandTogether) {
    {
        StoreTransaction group(*prefs);
        prefs->SetString("targetRuns", "AQEAAAA=");
        prefs->SetInt("NoOfChallenges", 1);
        prefs->SetString("challengesStatus", "AwA=|");
        // Inside the group its own writes read back already.
        EXPECT_EQ(prefs->GetInt("NoOfChallenges"), 1);
        EXPECT_TRUE(group.Commit());
        EXPECT_TRUE(group.Commit());  // a second commit changes nothing
    }
    // Read after the scope has closed, since the end of a committed group must not undo it.
    EXPECT_EQ(prefs->GetString("targetRuns"), "AQEAAAA=");
    EXPECT_EQ(prefs->GetInt("NoOfChallenges"), 1);
    EXPECT_EQ(prefs->GetString("challengesStatus"), "AwA=|");
}

TEST_P(StoreTransactionTest, AScopeLeftWithoutACommitKeepsNoneOfItsWrites) {
    {
        StoreTransaction group(*prefs);
        prefs->SetString("targetRuns", "AQEAAAA=");
        prefs->SetInt("NoOfChallenges", 1);
        prefs->SetString("challengesStatus", "AwA=|");
        // Deletes a key already changed in this group. Undoing must bring back "AQ==" from before
        // the group, not the "AQEAAAA=" written inside it.
        prefs->DeleteKey("targetRuns");
    }
    EXPECT_EQ(prefs->GetString("targetRuns"), "AQ==");
    EXPECT_EQ(prefs->GetInt("NoOfChallenges"), 9);
    // This key did not exist before the group, so undoing has to remove the row and not just reset
    // its value.
    EXPECT_FALSE(prefs->HasKey("challengesStatus"));
    // The store goes on as before: a plain write still commits on its own.
    prefs->SetInt("Tutorial", 1);
    EXPECT_EQ(prefs->GetInt("Tutorial"), 1);
}

TEST_P(StoreTransactionTest, NestedGroupsLandOnlyWithTheOutermost) {
    // The third case is the least obvious: an inner group that ends without a commit spoils the
    // outer one too, so outer.Commit() returns false and the outer's own write of 12 is dropped as
    // well.
    struct Case {
        const char* name;
        bool innerCommits;
        bool outerCommits;
        bool lands;
    };
    const Case cases[] = {
        {"both commit", true, true, true},
        {"outer drops", true, false, false},
        {"inner drops", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the starting value again, because the case before may have left 12.
        prefs->SetInt("NoOfChallenges", 9);
        // Stays false when the outer group never calls Commit, which is also the expected result
        // for that case.
        bool outerResult = false;
        {
            StoreTransaction outer(*prefs);
            prefs->SetInt("NoOfChallenges", 12);
            {
                StoreTransaction inner(*prefs);
                prefs->SetInt("Tutorial", 1);
                if (c.innerCommits) {
                    EXPECT_TRUE(inner.Commit());
                }
            }
            if (c.outerCommits) outerResult = outer.Commit();
        }
        EXPECT_EQ(outerResult, c.lands);
        EXPECT_EQ(prefs->GetInt("NoOfChallenges"), c.lands ? 12 : 9);
        EXPECT_EQ(prefs->HasKey("Tutorial"), c.lands);
        // Removes what a landed group left behind, so that the next case starts without the key.
        prefs->DeleteKey("Tutorial");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StoreTransactionTest,
    ::testing::Values(StoreKind{"Memory", [](const auto&) { return MakeMemoryStore(); }},
                      StoreKind{"Sqlite",
                                [](const auto& file) { return OpenPreferenceStore(file); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A child process writes a group of two keys and is killed before or after its commit.
class SqliteGroupKill : public ::testing::TestWithParam<bool> {
  protected:
    testing::TempFolder folder;
    fs::path file = folder / "progress.db";
};

TEST_P(SqliteGroupKill, LeavesBothKeysOrNeither) {
    const bool commitFirst = GetParam();
    { OpenPreferenceStore(file)->SetInt("Tutorial", 1); }
    // The store used for the setup is already closed here, so the child opens a connection of its
    // own after the fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto prefs = OpenPreferenceStore(file);
        StoreTransaction group(*prefs);
        prefs->SetString("targetRuns", "AQEAAAA=");
        prefs->SetInt("NoOfChallenges", 1);
        // A failed commit leaves through _exit, so the parent sees no SIGKILL and the test fails
        // there instead of misreading the result.
        if (commitFirst && !group.Commit()) _exit(2);
        // The kill skips the destructor of group, so nothing in the child undoes an open group;
        // what the parent finds depends on the file alone.
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    LogCapture capture;
    auto prefs = OpenPreferenceStore(file);
    // Recovering from an unfinished group is ordinary work for the store and leaves no line in the
    // log.
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(prefs->HasKey("targetRuns"), commitFirst);
    EXPECT_EQ(prefs->HasKey("NoOfChallenges"), commitFirst);
    // The value saved before the fork must survive whichever way the group ended.
    EXPECT_EQ(prefs->GetInt("Tutorial"), 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, SqliteGroupKill, ::testing::Values(false, true),
                         [](const auto& info) {
                             return std::string(info.param ? "AfterCommit" : "BeforeCommit");
                         });

TEST(SqliteGroup, AFailedWriteDropsTheWholeGroupAndSaysSo) {
    testing::TempFolder folder;
    const fs::path file = folder / "progress.db";
    auto prefs = OpenPreferenceStore(file);
    prefs->SetInt("NoOfChallenges", 9);
    prefs->SetString("targetRuns", "AQ==");
    // A folder where the journal would go: the group's first write cannot be made.
    fs::create_directory(file.string() + "-journal");
    {
        LogCapture capture;
        StoreTransaction group(*prefs);
        prefs->SetString("targetRuns", "AQEAAAA=");
        prefs->SetInt("NoOfChallenges", 1);
        // The result of Commit tells the caller that nothing was kept; the setters themselves
        // report failure only through the log.
        EXPECT_FALSE(group.Commit());
        EXPECT_EQ(
            capture.Count("Saved progress could not be written for targetRuns: ", LogLevel::Error),
            1);
        // The second write gets its own line with a different reason, so each lost key is named
        // even though only the first one met the disk error.
        EXPECT_EQ(capture.Count("Saved progress could not be written for NoOfChallenges: an "
                                "earlier write of the same group failed",
                                LogLevel::Error),
                  1);
    }
    fs::remove(file.string() + "-journal");
    // Both keys are back at their values from before the group, including the one whose write was
    // refused because of the other.
    EXPECT_EQ(prefs->GetInt("NoOfChallenges"), 9);
    EXPECT_EQ(prefs->GetString("targetRuns"), "AQ==");
    // Once the disk is back, writes take again.
    prefs->SetInt("NoOfChallenges", 10);
    // Read through a second store on the same file, which shows that the 10 reached the disk and
    // not just the open connection.
    EXPECT_EQ(OpenPreferenceStore(file)->GetInt("NoOfChallenges"), 10);
}

TEST(SqliteCopyAside, CopiesTheStoreBesideItAndNeverReplacesACopy) {
    testing::TempFolder folder;
    const fs::path file = folder / "progress.db";
    auto prefs = OpenPreferenceStore(file);
    prefs->SetInt("NoOfChallenges", 9);
    prefs->SetString("targetRuns", "not an array");

    const AsideCopy first = prefs->CopyAside("damaged");
    prefs->SetString("targetRuns", "AQ==");
    // Asked for right after the first with the same label, possibly within the same second, so the
    // name needs more than the time to stay unique.
    const AsideCopy second = prefs->CopyAside("damaged");
    ASSERT_TRUE(first.ok) << first.reason;
    ASSERT_TRUE(second.ok) << second.reason;
    EXPECT_TRUE(fs::path(first.path).filename().string().starts_with("progress.db.damaged-"))
        << first.path;
    EXPECT_NE(first.path, second.path);

    LogCapture capture;
    // Each copy opens as a store in its own right and shows the moment it was made: the first
    // still has the old text, the second the value written in between.
    EXPECT_EQ(OpenPreferenceStore(first.path)->GetString("targetRuns"), "not an array");
    EXPECT_EQ(OpenPreferenceStore(second.path)->GetString("targetRuns"), "AQ==");
    EXPECT_EQ(OpenPreferenceStore(first.path)->GetInt("NoOfChallenges"), 9);
    EXPECT_TRUE(capture.Lines().empty());
    // The store itself goes on unchanged.
    EXPECT_EQ(prefs->GetString("targetRuns"), "AQ==");
}

TEST(MemoryCopyAside, HasNoFileToCopyAndLetsTheChangeGoAhead) {
    auto prefs = MakeMemoryStore();
    const AsideCopy copy = prefs->CopyAside("damaged");
    // Having nothing to copy counts as success, so a caller that checks ok may go on; the empty
    // path is what tells it that no copy exists.
    EXPECT_TRUE(copy.ok);
    EXPECT_EQ(copy.path, "");
}

}  // namespace
}  // namespace engine
