// The challenge list's keys are written as one group: a write that fails (a full disk, or the
// process killed at that moment) leaves the whole earlier list or none of the new one, never a
// count without its arrays or statuses.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/PlayerPrefsX.h"
#include "tests/game/GameFixture.h"

namespace game::test {
namespace {

const char* const kListKeys[] = {
    "targetRuns",        "targetCategory", "targetRemainingWickets", "targetRemainingOvers",
    "targetCurrentRuns", "NoOfChallenges", "challengesStatus"};

// A store whose disk gives out at one write: that write and every later one fail, as if the
// game had been killed right there. Groups of writes run on the memory store beneath.
class FailingStore final : public engine::PreferenceStore {
  public:
    explicit FailingStore(engine::PreferenceStore& inner, int failingWrite)
        : inner(inner), failingWrite(failingWrite) {}

    bool HasKey(const std::string& key) const override { return inner.HasKey(key); }
    int GetInt(const std::string& key, int defaultValue) const override {
        return inner.GetInt(key, defaultValue);
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return inner.GetString(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override {
        if (Takes()) inner.SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        if (Takes()) inner.SetString(key, value);
    }
    void DeleteKey(const std::string& key) override {
        if (Takes()) inner.DeleteKey(key);
    }
    engine::AsideCopy CopyAside(const std::string& label) override {
        return inner.CopyAside(label);
    }
    void BeginWrites() override {
        if (depth++ == 0) groupFailed = false;
        inner.BeginWrites();
    }
    bool CommitWrites() override {
        --depth;
        if (!groupFailed) return inner.CommitWrites();
        inner.RollbackWrites();
        return false;
    }
    void RollbackWrites() override {
        --depth;
        inner.RollbackWrites();
    }

    int writes = 0;

  private:
    bool Takes() {
        ++writes;
        const bool takes = writes < failingWrite;
        if (!takes && depth > 0) groupFailed = true;
        return takes;
    }

    engine::PreferenceStore& inner;
    int failingWrite;
    int depth = 0;
    bool groupFailed = false;
};

int ListKeysStored(engine::PreferenceStore& prefs) {
    int n = 0;
    for (const char* key : kListKeys) n += prefs.HasKey(key) ? 1 : 0;
    return n;
}

TEST(ChallengeListWrites, AFirstLaunchCutOffAtAnyWriteStoresNoPartOfTheList) {
    for (int failing = 1; failing <= 7; ++failing) {
        SCOPED_TRACE("write " + std::to_string(failing) + " fails");
        auto disk = engine::MakeMemoryStore();
        {
            FailingStore dying(*disk, failing);
            GameFixture first(9, &dying);
            EXPECT_EQ(dying.writes, 7);
        }
        EXPECT_EQ(ListKeysStored(*disk), 0);

        // The next launch finds no list and makes one, whole and in silence.
        engine::LogCapture capture;
        GameFixture next(10, disk.get());
        EXPECT_TRUE(capture.Lines().empty());
        EXPECT_EQ(ListKeysStored(*disk), 7);
        EXPECT_EQ(PlayerPrefsX::GetStringArray(*disk, "challengesStatus").size(), 9u);
    }
}

TEST(ChallengeListWrites, AnAppendCutOffAtAnyWriteKeepsTheListAsItWas) {
    auto disk = engine::MakeMemoryStore();
    { GameFixture first(9, disk.get()); }
    std::vector<std::string> before;
    for (const char* key : kListKeys) before.push_back(disk->GetString(key));
    const int count = disk->GetInt("NoOfChallenges");

    for (int failing = 1; failing <= 7; ++failing) {
        SCOPED_TRACE("write " + std::to_string(failing) + " fails");
        FailingStore dying(*disk, failing);
        GameFixture f(11, &dying);
        f.challengeCreator->AddNewChallenges(3);
        EXPECT_EQ(disk->GetInt("NoOfChallenges"), count);
        std::vector<std::string> after;
        for (const char* key : kListKeys) after.push_back(disk->GetString(key));
        EXPECT_EQ(after, before);
    }
    // With a sound disk the same append lands whole.
    GameFixture f(11, disk.get());
    f.challengeCreator->AddNewChallenges(3);
    EXPECT_EQ(disk->GetInt("NoOfChallenges"), 12);
    EXPECT_EQ(PlayerPrefsX::GetStringArray(*disk, "challengesStatus").size(), 12u);
    EXPECT_EQ(PlayerPrefsX::GetIntArray(*disk, "targetRuns").size(), 12u);
}

TEST(ChallengeListWrites, AnAppendBeyondTheLargestListChangesNothing) {
    auto disk = engine::MakeMemoryStore();
    GameFixture f(9, disk.get());
    const std::string status = disk->GetString("challengesStatus");
    f.challengeCreator->AddNewChallenges(INT_MAX);
    f.challengeCreator->AddNewChallenges(ChallengeCreator::kMaxChallenges);
    EXPECT_EQ(disk->GetInt("NoOfChallenges"), 9);
    EXPECT_EQ(disk->GetString("challengesStatus"), status);
    EXPECT_EQ(f.challengeCreator->totalNoOfChallenges, 9);
}

}  // namespace
}  // namespace game::test
