/*
 * Checks the challenge list from its first random generation through storing, reloading, appending
 * and repair, then the figures drawn for earlier batsmen, full-match targets and over containment.
 * Random results are tested by repeating over seeds or draws and comparing with ranges or sets of
 * permitted values. Tests of persistence pass one memory store to successive fixtures, where a
 * second fixture stands for a later launch.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/My_Scripts/PlayerPrefsX.h"
#include "tests/game/GameFixture.h"

namespace game::test {
namespace {

using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

// The last key and "targetCategory" hold string arrays, the other four int arrays; readers that
// decode them must pick the matching PlayerPrefsX call.
const char* const kArrayKeys[] = {
    "targetRuns",           "targetCategory",    "targetRemainingWickets",
    "targetRemainingOvers", "targetCurrentRuns", "challengesStatus"};

// Every stored value the challenge list lives in, to compare launches byte for byte.
std::map<std::string, std::string> StoredList(engine::PreferenceStore& prefs) {
    // Takes the raw text without decoding, so int and string arrays compare alike and even a
    // rewrite in a different encoding shows up as a change.
    std::map<std::string, std::string> values;
    for (const char* key : kArrayKeys) values[key] = prefs.GetString(key);
    values["NoOfChallenges"] = std::to_string(prefs.GetInt("NoOfChallenges", -1));
    return values;
}

// The -1 default makes a missing count fail for every length, zero included. The count and the six
// arrays are checked together because an index is one challenge across all of them.
void ExpectStoredArraysOfLength(engine::PreferenceStore& prefs, size_t length) {
    EXPECT_EQ(prefs.GetInt("NoOfChallenges", -1), static_cast<int>(length));
    for (const char* key :
         {"targetRuns", "targetRemainingWickets", "targetRemainingOvers", "targetCurrentRuns"})
        EXPECT_EQ(PlayerPrefsX::GetIntArray(prefs, key).size(), length) << key;
    for (const char* key : {"targetCategory", "challengesStatus"})
        EXPECT_EQ(PlayerPrefsX::GetStringArray(prefs, key).size(), length) << key;
}

// What one difficulty may produce.
struct Ranges {
    // The sets list exact permitted values, while floorMin to floorMax is an inclusive band for
    // the runs on the board when the computed score would be too low.
    std::set<int> targets;
    std::set<int> wickets;
    std::set<int> overs;
    int floorMin;
    int floorMax;
};

const std::map<std::string, Ranges>& DifficultyRanges() {
    // Built once on the first call and handed out by reference, so references to a row stay valid
    // for the whole run.
    static const std::map<std::string, Ranges> ranges{
        {"EASY", {{180, 200, 220}, {7, 8}, {12, 13, 14}, 40, 79}},
        {"MEDIUM", {{280, 300}, {5, 6}, {11, 12, 13, 14, 15}, 55, 74}},
        {"HARD", {{200, 220, 240, 260}, {4, 5, 6}, {12, 13}, 45, 59}},
    };
    return ranges;
}

// ---------------------------------------------------------------------------------------------
// Generation on the first launch.

TEST(ChallengeGeneration, EveryChallengeKeepsToTheRangesOfItsDifficulty) {
    std::map<std::string, std::set<int>> seenTargets;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        // No store is passed, so each seed generates its own list instead of loading the one
        // before.
        GameFixture f(seed);
        const ChallengeCreator& c = *f.challengeCreator;
        ASSERT_EQ(c.totalNoOfChallenges, 9);
        ASSERT_EQ(c.targetRuns.size(), 9u);
        for (size_t i = 0; i < 9; ++i) {
            const std::string& word = c.targetCategory[i];
            // Stops the test on an unknown word, because at() on the next line would throw.
            ASSERT_TRUE(DifficultyRanges().count(word)) << word;
            const Ranges& r = DifficultyRanges().at(word);
            const int target = c.targetRuns[i];
            const int wickets = c.targetRemainingWickets[i];
            EXPECT_TRUE(r.targets.count(target)) << word << " target " << target;
            EXPECT_TRUE(r.wickets.count(wickets)) << word << " wickets " << wickets;
            EXPECT_TRUE(r.overs.count(c.targetRemainingOvers[i]))
                << word << " over " << c.targetRemainingOvers[i];
            // Runs on the board: the target less 5 to 8 runs for each of the 20 - wickets,
            // but never below the floor of the difficulty.
            const int runs = c.targetCurrentRuns[i];
            // Example: EASY, target 200, 7 wickets left means 13 out, so runs lie between 200 -
            // 104 = 96 and 200 - 65 = 135.
            EXPECT_GE(runs, r.floorMin) << word;
            EXPECT_LE(runs, std::max(target - 5 * (20 - wickets), r.floorMax)) << word;
            // The lower bound holds only when the floor cannot have stepped in. With EASY, target
            // 180 and 7 wickets it is 180 - 104 = 76, not above 79, so the score may come from the
            // 40 to 79 band and just floorMin applies.
            if (target - 8 * (20 - wickets) > r.floorMax) {
                EXPECT_GE(runs, target - 8 * (20 - wickets)) << word;
            }
            EXPECT_EQ(c.challengesStatus[i], "");
            // Gathered over 300 seeds of nine challenges and compared as whole sets below, so a
            // permitted target that never comes up fails as well as a foreign one.
            seenTargets[word].insert(target);
        }
    }
    // Over many launches every difficulty and every target it allows comes up.
    for (const auto& [word, ranges] : DifficultyRanges())
        EXPECT_EQ(seenTargets[word], ranges.targets);
}

TEST(ChallengeGeneration, StoresSixArraysOfOneLengthAndTheCount) {
    GameFixture f(7);
    ExpectStoredArraysOfLength(f.scene.prefs(), 9);
    const ChallengeCreator& c = *f.challengeCreator;
    EXPECT_EQ(PlayerPrefsX::GetIntArray(f.scene.prefs(), "targetRuns"), c.targetRuns);
    EXPECT_EQ(PlayerPrefsX::GetStringArray(f.scene.prefs(), "targetCategory"), c.targetCategory);
    EXPECT_EQ(PlayerPrefsX::GetIntArray(f.scene.prefs(), "targetCurrentRuns"), c.targetCurrentRuns);
    // Compares the stored text literally, so a change of storage format fails here even when
    // reader and writer still agree with each other.
    EXPECT_EQ(f.scene.prefs().GetString("challengesStatus"), "AwAAAAAAAAAAAA==|");
    EXPECT_EQ(c.currentChallengeIndex, 1);
}

TEST(ChallengeGeneration, ASecondLaunchShowsTheSameListAndRewritesNothing) {
    auto store = engine::MakeMemoryStore();
    Ints runs;
    Strings words;
    {
        // The inner scope ends the first launch before the second begins; the store is owned
        // outside and outlives both. Runs and words are copied out because the creator goes away
        // with its fixture.
        GameFixture first(11, store.get());
        runs = first.challengeCreator->targetRuns;
        words = first.challengeCreator->targetCategory;
    }
    const auto before = StoredList(*store);
    // The seed differs from the first launch, so a list drawn again would hardly match; equality
    // points to loading.
    GameFixture second(99, store.get());
    EXPECT_EQ(second.challengeCreator->targetRuns, runs);
    EXPECT_EQ(second.challengeCreator->targetCategory, words);
    EXPECT_EQ(second.challengeCreator->totalNoOfChallenges, 9);
    EXPECT_EQ(StoredList(*store), before);
}

TEST(ChallengeGeneration, WithoutTheCountAFreshListReplacesStaleArrays) {
    auto store = engine::MakeMemoryStore();
    // Arrays of three are stored but "NoOfChallenges" is not. The missing count alone marks the
    // launch as a first one, so the old arrays and their "Won" entries must give way to nine new
    // challenges.
    PlayerPrefsX::SetIntArray(*store, "targetRuns", {1, 2, 3});
    PlayerPrefsX::SetStringArray(*store, "challengesStatus", Strings{"Won", "Won", "Won"});
    GameFixture f(3, store.get());
    ExpectStoredArraysOfLength(*store, 9);
    EXPECT_EQ(PlayerPrefsX::GetStringArray(*store, "challengesStatus"), Strings(9, ""));
}

TEST(ChallengeGeneration, AStoredCountDecidesTheLengthOfTheListLoaded) {
    auto store = engine::MakeMemoryStore();
    { GameFixture first(5, store.get()); }
    store->SetInt("NoOfChallenges", 9);
    // Shortens one array to two entries while the count and the other five still say nine, which
    // leaves indexes 2 to 8 without a target.
    PlayerPrefsX::SetIntArray(*store, "targetRuns", {200, 300});
    engine::LogCapture quiet;
    GameFixture second(5, store.get());
    // Nothing regenerates the list: the two targets stay, and the challenges the short array
    // lacks are completed to the stored count.
    ASSERT_EQ(second.challengeCreator->targetRuns.size(), 9u);
    EXPECT_EQ(second.challengeCreator->targetRuns[0], 200);
    EXPECT_EQ(second.challengeCreator->targetRuns[1], 300);
    EXPECT_EQ(second.challengeCreator->totalNoOfChallenges, 9);
}

// ---------------------------------------------------------------------------------------------
// Appending.

TEST(AddNewChallenges, KeepsTheStoredOnesAndAppendsFreshOnes) {
    auto store = engine::MakeMemoryStore();
    GameFixture f(21, store.get());
    ChallengeCreator& c = *f.challengeCreator;
    c.challengesStatus[0] = "Won";
    c.challengesStatus[4] = "Lost";
    c.challengesStatus[8] = "Played";
    // Writes the edited statuses to the store as well, so memory and store agree before the call
    // and the result does not depend on which of them is extended.
    PlayerPrefsX::SetStringArray(*store, "challengesStatus", c.challengesStatus);
    // These are copies, not references, since the call below changes the creator's own vectors.
    const Ints runs = c.targetRuns;
    const Strings words = c.targetCategory;
    const Ints wickets = c.targetRemainingWickets;
    const Ints overs = c.targetRemainingOvers;
    const Ints board = c.targetCurrentRuns;
    const Strings statuses = c.challengesStatus;

    c.AddNewChallenges(3);

    EXPECT_EQ(c.totalNoOfChallenges, 12);
    ExpectStoredArraysOfLength(*store, 12);
    ASSERT_EQ(c.targetRuns.size(), 12u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(c.targetRuns[i], runs[i]);
        EXPECT_EQ(c.targetCategory[i], words[i]);
        EXPECT_EQ(c.targetRemainingWickets[i], wickets[i]);
        EXPECT_EQ(c.targetRemainingOvers[i], overs[i]);
        EXPECT_EQ(c.targetCurrentRuns[i], board[i]);
        EXPECT_EQ(c.challengesStatus[i], statuses[i]);
    }
    // New challenges sit after the old ones at indexes 9 to 11, with a target that fits their own
    // category and a blank status.
    for (size_t i = 9; i < 12; ++i) {
        ASSERT_TRUE(DifficultyRanges().count(c.targetCategory[i]));
        EXPECT_TRUE(DifficultyRanges().at(c.targetCategory[i]).targets.count(c.targetRuns[i]));
        EXPECT_EQ(c.challengesStatus[i], "");
    }
    // What is in memory is what a later launch loads.
    GameFixture later(1, store.get());
    EXPECT_EQ(later.challengeCreator->targetRuns, c.targetRuns);
    EXPECT_EQ(later.challengeCreator->challengesStatus, c.challengesStatus);
}

TEST(AddNewChallenges, ACountOfZeroOrLessChangesNothing) {
    auto store = engine::MakeMemoryStore();
    GameFixture f(4, store.get());
    // Snapshot of the raw store, so even a rewrite that alters the encoding, the count or one
    // entry is noticed.
    const auto before = StoredList(*store);
    f.challengeCreator->AddNewChallenges(0);
    f.challengeCreator->AddNewChallenges(-3);
    EXPECT_EQ(StoredList(*store), before);
    EXPECT_EQ(f.challengeCreator->totalNoOfChallenges, 9);
}

TEST(AddNewChallenges, AnEntryMissingFromADamagedStoreIsDrawnAnewSoTheArraysStayOneLength) {
    auto store = engine::MakeMemoryStore();
    GameFixture f(8, store.get());
    // Damages the store alone; the creator's vectors in memory are still intact at this point.
    store->SetString("targetRemainingOvers", "not an array");
    f.challengeCreator->AddNewChallenges(1);
    ExpectStoredArraysOfLength(*store, 10);
    for (int over : PlayerPrefsX::GetIntArray(*store, "targetRemainingOvers")) {
        // 11 to 15 spans the overs of all three difficulties, so the check holds whatever category
        // an entry has.
        EXPECT_GE(over, 11);
        EXPECT_LE(over, 15);
    }
}

TEST(AddNewChallenges, ADamagedArrayKeepsTheChallengesItStillHoldsWhole) {
    auto store = engine::MakeMemoryStore();
    GameFixture f(8, store.get());
    ChallengeCreator& c = *f.challengeCreator;
    const Ints runs = c.targetRuns;
    const Strings words = c.targetCategory;
    const Ints overs = c.targetRemainingOvers;
    // Keeps the first five overs only. Challenges 0 to 4 still have all six parts, 5 to 8 lack
    // one, and 9 will be the appended one.
    PlayerPrefsX::SetIntArray(*store, "targetRemainingOvers",
                              Ints(overs.begin(), overs.begin() + 5));

    c.AddNewChallenges(1);

    ExpectStoredArraysOfLength(*store, 10);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(c.targetRuns[i], runs[i]) << "challenge index " << i;
        EXPECT_EQ(c.targetCategory[i], words[i]) << "challenge index " << i;
        EXPECT_EQ(c.targetRemainingOvers[i], overs[i]) << "challenge index " << i;
    }
    // The old values are not demanded here, just that target and overs suit the category at the
    // same index, so a repaired challenge must not mix difficulties.
    for (size_t i = 5; i < 10; ++i) {
        ASSERT_TRUE(DifficultyRanges().count(c.targetCategory[i]));
        const Ranges& r = DifficultyRanges().at(c.targetCategory[i]);
        EXPECT_TRUE(r.targets.count(c.targetRuns[i])) << "challenge index " << i;
        EXPECT_TRUE(r.overs.count(c.targetRemainingOvers[i])) << "challenge index " << i;
    }
}

// ---------------------------------------------------------------------------------------------
// The batsmen already out.

TEST(PrevPlayersRuns, FourOutAtOverTwelveShareExactlyTheRunsAndBalls) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        GameFixture f(seed);
        ChallengeCreator& c = *f.challengeCreator;
        // Twelve overs are 72 balls, which the four batsmen out must share exactly, as they must
        // the 150 runs.
        f.overManager->currentOver = 12;
        f.overManager->currentRuns = 150;
        f.overManager->currentWickets = 4;
        // Figures left over from an earlier innings must not leak in.
        c.individualPlayerRuns.assign(GameFixture::kPositions, 9);
        c.individualPlayerBallsPlayed.assign(GameFixture::kPositions, 9);

        c.GetPrevPlayersRuns(150, 4);

        const auto& runs = c.individualPlayerRuns;
        const auto& balls = c.individualPlayerBallsPlayed;
        EXPECT_EQ(std::accumulate(runs.begin(), runs.begin() + 4, 0), 150) << "seed " << seed;
        EXPECT_EQ(std::accumulate(balls.begin(), balls.begin() + 4, 0), 72) << "seed " << seed;
        for (size_t p = 0; p < 4; ++p) {
            EXPECT_GE(runs[p], 0);
            // Boundaries are part of a batsman's runs: two sixes and three fours need at least 24.
            EXPECT_LE(6 * c.individualPlayerNoOfSix[p] + 4 * c.individualPlayerNoOfFour[p],
                      runs[p]);
        }
        // The first three face 18 balls less 5 to plus 4 each.
        for (size_t p = 0; p < 3; ++p) {
            // 72 balls over four men is 18 each, hence 13 to 22. The fourth takes what is left,
            // from 72 - 66 = 6 to 72 - 39 = 33, so he is bound by the total above and not by this
            // range.
            EXPECT_GE(balls[p], 13);
            EXPECT_LE(balls[p], 22);
        }
        // Positions from 4 on must be reset from the leftover 9 to zero, since the whole score is
        // credited to those already out.
        for (size_t p = 4; p < GameFixture::kPositions; ++p) {
            EXPECT_EQ(runs[p], 0) << "position " << p;
            EXPECT_EQ(balls[p], 0) << "position " << p;
            EXPECT_EQ(c.individualPlayerNoOfSix[p], 0);
            EXPECT_EQ(c.individualPlayerNoOfFour[p], 0);
        }
    }
}

TEST(PrevPlayersRuns, NoWicketDownLeavesEveryoneAtZero) {
    GameFixture f;
    f.overManager->currentOver = 12;
    f.overManager->currentWickets = 0;
    // A leftover figure, so the test also shows that the lists are cleared when no wicket has
    // fallen. The 60 runs are then credited to nobody.
    f.challengeCreator->individualPlayerRuns[0] = 5;
    f.challengeCreator->GetPrevPlayersRuns(60, 0);
    EXPECT_EQ(f.challengeCreator->individualPlayerRuns, Ints(GameFixture::kPositions, 0));
    EXPECT_EQ(f.challengeCreator->individualPlayerBallsPlayed, Ints(GameFixture::kPositions, 0));
}

TEST(PrevPlayersRuns, EmptyListsStayEmpty) {
    GameFixture f;
    ChallengeCreator& c = *f.challengeCreator;
    // With four wickets down the call has four positions to fill but lists of length zero, so it
    // must neither index into them nor make them grow.
    c.individualPlayerRuns.clear();
    c.individualPlayerBallsPlayed.clear();
    c.individualPlayerNoOfSix.clear();
    c.individualPlayerNoOfFour.clear();
    f.overManager->currentOver = 12;
    f.overManager->currentWickets = 4;
    c.GetPrevPlayersRuns(150, 4);
    EXPECT_TRUE(c.individualPlayerRuns.empty());
    EXPECT_TRUE(c.individualPlayerBallsPlayed.empty());
}

// The flag picks GetRandomSixes (true) or GetRandomFours (false); allowed is the exact set of
// results expected, not merely an upper limit.
struct BoundaryCase {
    bool sixes;
    int runs;
    std::set<int> allowed;
};

class RandomBoundaries : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(RandomBoundaries, NeverAddUpToMoreThanTheRuns) {
    const BoundaryCase& c = GetParam();
    std::set<int> seen;
    GameFixture f;
    // One fixture serves all 500 draws, which gives each permitted count ample chance to appear;
    // the set comparison fails on a missing value as well as on an extra one.
    for (int draw = 0; draw < 500; ++draw) {
        const int k = c.sixes ? f.challengeCreator->GetRandomSixes(c.runs)
                              : f.challengeCreator->GetRandomFours(c.runs);
        seen.insert(k);
    }
    EXPECT_EQ(seen, c.allowed);
}

// The limit is runs divided by 6 or 4, rounded down, and at most 8: 13 runs allow two sixes, while
// 100 would hold 16 but stop at 8. Sixes may be 0, yet fours start at 1 once a four fits, so 4
// runs always give exactly one. Zero and negative runs give 0.
INSTANTIATE_TEST_SUITE_P(Cases, RandomBoundaries,
                         ::testing::Values(BoundaryCase{true, 5, {0}}, BoundaryCase{true, 0, {0}},
                                           BoundaryCase{true, -4, {0}},
                                           BoundaryCase{true, 13, {0, 1, 2}},
                                           BoundaryCase{true, 100, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                                           BoundaryCase{false, 3, {0}}, BoundaryCase{false, 4, {1}},
                                           BoundaryCase{false, 11, {1, 2}},
                                           BoundaryCase{false, 40, {1, 2, 3, 4, 5, 6, 7, 8}}));

// ---------------------------------------------------------------------------------------------
// Full-match figures drawn at start.

TEST(FullMatchTarget, IsReadyAtStartAndARerollNeverRepeatsIt) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        GameFixture f(seed);
        ChallengeCreator& c = *f.challengeCreator;
        EXPECT_GE(c.fullMatchTargetRun, 60);
        EXPECT_LE(c.fullMatchTargetRun, 95);
        EXPECT_EQ(c.fullMatchTargetRun % 5, 0);
        // The previous target already equals the current one after start, so the first reroll has
        // a value to avoid.
        EXPECT_EQ(c.prevFullMatchTargetRun, c.fullMatchTargetRun);
        for (int roll = 0; roll < 20; ++roll) {
            // Saved before the call because the reroll overwrites the field.
            const int shown = c.fullMatchTargetRun;
            c.GetRandomTargetRunsForFullMatch();
            EXPECT_NE(c.fullMatchTargetRun, shown);
            EXPECT_GE(c.fullMatchTargetRun, 60);
            EXPECT_LE(c.fullMatchTargetRun, 95);
        }
    }
}

TEST(FullMatchTarget, ARerollWithNoOversEndsAtZero) {
    GameFixture f;
    f.challengeCreator->fullMatchTotalOvers = 0;
    f.challengeCreator->GetRandomTargetRunsForFullMatch();
    EXPECT_EQ(f.challengeCreator->fullMatchTargetRun, 0);
    // The second call starts with 0 already shown. No overs leave 0 as the sole result, so the
    // rule against repeats has to yield here; redrawing until the value changed would never end.
    f.challengeCreator->GetRandomTargetRunsForFullMatch();
    EXPECT_EQ(f.challengeCreator->fullMatchTargetRun, 0);
}

TEST(FullMatchTarget, OpposingKitsAreTenDrawsAmongTheTeams) {
    GameFixture f;
    const auto& kits = f.challengeCreator->opposUniformsTexsIndexes;
    // Ten draws from indexes 0 to 7 must contain a repeat, so duplicates are legitimate and only
    // the range is checked.
    ASSERT_EQ(kits.size(), 10u);
    for (int k : kits) {
        EXPECT_GE(k, 0);
        EXPECT_LT(k, 8);
    }
    for (int i = 0; i < 100; ++i) {
        // This method returns its draw, between 180 and 249, unlike
        // GetRandomTargetRunsForFullMatch(), whose 60 to 95 is read from the field
        // fullMatchTargetRun.
        const int target = f.challengeCreator->GetRandomFullMatchTargetRun();
        EXPECT_GE(target, 180);
        EXPECT_LE(target, 249);
    }
}

// ---------------------------------------------------------------------------------------------
// Over containment by difficulty.

TEST(OverStrategy, EachDifficultyHasItsOwnOdds) {
    GameFixture f;
    BallCollision& ball = *f.ball;
    for (const char* word : {"EASY", "MEDIUM", "HARD", "PRACTICE"}) {
        f.bowlingManager->currentTargetCategory = word;
        std::map<float, int> picks;  // keyed by overContainMin
        for (int over = 0; over < 900; ++over) {
            // Restores the starting pair before each choice, so 1.0 and 1.25 afterwards mean that
            // the call left them as they were, and no pick carries over from the previous over.
            ball.overContainMin = 1.0f;
            ball.overContainMax = 1.25f;
            ball.ChooseRandomOverStatergy();
            picks[ball.overContainMin] += 1;
            const float max = ball.overContainMax;
            // Minimum and maximum must change as a pair. Exact float comparison works as long as
            // the values are assigned from the same literals and not computed.
            EXPECT_TRUE((ball.overContainMin == 1.16f && max == 1.35f) ||
                        (ball.overContainMin == 0.6f && max == 1.0f) ||
                        (ball.overContainMin == 0.3f && max == 0.8f) ||
                        (ball.overContainMin == 1.0f && max == 1.25f));
        }
        const std::string w = word;
        if (w == "EASY") {
            // Uses count() because picks[0.3f] would insert the key it is looking for.
            EXPECT_EQ(picks.count(0.3f), 0u);
            // The expected 700 of 900 is a chance of 7 in 9. The standard deviation is about 12.5,
            // so a tolerance of 60 leaves nearly five of them.
            EXPECT_NEAR(picks[1.16f], 700, 60);
        } else if (w == "MEDIUM") {
            // Both pairs are expected at 2 in 9; the remaining 500 or so picks fall to the other
            // two pairs and are not counted separately.
            EXPECT_NEAR(picks[1.16f], 200, 50);
            EXPECT_NEAR(picks[0.3f], 200, 50);
        } else if (w == "HARD") {
            // Here 4 in 9 and 2 in 9, which leaves about 300 picks for the other two pairs.
            EXPECT_NEAR(picks[1.16f], 400, 60);
            EXPECT_NEAR(picks[0.3f], 200, 50);
        } else {
            // "PRACTICE" has no odds of its own, so the starting pair must survive all 900 calls.
            EXPECT_EQ(picks[1.0f], 900);
        }
    }
}

}  // namespace
}  // namespace game::test
