// A stored challenge list that the game cannot have written is repaired at load: the file is
// copied aside first, whole challenges are kept with their statuses, the rest drawn anew, and
// the repaired list is stored so the next launch finds it whole.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "game/My_Scripts/PlayerPrefsX.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TempFolder.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

// The list as the game holds it, to compare challenge by challenge.
struct List {
    // The six vectors run in parallel: index i in each describes the same challenge. SameRecord
    // indexes them without a bounds check, so their lengths have to be checked first.
    Strings category;
    Ints runs;
    Ints wickets;
    Ints overs;
    Ints board;
    Strings status;

    // Copies the vectors, so the result can still be compared once the fixture that owned the
    // creator is gone. The initialisers follow the field order; four fields share the type Ints,
    // so a swapped pair would compile and compare the wrong figures.
    static List Of(const ChallengeCreator& c) {
        return {c.targetCategory,       c.targetRuns,        c.targetRemainingWickets,
                c.targetRemainingOvers, c.targetCurrentRuns, c.challengesStatus};
    }
    // Reads the arrays back under their keys in the same field order as Of, so a stored list and a
    // loaded one compare with ==. The count under "NoOfChallenges" is not part of a List and needs
    // its own check.
    static List Stored(engine::PreferenceStore& prefs) {
        return {PlayerPrefsX::GetStringArray(prefs, "targetCategory"),
                PlayerPrefsX::GetIntArray(prefs, "targetRuns"),
                PlayerPrefsX::GetIntArray(prefs, "targetRemainingWickets"),
                PlayerPrefsX::GetIntArray(prefs, "targetRemainingOvers"),
                PlayerPrefsX::GetIntArray(prefs, "targetCurrentRuns"),
                PlayerPrefsX::GetStringArray(prefs, "challengesStatus")};
    }
    // Leaves the status out on purpose: a challenge can keep its five figures while its status is
    // reset, as in the CutShortStatusArray case.
    bool SameRecord(const List& o, size_t i) const {
        return category[i] == o.category[i] && runs[i] == o.runs[i] && wickets[i] == o.wickets[i] &&
               overs[i] == o.overs[i] && board[i] == o.board[i];
    }
    // Unlike SameRecord this includes the statuses, and vectors of different lengths compare
    // unequal.
    bool operator==(const List&) const = default;
};

// What a freshly drawn challenge of its difficulty may hold.
bool DrawnAsAtFirstLaunch(const List& l, size_t i) {
    // Maps a difficulty to its allowed targets and its allowed wickets in hand. EASY with 200 runs
    // and 7 wickets passes; EASY with 200 runs and 5 wickets does not.
    static const std::map<std::string, std::pair<std::set<int>, std::set<int>>> ranges{
        {"EASY", {{180, 200, 220}, {7, 8}}},
        {"MEDIUM", {{280, 300}, {5, 6}}},
        {"HARD", {{200, 220, 240, 260}, {4, 5, 6}}},
    };
    // A difficulty word outside the table gives end(), and the && chain below stops there before
    // the iterator is dereferenced.
    const auto it = ranges.find(l.category[i]);
    // MEDIUM, 300 to win, 5 wickets, 12 overs and 120 on the board passes; with 300 on the board
    // it fails, since the score must stay below the target. The status must be empty, so a redrawn
    // challenge cannot inherit the old one's result.
    return it != ranges.end() && it->second.first.count(l.runs[i]) &&
           it->second.second.count(l.wickets[i]) && l.overs[i] >= 11 && l.overs[i] <= 15 &&
           l.board[i] >= 40 && l.board[i] < l.runs[i] && l.status[i].empty();
}

// SQLite can put a "-journal" file beside a database it has open; such a file is skipped so that
// one copy counts once. The order of the result is whatever the directory iterator gives.
std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("progress.db.damaged-") &&
            !entry.path().string().ends_with("-journal"))
            found.push_back(entry.path());
    return found;
}

// Works on its own copy, so the caller's list stays as it was stored. T is deduced from both the
// vector and the value, which is why callers wrap a word in std::string instead of passing a
// literal.
template <class T>
std::vector<T> With(std::vector<T> values, size_t i, T value) {
    // An index past the end throws here instead of writing outside the vector.
    values.at(i) = value;
    return values;
}

struct DamageCase {
    // Becomes part of the generated test's name, so it must be unique in the suite and hold only
    // characters GoogleTest accepts there.
    const char* name;
    // Spoils the stored list, given as it was stored.
    std::function<void(engine::PreferenceStore&, const List&)> damage;
    std::set<size_t> kept;  // challenges that keep their record
    size_t count;           // challenges in the repaired list
    // Statuses the kept challenges keep; a challenge not named here reads "".
    std::map<size_t, std::string> statuses{{0, "Won"}, {4, "Lost"}, {8, "Played"}};
};

// The indices of the nine challenges a first launch makes. A case that expects twelve still lists
// only these as kept, and the three added ones are checked as drawn.
const std::set<size_t> kAll{0, 1, 2, 3, 4, 5, 6, 7, 8};

std::set<size_t> AllBut(std::set<size_t> without) {
    std::set<size_t> kept;
    for (size_t i : kAll)
        if (!without.count(i)) kept.insert(i);
    return kept;
}

class ChallengeListRepair : public ::testing::TestWithParam<DamageCase> {
  protected:
    // Declared before the path, because members are initialised in this order and the path is
    // built from the folder.
    engine::testing::TempFolder folder;
    fs::path file = folder / "progress.db";
};

// Goes through three launches on one file: the first makes the list and has it spoiled, the second
// repairs it, the third must load the repair unchanged. The seeds differ, so a list drawn anew by
// mistake would hardly match the earlier one.
TEST_P(ChallengeListRepair, KeepsWholeChallengesDrawsTheRestAndStoresTheRepair) {
    const DamageCase& c = GetParam();
    List before;
    {
        // Ends with this block, so lines logged while the list is made and spoiled stay apart from
        // those the repair is judged by.
        engine::LogCapture quiet;
        auto prefs = engine::OpenPreferenceStore(file);
        GameFixture first(17, prefs.get());
        // Each status word appears once, at 0, 4 and 8, matching the default statuses in
        // DamageCase.
        first.challengeCreator->challengesStatus = {"Won", "", "", "",      "Lost",
                                                    "",    "", "", "Played"};
        PlayerPrefsX::SetStringArray(*prefs, "challengesStatus",
                                     first.challengeCreator->challengesStatus);
        // Taken before the damage, so it holds the sound list that kept challenges are measured
        // against.
        before = List::Of(*first.challengeCreator);
        c.damage(*prefs, before);
    }
    // Read before the second launch, whose repair may rewrite this key. The same raw text is
    // looked for in the copied file at the end.
    const std::string damagedTarget = engine::OpenPreferenceStore(file)->GetString("targetRuns");

    engine::LogCapture capture;
    auto prefs = engine::OpenPreferenceStore(file);
    List repaired;
    {
        GameFixture second(23, prefs.get());
        repaired = List::Of(*second.challengeCreator);
        EXPECT_EQ(second.challengeCreator->totalNoOfChallenges, static_cast<int>(c.count));
    }
    // ShortWickets keeps five of nine and so expects "kept 5 challenges and drew 4";
    // CountBeyondTheArrays keeps nine of twelve and expects "drew 3".
    const std::string said = "Saved challenge list was damaged: kept " +
                             std::to_string(c.kept.size()) +
                             (c.kept.size() == 1 ? " challenge" : " challenges") + " and drew " +
                             std::to_string(c.count - c.kept.size());
    EXPECT_EQ(capture.Count(said, engine::LogLevel::Error), 1) << said;
    // The shorter text would also count a second report with other figures, so exactly one report
    // may be logged.
    EXPECT_EQ(capture.Count("Saved challenge list was damaged", engine::LogLevel::Error), 1);

    // These size checks are assertions that end the test, because the loop below indexes every
    // vector up to the count.
    ASSERT_EQ(repaired.category.size(), c.count);
    for (const auto* ints : {&repaired.runs, &repaired.wickets, &repaired.overs, &repaired.board})
        ASSERT_EQ(ints->size(), c.count);
    ASSERT_EQ(repaired.status.size(), c.count);
    for (size_t i = 0; i < c.count; ++i) {
        SCOPED_TRACE("challenge index " + std::to_string(i));
        // Only kept indices are looked up in the earlier list, which has nine entries; indices 9
        // to 11 of a longer list take the other branch.
        if (c.kept.count(i)) {
            EXPECT_TRUE(repaired.SameRecord(before, i));
            const auto status = c.statuses.find(i);
            EXPECT_EQ(repaired.status[i], status == c.statuses.end() ? "" : status->second);
        } else {
            EXPECT_TRUE(DrawnAsAtFirstLaunch(repaired, i))
                << repaired.category[i] << " " << repaired.runs[i] << " " << repaired.wickets[i]
                << " " << repaired.overs[i] << " " << repaired.board[i];
        }
    }

    // Stored whole, so the next launch loads it as it is and says nothing.
    EXPECT_EQ(prefs->GetInt("NoOfChallenges"), static_cast<int>(c.count));
    EXPECT_EQ(List::Stored(*prefs), repaired);
    // Drops the repair's own report, so whatever is captured afterwards comes from the third
    // launch.
    capture.Clear();
    {
        GameFixture third(31, prefs.get());
        EXPECT_EQ(List::Of(*third.challengeCreator), repaired);
    }
    EXPECT_TRUE(capture.Lines().empty());

    // The damaged file was copied aside first, and the copy holds it as it was.
    const auto copies = DamagedCopies(folder.Path());
    // Exactly one copy also shows that the third launch did not set aside another.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(engine::OpenPreferenceStore(copies[0])->GetString("targetRuns"), damagedTarget);
}

// Stores a well-formed array, so these cases test wrong contents or lengths rather than text that
// cannot be read.
void SetInts(engine::PreferenceStore& p, const char* key, const Ints& values) {
    PlayerPrefsX::SetIntArray(p, key, values);
}
void SetStrings(engine::PreferenceStore& p, const char* key, const Strings& values) {
    PlayerPrefsX::SetStringArray(p, key, values);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, ChallengeListRepair,
    ::testing::Values(
        DamageCase{"UnreadableTargets",
                   [](auto& p, const List&) { p.SetString("targetRuns", "%%% not Base64 %%%"); },
                   {},
                   9},
        DamageCase{"TargetsOfAnotherType",
                   [](auto& p, const List& l) { SetStrings(p, "targetRuns", l.category); },
                   {},
                   9},
        DamageCase{"MissingDifficulties",
                   [](auto& p, const List&) { p.DeleteKey("targetCategory"); },
                   {},
                   9},
        DamageCase{"ShortWickets",
                   [](auto& p, const List& l) {
                       // Challenges 5 to 8 have no wickets entry left and are drawn anew. The
                       // default statuses still name 8, but they are consulted only for kept
                       // indices.
                       SetInts(p, "targetRemainingWickets",
                               Ints(l.wickets.begin(), l.wickets.begin() + 5));
                   },
                   {0, 1, 2, 3, 4},
                   9},
        DamageCase{"CutShortStatusArray",
                   [](auto& p, const List&) {
                       // The figures are untouched, so all nine records stay. The empty map at the
                       // end of the case overrides the default and expects every status to read
                       // "".
                       const std::string text = p.GetString("challengesStatus");
                       p.SetString("challengesStatus", text.substr(0, text.size() - 3));
                   },
                   kAll,
                   9,
                   {}},
        // A first start killed between the count and the statuses, before writes were grouped.
        DamageCase{"MissingStatuses",
                   [](auto& p, const List&) { p.DeleteKey("challengesStatus"); },
                   kAll,
                   9,
                   {}},
        DamageCase{"UnknownStatusWord",
                   [](auto& p, const List& l) {
                       // Only the status at 4 is reset; its record stays, and so do "Won" and
                       // "Played" on the others.
                       SetStrings(p, "challengesStatus", With(l.status, 4, std::string("Lose")));
                   },
                   kAll,
                   9,
                   {{0, "Won"}, {8, "Played"}}},
        DamageCase{"UnknownDifficultyWord",
                   [](auto& p, const List& l) {
                       // Differs from "EASY" in letter case alone, and still the whole challenge
                       // is expected to be replaced.
                       SetStrings(p, "targetCategory", With(l.category, 2, std::string("Easy")));
                   },
                   AllBut({2}), 9},
        DamageCase{"LargestOver",
                   [](auto& p, const List& l) {
                       // INT_MAX overs at six balls each does not fit an int, so this figure must
                       // be replaced before play counts balls with it.
                       SetInts(p, "targetRemainingOvers", With(l.overs, 3, INT_MAX));
                   },
                   AllBut({3}), 9},
        DamageCase{"OverPastTheInnings",
                   [](auto& p, const List& l) {
                       SetInts(p, "targetRemainingOvers", With(l.overs, 5, 21));
                   },
                   AllBut({5}), 9},
        DamageCase{"NoWicketInHand",
                   [](auto& p, const List& l) {
                       SetInts(p, "targetRemainingWickets", With(l.wickets, 1, 0));
                   },
                   AllBut({1}), 9},
        DamageCase{"ElevenWicketsInHand",
                   [](auto& p, const List& l) {
                       SetInts(p, "targetRemainingWickets", With(l.wickets, 6, 11));
                   },
                   AllBut({6}), 9},
        DamageCase{"TargetOfAThousand",
                   [](auto& p, const List& l) { SetInts(p, "targetRuns", With(l.runs, 7, 1000)); },
                   AllBut({7}), 9},
        DamageCase{"SmallestRunsOnTheBoard",
                   [](auto& p, const List& l) {
                       // Challenge 0 is redrawn and loses its "Won", which is why the map names
                       // only 4 and 8.
                       SetInts(p, "targetCurrentRuns", With(l.board, 0, INT_MIN));
                   },
                   AllBut({0}),
                   9,
                   {{4, "Lost"}, {8, "Played"}}},
        DamageCase{"ArraysLongerThanTheCount",
                   [](auto& p, const List& l) {
                       Ints runs = l.runs;
                       // Gives ten targets against a count of nine. The extra entry is dropped and
                       // nothing is drawn, yet the mismatch is still reported as damage.
                       runs.push_back(200);
                       SetInts(p, "targetRuns", runs);
                   },
                   kAll, 9},
        DamageCase{"CountBeyondTheArrays",
                   [](auto& p, const List&) { p.SetInt("NoOfChallenges", 12); }, kAll, 12},
        DamageCase{"LargestCount",
                   [](auto& p, const List&) { p.SetInt("NoOfChallenges", INT_MAX); }, kAll, 9},
        DamageCase{"NegativeCount", [](auto& p, const List&) { p.SetInt("NoOfChallenges", -3); },
                   kAll, 9},
        DamageCase{"CountThatIsText",
                   [](auto& p, const List&) { p.SetString("NoOfChallenges", "9"); }, kAll, 9}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses a file rather than the memory store so that a copy set aside would show up in the folder.
TEST(ChallengeListRepairMoment, AWholeListIsNeitherCopiedNorRewritten) {
    engine::testing::TempFolder folder;
    auto prefs = engine::OpenPreferenceStore(folder / "progress.db");
    { GameFixture first(5, prefs.get()); }
    const List stored = List::Stored(*prefs);
    engine::LogCapture capture;
    GameFixture second(6, prefs.get());
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(List::Stored(*prefs), stored);
    EXPECT_TRUE(DamagedCopies(folder.Path()).empty());
}

// Accepting a challenge must write into a status list of full length again, so "Played" lands at
// index 2 of nine entries after the whole array was deleted.
TEST(ChallengeListRepairMoment, ARepairedListRecordsTheNextStart) {
    auto prefs = engine::MakeMemoryStore();
    { GameFixture first(5, prefs.get()); }
    prefs->DeleteKey("challengesStatus");
    engine::LogCapture quiet;
    GameFixture f(6, prefs.get());
    f.uiManager->currentChallengeIndex = 2;
    f.uiManager->AcceptThisChallenge();
    EXPECT_EQ(PlayerPrefsX::GetStringArray(*prefs, "challengesStatus"),
              (Strings{"", "", "Played", "", "", "", "", "", ""}));
}

TEST(ChallengeListRepairMoment, AChallengeRepairedFromExtremeValuesPlaysOnItsOwnFigures) {
    auto prefs = engine::MakeMemoryStore();
    { GameFixture first(5, prefs.get()); }
    // With four figures of every challenge at INT_MAX no record can be kept, so whichever index is
    // played next has been redrawn.
    for (const char* key :
         {"targetRuns", "targetRemainingWickets", "targetRemainingOvers", "targetCurrentRuns"})
        PlayerPrefsX::SetIntArray(*prefs, key, Ints(9, INT_MAX));
    engine::LogCapture quiet;
    GameFixture f(6, prefs.get());
    f.uiManager->currentChallengeIndex = 3;
    f.uiManager->AcceptThisChallenge();
    EXPECT_GE(f.overManager->currentOver, 11);
    EXPECT_LE(f.overManager->currentOver, 15);
    // These are wickets already lost: a drawn challenge has 4 to 8 in hand, and ten less 8 gives 2
    // while ten less 4 gives 6.
    EXPECT_GE(f.overManager->currentWickets, 2);
    EXPECT_LE(f.overManager->currentWickets, 6);
    // The first deliveries count and score on these figures (under the sanitizers, without
    // an overflow anywhere).
    f.Seconds(40);
    // Eleven overs are 66 balls, the earliest start a drawn challenge allows, so the count may not
    // have fallen below that after play.
    EXPECT_GE(f.overManager->currentOver * 6 + f.overManager->currentOverBallCount, 66);
}

}  // namespace
}  // namespace game::test
