/*
 * These tests drive the over-by-over match logic through a GameFixture: they start an innings, set
 * counters directly or call OverWatcher and CheckForLoseOrWin, then read labels, panels, sequences
 * and stored challenge results. OverWatcher counts a ball, closes the over on the sixth and can
 * also decide the match. A decided match waits two seconds of game time before its screen appears,
 * so tests that look at screens or stored results advance the clock first. Tables of cases feed
 * the parameterised tests, and each test builds its own fixture, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/My_Scripts/PlayerPrefsX.h"
#include "tests/game/GameFixture.h"

namespace game::test {
namespace {

using engine::Key;
using engine::LogCapture;

// A stand-in for a running delivery cycle: a sequence on BowlingManager that never ends by
// itself, so a test can see whether the result stopped the cycle.
Sequence Forever() {
    for (;;) co_await Wait(1000);
}

// ---------------------------------------------------------------------------------------------
// Counting balls and closing the over.

TEST(OverWatcher, CountsEachBallAndClosesTheOverAfterTheSixth) {
    GameFixture f;
    // Overs 12 to 20 are nine overs, so the innings starts with 9 x 6 = 54 balls left, the figure
    // the last checks count down from.
    f.AcceptChallenge({.over = 12, .runs = 60, .wicketsInHand = 7, .target = 200});
    f.HoldDeliveries();
    f.bowlingManager->currentTargetCategory = "EASY";
    f.Seconds(1);  // the start's run-rate slide-out plays out
    // The label is written before the ball is counted, because UpdateRunText writes at the current
    // count and OverWatcher then raises it. After ball 1 the count is 1, label 0 holds "1" and the
    // counter reads "12.2", the ball now due.
    for (int ball = 1; ball <= 5; ++ball) {
        f.overManager->UpdateRunText("1");
        f.overManager->OverWatcher();
        EXPECT_EQ(f.overManager->currentOverBallCount, ball);
        EXPECT_EQ(f.overManager->currentOver, 12);
        EXPECT_EQ(f.overCounter->text, "12." + std::to_string(ball + 1));
        EXPECT_EQ(f.RunText(ball - 1), "1");
    }
    // With five balls counted the over is still open, so no hiding of the run rates is pending,
    // the panel is idle and the containment figure has not been touched.
    EXPECT_FALSE(f.uiManager->IsInvoking("HideRunRate"));
    EXPECT_FALSE(f.scoreBottomPanel->isPlaying());
    EXPECT_EQ(f.ball->overContainMin, 1.0f);

    f.overManager->UpdateRunText("4");
    f.overManager->OverWatcher();
    EXPECT_EQ(f.overManager->currentOverBallCount, 0);
    EXPECT_EQ(f.overManager->currentOver, 13);
    EXPECT_EQ(f.overCounter->text, "13.1");
    // Closing the over wipes all six labels, including the "4" written for the ball just counted.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.RunText(i), "") << "label " << i;
    // The run rates slide in for five seconds.
    EXPECT_TRUE(f.scoreBottomPanel->IsPlaying("ShowRunRate"));
    // The two waits fall on either side of the five seconds: 4.9 is too early for the slide-out
    // and 5.1 is past it.
    f.Seconds(4.9);
    EXPECT_FALSE(f.scoreBottomPanel->IsPlaying("HideRunRate"));
    f.Seconds(0.2);
    EXPECT_TRUE(f.scoreBottomPanel->IsPlaying("HideRunRate"));
    // An easy over is never the tightest containment, and the default range is replaced.
    EXPECT_GT(f.ball->overContainMin, 0.3f);
    EXPECT_NE(f.ball->overContainMin, 1.0f);
    EXPECT_EQ(f.overManager->remainingBalls, 54 - 6);
    EXPECT_FALSE(f.overManager->matchIsOver);
}

// The ends change after every over whatever the last ball brought: after a single or a three
// off it, the batsman who ran it stands at the far end and faces the next over.
class OverEndStrike : public ::testing::TestWithParam<int> {};

TEST_P(OverEndStrike, TheBatsmenAlwaysChangeEnds) {
    GameFixture f;
    f.AcceptChallenge({.over = 12, .runs = 60, .wicketsInHand = 7, .target = 200});
    // Striker 3, non-striker 4 before the last ball; an odd run off it crossed them.
    const int lastRun = GetParam();
    // The test sets lastRunInt by hand and nobody actually runs, so it must swap the pair itself.
    // After a single, 4 is on strike and 3 is at the other end; the change of ends then puts 3 on
    // strike. After a four there is no swap, and the change puts 4 on strike.
    if (lastRun % 2 == 1)
        std::swap(f.batsmanManager->firstBatmanIndex, f.batsmanManager->secondBatsmanIndex);
    const int ranTheLastRuns = 3;
    // A count of 5 makes the next OverWatcher call the sixth ball, which closes the over.
    f.overManager->currentOverBallCount = 5;
    f.overManager->lastRunInt = lastRun;
    f.overManager->OverWatcher();
    const int expectedStriker = lastRun % 2 == 1 ? ranTheLastRuns : 4;
    EXPECT_EQ(f.batsmanManager->firstBatmanIndex, expectedStriker);
    // The indexes 3 and 4 add up to 7, so with the striker already checked this shows that the
    // partner is the other one of the same pair.
    EXPECT_EQ(f.batsmanManager->firstBatmanIndex + f.batsmanManager->secondBatsmanIndex, 7);
}

INSTANTIATE_TEST_SUITE_P(LastBallRuns, OverEndStrike, ::testing::Values(0, 1, 2, 3, 4, 6));

TEST(OverWatcher, AWicketOnTheSixthBallAlsoEndsTheOver) {
    GameFixture f;
    f.AcceptChallenge({.over = 14, .runs = 100, .wicketsInHand = 6, .target = 220});
    f.overManager->currentOverBallCount = 5;
    // Six wickets in hand means four have fallen; this makes five, well short of the ten that
    // would end the match.
    f.overManager->currentWickets += 1;
    // The count is still 5 here, so the "w" lands on label 5, the label that must be blank again
    // once the over has closed.
    f.overManager->UpdateRunText("w");
    f.overManager->CheckForLoseOrWin();
    f.overManager->OverWatcher();
    EXPECT_EQ(f.overManager->currentOver, 15);
    EXPECT_EQ(f.overManager->currentOverBallCount, 0);
    EXPECT_EQ(f.RunText(5), "");
    EXPECT_FALSE(f.overManager->matchIsOver);
}

// ---------------------------------------------------------------------------------------------
// The need line.

struct NeedCase {
    const char* mode;
    int over;
    // Given on each row, but it shapes the ball total only in the full match rows; the challenge
    // rows count from their starting over.
    int fullMatchOvers;
    int runs;
    int target;
    // How many times OverWatcher runs before the line is read; 0 reads it just as the start of the
    // match left it.
    int ballsToCount;
    const char* line;
};

class NeedLine : public ::testing::TestWithParam<NeedCase> {};

TEST_P(NeedLine, ShowsRunsStillNeededAndBallsLeft) {
    const NeedCase& c = GetParam();
    GameFixture f;
    // This has to be set before the match starts, because rows with no balls to count read the
    // total straight after the start.
    f.challengeCreator->fullMatchTotalOvers = c.fullMatchOvers;
    // The mode is wrapped in a std::string so that the text is compared; two const char pointers
    // would be compared by address.
    if (std::string(c.mode) == "FullMode")
        f.StartFullMatch(c.target);
    else
        f.AcceptChallenge({.over = c.over, .runs = c.runs, .target = c.target});
    for (int i = 0; i < c.ballsToCount; ++i) f.overManager->OverWatcher();
    EXPECT_EQ(f.needLine->text, c.line);
}

// In a challenge the balls left are (21 - over) x 6: over 12 gives 54, over 15 gives 36 and over
// 20 gives 6. The runs needed are target less runs, as in 200 - 80 = 120, held at 0 once the
// target is passed.
INSTANTIATE_TEST_SUITE_P(
    Innings, NeedLine,
    ::testing::Values(
        // A challenge counts to the end of over 20.
        NeedCase{"ChallengeMode", 12, 5, 80, 200, 0, "NEED 120 RUNS FROM 54 BALLS"},
        NeedCase{"ChallengeMode", 12, 5, 80, 200, 1, "NEED 120 RUNS FROM 53 BALLS"},
        NeedCase{"ChallengeMode", 20, 5, 10, 200, 0, "NEED 190 RUNS FROM 6 BALLS"},
        // A full match counts 6 x overs + 6 balls.
        NeedCase{"FullMode", 0, 5, 0, 75, 0, "NEED 75 RUNS FROM 36 BALLS"},
        NeedCase{"FullMode", 0, 10, 0, 150, 0, "NEED 150 RUNS FROM 66 BALLS"},
        // A target already passed needs 0, never a negative number.
        NeedCase{"ChallengeMode", 15, 5, 250, 200, 0, "NEED 0 RUNS FROM 36 BALLS"}));

TEST(NeedLine, GoesOnCountingBelowZeroInALongFullMatch) {
    GameFixture f;
    // Zero overs still leaves 6 x 0 + 6 = 6 balls, so the seventh counted ball takes the total to
    // -1.
    f.challengeCreator->fullMatchTotalOvers = 0;
    f.StartFullMatch(500);
    // The need line's own arithmetic, in an innings that outlasts its balls.
    f.overManager->targetOver = 20;
    for (int i = 0; i < 7; ++i) f.overManager->OverWatcher();
    EXPECT_EQ(f.needLine->text, "NEED 500 RUNS FROM -1 BALLS");
    // The runs needed are held at zero but the balls are not. The required rate must therefore
    // treat a count below zero like no balls left and read 0.00, since dividing by -1 ball would
    // give a negative rate.
    EXPECT_EQ(f.requiredRate->text, "Req. R. R.   0.00");
}

// ---------------------------------------------------------------------------------------------
// End of the match.

enum class Result { None, Won, Lost };

struct ResultCase {
    const char* name;
    int over;
    int runs;
    // Wickets fallen, the opposite way round from the wicketsInHand given to the fixture.
    int wickets;
    int target;
    Result result;
    // Whether "All Out" is logged. It is kept apart from the result because a loss by overs must
    // not log it.
    bool allOut;
};

class EndOfMatch : public ::testing::TestWithParam<ResultCase> {};

TEST_P(EndOfMatch, FirstRuleThatHoldsDecides) {
    const ResultCase& c = GetParam();
    GameFixture f;
    f.AcceptChallenge({.over = 12, .runs = 0, .wicketsInHand = 10, .target = c.target});
    // The innings starts at 0 runs with no wicket down, and the case's state is written over it
    // afterwards, so the explicit check below is what judges it.
    f.overManager->currentOver = c.over;
    f.overManager->currentRuns = c.runs;
    f.overManager->currentWickets = c.wickets;
    f.bowlingManager->StartSequence("BowlNowWithDelay", Forever());
    // The capture is opened before the check so that a line logged during the call is caught.
    LogCapture log;

    f.overManager->CheckForLoseOrWin();

    const bool decided = c.result != Result::None;
    EXPECT_EQ(f.overManager->matchIsOver, decided);
    EXPECT_EQ(f.bowlingManager->isMatchStarted, !decided);
    EXPECT_EQ(f.bowlingManager->IsSequenceRunning("BowlNowWithDelay"), !decided);
    // No time passes after the check, so these lines test that the right delayed screen has been
    // started, not that it is showing.
    EXPECT_EQ(f.overManager->IsSequenceRunning("ShowYouWonScreenWithDelay"),
              c.result == Result::Won);
    EXPECT_EQ(f.overManager->IsSequenceRunning("ShowYouLostScreenWithDelay"),
              c.result == Result::Lost);
    EXPECT_EQ(log.Contains("All Out"), c.allOut);
}

// The rules are tried in the order overs, wickets, target. Over 21 means that over 20 has been
// completed. With 150 runs, ten down and over 21, the overs rule answers first and nothing is
// logged; with 210 runs, ten down and over 15, the wickets rule gives a loss although 210 is past
// 200. Reaching the target exactly counts as a win under both the overs rule and the target rule.
INSTANTIATE_TEST_SUITE_P(
    Rules, EndOfMatch,
    ::testing::Values(ResultCase{"PlayGoesOn", 15, 150, 5, 200, Result::None, false},
                      ResultCase{"TargetReached", 15, 201, 5, 200, Result::Won, false},
                      ResultCase{"TargetReachedExactly", 15, 200, 5, 200, Result::Won, false},
                      ResultCase{"LastOverFinishedOnTarget", 21, 200, 5, 200, Result::Won, false},
                      ResultCase{"LastOverFinishedPastTarget", 21, 230, 5, 200, Result::Won, false},
                      ResultCase{"LastOverFinishedOneShort", 21, 199, 5, 200, Result::Lost, false},
                      ResultCase{"OverTwentyStillInPlay", 20, 150, 5, 200, Result::None, false},
                      ResultCase{"AllOut", 15, 150, 10, 200, Result::Lost, true},
                      // Overs come first: the tenth wicket on the last ball is a loss by overs.
                      ResultCase{"AllOutOnTheLastBall", 21, 150, 10, 200, Result::Lost, false},
                      // All out comes before the target.
                      ResultCase{"AllOutWithTheTargetPassed", 15, 210, 10, 200, Result::Lost,
                                 true}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST(EndOfMatch, NothingHappensWhileNoInningsIsInPlay) {
    GameFixture f;
    f.AcceptChallenge({.over = 15, .runs = 250, .wicketsInHand = 1, .target = 200});
    // Both a win (250 against 200) and a loss (ten down) are now on offer, so a check that ran at
    // all would start one of the screens.
    f.overManager->currentWickets = 10;
    f.uiManager->StopMatch();
    f.overManager->CheckForLoseOrWin();
    // The started flag is still true after StopMatch, so it cannot be what holds the check back.
    EXPECT_TRUE(f.bowlingManager->isMatchStarted);
    EXPECT_FALSE(f.overManager->IsSequenceRunning("ShowYouWonScreenWithDelay"));
    EXPECT_FALSE(f.overManager->IsSequenceRunning("ShowYouLostScreenWithDelay"));
}

TEST(EndOfMatch, IsDecidedWhenTheBallIsCountedAndTheWinScreenFollowsTwoSecondsLater) {
    GameFixture f;
    f.AcceptChallenge({.over = 18, .runs = 190, .wicketsInHand = 6, .target = 200});
    // 190 + 12 = 202 is past the target of 200, yet changing the runs alone decides nothing.
    f.overManager->currentRuns += 12;  // runs are added when they are decided...
    EXPECT_FALSE(f.overManager->matchIsOver);
    f.overManager->OverWatcher();  // ...and the match when the ball is counted
    EXPECT_TRUE(f.overManager->matchIsOver);

    // 1.9 seconds is just short of the two-second wait and the next 0.2 takes it past, which pins
    // the delay between those two points.
    f.Seconds(1.9);
    EXPECT_FALSE(f.breakupYouWin->activeSelf());
    EXPECT_TRUE(f.gameHUDPanel->activeSelf());
    EXPECT_FALSE(f.sfxSource->isPlaying());
    f.Seconds(0.2);
    EXPECT_TRUE(f.breakupYouWin->activeSelf());
    EXPECT_TRUE(f.sfxSource->isPlaying());  // applause
    EXPECT_FALSE(f.breakupYouLose->activeSelf());
    EXPECT_TRUE(f.scoreTable->activeSelf());
    EXPECT_FALSE(f.gameHUDPanel->activeSelf());
    // The six celebration plays one second and two seconds after the screen.
    EXPECT_FALSE(f.celebration[0]->isPlaying());
    f.Seconds(1.0);
    EXPECT_TRUE(f.celebration[0]->isPlaying());
    // The first play began about 0.1 seconds ago, as 3.1 seconds have passed since the result and
    // the screen came at 2.
    const float firstPlay = f.celebration[0]->time();
    f.Seconds(1.0);
    // A second later the play time must still be near its earlier value, which shows that the
    // particles were started afresh. Left running, they would be about one second further on,
    // beyond the 0.5 allowed.
    EXPECT_LT(f.celebration[0]->time(), firstPlay + 0.5f);
    for (auto* particle : f.celebration) EXPECT_TRUE(particle->isPlaying());
}

TEST(EndOfMatch, TheTenthWicketShowsTheLossScreenAndPauseHoldsIt) {
    GameFixture f;
    f.AcceptChallenge({.over = 16, .runs = 120, .wicketsInHand = 1, .target = 200});
    f.overManager->currentWickets = 10;
    f.overManager->CheckForLoseOrWin();
    f.Seconds(1.0);
    // The wait for the screen runs on scaled time, so five seconds at scale 0 add nothing to the
    // one second already waited.
    f.scene.time.timeScale = 0;  // the pause screen
    f.Seconds(5.0);
    EXPECT_FALSE(f.breakupYouLose->activeSelf());
    f.scene.time.timeScale = 1;
    EXPECT_FALSE(f.sfxSource->isPlaying());
    // Only unpaused time counts: 1.0 before the pause and 1.1 after it make 2.1, just past the two
    // seconds.
    f.Seconds(1.1);
    EXPECT_TRUE(f.breakupYouLose->activeSelf());
    EXPECT_TRUE(f.sfxSource->isPlaying());  // the crowd groans
    EXPECT_FALSE(f.breakupYouWin->activeSelf());
    EXPECT_FALSE(f.gameHUDPanel->activeSelf());
}

// ---------------------------------------------------------------------------------------------
// Results are recorded on the accepted challenge, in a challenge only.

struct RecordCase {
    const char* mode;
    bool won;
    const char* expected;  // status of challenge 2 (index 2) afterwards
};

class ResultRecord : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ResultRecord, LandsOnTheAcceptedChallengeOnlyInChallengeMode) {
    const RecordCase& c = GetParam();
    GameFixture f;
    // Challenge 2 was the last one accepted.
    f.challengeCreator->currentChallengeIndex = 2;
    // The status is put both in memory and in the stored preferences, because both copies are
    // checked afterwards.
    f.challengeCreator->challengesStatus[2] = "Played";
    PlayerPrefsX::SetStringArray(f.scene.prefs(), "challengesStatus",
                                 f.challengeCreator->challengesStatus);
    const std::string mode = c.mode;
    if (mode == "ChallengeMode")
        f.AcceptChallenge({.over = 15, .runs = 100, .wicketsInHand = 7, .target = 200}, 2);
    else if (mode == "PracticeMode")
        f.StartPractice(200);
    else if (mode == "FullMode")
        f.StartFullMatch(200);
    else
        f.uiManager->StartTheMatch();  // a match control pressed before any mode was entered
    // A win needs a target to reach, and the three real modes are all started with 200. Ten
    // wickets end a match whatever the target, so the row without a mode can only be tried as a
    // loss.
    if (c.won)
        f.overManager->currentRuns = 200;
    else
        f.overManager->currentWickets = 10;
    f.overManager->CheckForLoseOrWin();
    f.Seconds(2.1);

    EXPECT_TRUE(c.won ? f.breakupYouWin->activeSelf() : f.breakupYouLose->activeSelf());
    EXPECT_EQ(f.challengeCreator->challengesStatus[2], c.expected);
    const auto stored = PlayerPrefsX::GetStringArray(f.scene.prefs(), "challengesStatus");
    // This is an ASSERT because the lines below index the list; an EXPECT would carry on and could
    // read past the end of a shorter one.
    ASSERT_EQ(stored.size(), 9u);
    EXPECT_EQ(stored[2], c.expected);
    for (size_t i = 0; i < stored.size(); ++i) {
        if (i != 2) {
            EXPECT_EQ(stored[i], "") << "challenge index " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, ResultRecord,
                         ::testing::Values(RecordCase{"ChallengeMode", true, "Won"},
                                           RecordCase{"ChallengeMode", false, "Lost"},
                                           RecordCase{"PracticeMode", true, "Played"},
                                           RecordCase{"PracticeMode", false, "Played"},
                                           RecordCase{"FullMode", true, "Played"},
                                           RecordCase{"FullMode", false, "Played"},
                                           RecordCase{"", false, "Played"}),
                         [](const ::testing::TestParamInfo<RecordCase>& info) {
                             // Test names must not be empty and must differ within the suite. The
                             // mode alone would repeat, so the result is added, as in
                             // "FullModeWon".
                             const std::string mode = *info.param.mode ? info.param.mode : "NoMode";
                             return mode + (info.param.won ? "Won" : "Lost");
                         });

TEST(ResultRecord, ALostChallengeCanLaterBeWon) {
    GameFixture f;
    f.AcceptChallenge({.over = 15, .runs = 100, .wicketsInHand = 1, .target = 200}, 4);
    f.overManager->currentWickets = 10;
    f.overManager->CheckForLoseOrWin();
    f.Seconds(2.1);
    EXPECT_EQ(PlayerPrefsX::GetStringArray(f.scene.prefs(), "challengesStatus")[4], "Lost");

    // The same challenge is accepted again in the same fixture, so its entry already says "Lost"
    // when the second result arrives.
    f.AcceptChallenge({.over = 15, .runs = 199, .wicketsInHand = 7, .target = 200}, 4);
    f.overManager->currentRuns = 200;
    // This time the match is decided through the counting of a ball rather than by calling the
    // check directly.
    f.overManager->OverWatcher();
    f.Seconds(2.1);
    EXPECT_EQ(PlayerPrefsX::GetStringArray(f.scene.prefs(), "challengesStatus")[4], "Won");
}

TEST(ResultRecord, AnIndexOutsideTheListRecordsNothing) {
    GameFixture f;
    f.AcceptChallenge({.over = 15, .runs = 100, .wicketsInHand = 7, .target = 200});
    // Read after the accept, so anything the accept itself stores is already part of the
    // comparison.
    const std::string before = f.scene.prefs().GetString("challengesStatus");
    // The result lands on an index the list does not hold.
    f.challengeCreator->currentChallengeIndex = 9;
    f.overManager->currentRuns = 250;
    f.overManager->CheckForLoseOrWin();
    f.Seconds(2.1);
    EXPECT_TRUE(f.breakupYouWin->activeSelf());
    EXPECT_EQ(f.scene.prefs().GetString("challengesStatus"), before);
}

TEST(ResultRecord, TheLossLogsTheChallengeIndex) {
    GameFixture f;
    f.AcceptChallenge({.over = 15, .runs = 100, .wicketsInHand = 1, .target = 200}, 3);
    f.overManager->currentWickets = 10;
    LogCapture log;
    f.overManager->CheckForLoseOrWin();
    // The log is read only after the screen's delay, with the capture still open, so the line may
    // come at any point up to then.
    f.Seconds(2.1);
    EXPECT_TRUE(log.Contains("Challenge Index = 3"));
}

// ---------------------------------------------------------------------------------------------
// Run rates.

struct RateCase {
    int over;
    int ballCount;
    int runs;
    int target;
    // Must agree with the over and ball count by hand: after 12 overs and 5 balls of a challenge
    // it is 54 - 5 = 49.
    int remainingBalls;
    float current;
    float required;
    const char* currentLine;
    const char* requiredLine;
};

class RunRates : public ::testing::TestWithParam<RateCase> {};

// The current rate is runs x 6 / balls bowled, and the required rate is runs still needed x 6 /
// balls left. For 110 off 12.5 overs that is 660 / 77 = 8.5714, and 90 more off 49 balls is 540 /
// 49 = 11.0204.
TEST_P(RunRates, AreRunsPerOverBowledAndPerOverLeft) {
    const RateCase& c = GetParam();
    GameFixture f;
    f.AcceptChallenge({.over = c.over, .runs = c.runs, .wicketsInHand = 10, .target = c.target});
    f.overManager->currentOverBallCount = c.ballCount;
    // Writing the ball count directly does not count any balls, so the balls left have to be set
    // alongside it.
    f.overManager->remainingBalls = c.remainingBalls;
    // The table holds rounded decimals, hence a tolerance here; the label checks below compare the
    // text cut to two places exactly.
    EXPECT_NEAR(f.overManager->GetCurrentRunRate(), c.current, 1e-4);
    EXPECT_NEAR(f.overManager->GetRequiredRunRate(), c.required, 1e-4);
    f.overManager->UpdateOverBallUI();
    EXPECT_EQ(f.currentRate->text, c.currentLine);
    EXPECT_EQ(f.requiredRate->text, c.requiredLine);
}

INSTANTIATE_TEST_SUITE_P(
    Innings, RunRates,
    ::testing::Values(
        // Nothing bowled yet in a full match: no rate so far.
        RateCase{0, 0, 0, 75, 36, 0.0f, 12.5f, "Current R. R.   0.00", "Req. R. R.   12.50"},
        // 20 runs off 15 balls is 8 an over.
        RateCase{2, 3, 20, 75, 21, 8.0f, 15.71429f, "Current R. R.   8.00", "Req. R. R.   15.71"},
        // A challenge at over 12 with 90 on the board: 90 off 72 balls.
        RateCase{12, 0, 90, 200, 54, 7.5f, 12.22222f, "Current R. R.   7.50", "Req. R. R.   12.22"},
        RateCase{12, 5, 110, 200, 49, 8.571429f, 11.02041f, "Current R. R.   8.57",
                 "Req. R. R.   11.02"},
        // Target passed: nothing more needed.
        RateCase{15, 2, 230, 200, 34, 15.0f, 0.0f, "Current R. R.   15.00", "Req. R. R.   0.00"},
        // No balls left: no required rate.
        RateCase{21, 0, 150, 200, 0, 7.14286f, 0.0f, "Current R. R.   7.14", "Req. R. R.   0.00"}));

TEST(RunRates, LinesAreLeftAloneWhileNoMatchIsStarted) {
    GameFixture f;
    // No match has been started on this fixture, so the call must return with the placeholder text
    // still in each line.
    f.overManager->UpdateOverBallUI();
    EXPECT_EQ(f.currentRate->text, "<unset>");
    EXPECT_EQ(f.requiredRate->text, "<unset>");
    EXPECT_EQ(f.strikerLine->text, "<unset>");
}

TEST(RunRates, OverFractionStartsAtMinusOneSixth) {
    GameFixture f;
    // The fraction is (count - 1) / 6, so a count of 0 gives -1/6 and a count of 4 gives 3/6 =
    // 0.5.
    EXPECT_NEAR(f.overManager->ExtraFloatValToAddForRunRate(), -1.0f / 6.0f, 1e-6);
    f.overManager->currentOverBallCount = 4;
    EXPECT_NEAR(f.overManager->ExtraFloatValToAddForRunRate(), 0.5f, 1e-6);
}

// ---------------------------------------------------------------------------------------------
// Ball indicators and the batsmen lines.

TEST(OverBallUI, LightsTheBallsBowledAndTheOneDue) {
    GameFixture f;
    f.AcceptChallenge({.over = 12, .runs = 90, .wicketsInHand = 10, .target = 200});
    // Indicator i is lit when i <= count. A count of 0 lights just the first, the ball due; a
    // count of 2 lights 0, 1 and 2; a count of 5 lights all six. The loop stops at 5 because the
    // sixth ball returns the count to 0.
    for (int count = 0; count <= 5; ++count) {
        f.overManager->currentOverBallCount = count;
        f.overManager->UpdateOverBallUI();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(f.indicators[static_cast<size_t>(i)]->color,
                      i <= count ? f.uiManager->normalBallIndicatorColor
                                 : f.uiManager->fadedBallIndicatorColor)
                << "count " << count << " indicator " << i;
    }
}

TEST(OverBallUI, BatsmenLinesShowNameRunsAndBalls) {
    GameFixture f;
    f.AcceptChallenge({.over = 12, .runs = 90, .wicketsInHand = 7, .target = 200});
    // With three wickets down, batsmen 3 and 4 are in, and the run and ball arrays are indexed by
    // those same numbers.
    f.challengeCreator->individualPlayerRuns[3] = 12;
    f.challengeCreator->individualPlayerBallsPlayed[3] = 8;
    f.challengeCreator->individualPlayerRuns[4] = 3;
    f.challengeCreator->individualPlayerBallsPlayed[4] = 4;
    f.overManager->UpdateOverBallUI();
    EXPECT_EQ(f.strikerLine->text, "* S. Kulkarni  12(8)");
    EXPECT_EQ(f.nonStrikerLine->text, "K. Bhatt  3(4)");

    // Street mode swaps the names only; the star for the striker and the figures must stay as they
    // were.
    f.themeManager->isStreetModeSelected = true;
    f.overManager->UpdateOverBallUI();
    EXPECT_EQ(f.strikerLine->text, "* Pappu  12(8)");
    EXPECT_EQ(f.nonStrikerLine->text, "Golu  3(4)");
}

// ---------------------------------------------------------------------------------------------
// Score line.

TEST(ScoreLine, ShowsTeamRunsWicketsOverAndTarget) {
    GameFixture f;
    f.AcceptChallenge({.over = 12, .runs = 87, .wicketsInHand = 7, .target = 200});
    f.uiManager->UpdateScores();
    EXPECT_EQ(f.scoreLine->text, "IND 87/3");
    // The counter shows the ball due, not the balls bowled, so a count of 0 reads ".1" and a count
    // of 5 reads ".6".
    EXPECT_EQ(f.overCounter->text, "12.1");
    EXPECT_EQ(f.targetLabel->text, "TARGET : 200");

    f.themeManager->isStreetModeSelected = true;
    f.overManager->currentOver = 20;
    f.overManager->currentOverBallCount = 5;
    f.uiManager->UpdateScores();
    EXPECT_EQ(f.scoreLine->text, "87/3");
    EXPECT_EQ(f.overCounter->text, "20.6");

    // Over 21 has no ball due in a 20-over innings, so the counter goes blank instead of showing
    // "21.1".
    f.overManager->currentOver = 21;
    f.overManager->currentOverBallCount = 0;
    f.uiManager->UpdateScores();
    EXPECT_EQ(f.overCounter->text, "");
}

// ---------------------------------------------------------------------------------------------
// Key P takes the last ball back in the test harness.

struct TakeBackCase {
    const char* name;
    int wickets;
    int ballCount;
    const char* lastLabel;  // label of the ball before the one now due
    // The pair at the crease when the key is pressed; after a wicket ball the striker is the
    // batsman who has just come in.
    int striker, partner;
    int expectWickets;
    int expectBallCount;
    int expectStriker;
};

class TakeBack : public ::testing::TestWithParam<TakeBackCase> {};

TEST_P(TakeBack, HarnessKeyPTakesBackTheLastBallOfTheOverButNotItsRuns) {
    const TakeBackCase& c = GetParam();
    GameFixture f;
    f.overManager->takeBackLastBall = true;
    f.AcceptChallenge({.over = 13, .runs = 95, .wicketsInHand = 10 - c.wickets, .target = 200});
    f.overManager->currentOverBallCount = c.ballCount;
    f.batsmanManager->firstBatmanIndex = c.striker;
    f.batsmanManager->secondBatsmanIndex = c.partner;
    // Taken after the setup, since the check is on the change of one ball and not on a fixed
    // total.
    const int remaining = f.overManager->remainingBalls;
    // Every label gets a text first, so the one that is blanked stands out.
    for (int i = 0; i < 6; ++i) f.overManager->runTexts[static_cast<size_t>(i)]->text = "1";
    // With a count of 0 the index would be -1, which turns into a huge number as a size_t, so the
    // row without a last ball must skip this.
    if (c.ballCount > 0)
        f.overManager->runTexts[static_cast<size_t>(c.ballCount - 1)]->text = c.lastLabel;
    // The ball faced is given back to whoever is on strike after the take-back, so his tally is
    // the one seeded: 3 drops to 2, or stays 3 when nothing is taken back.
    f.challengeCreator->individualPlayerBallsPlayed[static_cast<size_t>(c.expectStriker)] = 3;

    f.PressKey(Key::P);

    const bool tookBack = c.ballCount > 0;
    EXPECT_EQ(f.overManager->currentWickets, c.expectWickets);
    EXPECT_EQ(f.overManager->currentOverBallCount, c.expectBallCount);
    EXPECT_EQ(f.overManager->remainingBalls, remaining + (tookBack ? 1 : 0));
    // The runs stay at 95 even for a run ball, so only the ball, the wicket and the batsmen are
    // undone.
    EXPECT_EQ(f.overManager->currentRuns, 95);
    if (tookBack) {
        EXPECT_EQ(f.RunText(c.expectBallCount), "");
    }
    EXPECT_EQ(f.batsmanManager->firstBatmanIndex, c.expectStriker);
    EXPECT_NE(f.batsmanManager->firstBatmanIndex, f.batsmanManager->secondBatsmanIndex);
    EXPECT_EQ(f.challengeCreator->individualPlayerBallsPlayed[static_cast<size_t>(c.expectStriker)],
              tookBack ? 2 : 3);
    if (tookBack) {
        EXPECT_EQ(f.scoreLine->text, "IND 95/" + std::to_string(c.expectWickets));
    }
    EXPECT_FALSE(f.uiManager->pauseScreen->activeSelf());
}

// After a wicket ball the wickets go from 4 to 3, and the returning batsman is number 3 unless the
// partner already holds that number. With partner 4 the striker becomes 3; with partner 3 he
// becomes 4, so the same batsman is never at both ends.
INSTANTIATE_TEST_SUITE_P(
    States, TakeBack,
    ::testing::Values(
        // A run ball: the wickets stay, the same two batsmen stay in.
        TakeBackCase{"RunBallMidOver", 3, 4, "1", 4, 3, 3, 3, 4},
        // A wicket ball: the incoming batsman goes back; the partner keeps his end.
        TakeBackCase{"WicketBallPartnerAtPositionOfTheWickets", 4, 3, "w", 5, 3, 3, 2, 4},
        TakeBackCase{"WicketBall", 4, 3, "w", 5, 4, 3, 2, 3},
        // Before the over's first ball there is nothing to take back.
        TakeBackCase{"FirstBallOfTheOver", 2, 0, "", 2, 3, 2, 0, 2}),
    [](const ::testing::TestParamInfo<TakeBackCase>& info) {
        return std::string(info.param.name);
    });

TEST(TakeBack, HeldKeyTakesBackOneBallOnly) {
    GameFixture f;
    f.overManager->takeBackLastBall = true;
    f.overManager->currentOverBallCount = 2;
    f.scene.input.KeyDown(Key::P);
    // The key goes down once and stays down for five frames; acting on each frame would empty the
    // over instead of going from 2 to 1.
    f.Frames(5);
    EXPECT_EQ(f.overManager->currentOverBallCount, 1);
    // No match was started here, so the balls left begin at 0 and the one ball given back makes 1.
    EXPECT_EQ(f.overManager->remainingBalls, 1);
}

TEST(TakeBack, InPlayKeyPPausesAndTakesNothingBack) {
    GameFixture f;
    f.AcceptChallenge({.over = 13, .runs = 95, .wicketsInHand = 7, .target = 200});
    f.bowlingManager->tutorialMode = false;
    f.overManager->currentOverBallCount = 4;
    // A "w" on the last label with a count of 4 is a state a take-back would visibly change, to
    // three balls and two wickets, so unchanged values show that the key only paused.
    f.overManager->runTexts[3]->text = "w";
    const int remaining = f.overManager->remainingBalls;
    f.PressKey(Key::P);
    EXPECT_TRUE(f.uiManager->pauseScreen->activeSelf());
    EXPECT_EQ(f.scene.time.timeScale, 0);
    EXPECT_EQ(f.overManager->currentOverBallCount, 4);
    EXPECT_EQ(f.overManager->currentWickets, 3);
    EXPECT_EQ(f.overManager->remainingBalls, remaining);
}

// ---------------------------------------------------------------------------------------------
// Over and labels housekeeping.

TEST(RunLabels, AreErasedAtStartAndWrittenAtTheBallInPlay) {
    GameFixture f;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(f.RunText(i), "");
    // Before any match is started the fixture already counts as over.
    EXPECT_TRUE(f.overManager->matchIsOver);
    f.overManager->currentOverBallCount = 3;
    f.overManager->UpdateRunText("6");
    EXPECT_EQ(f.RunText(3), "6");
    f.overManager->EraseAllRunTexts();
    EXPECT_EQ(f.RunText(3), "");
}

TEST(ResetOver, ClearsTheBallCountAndRefreshesTheDisplay) {
    GameFixture f;
    f.AcceptChallenge({.over = 14, .runs = 120, .wicketsInHand = 8, .target = 200});
    f.overManager->currentOverBallCount = 4;
    // Only the ball count goes back; the over number stays at 14, so the counter returns to
    // "14.1".
    f.overManager->ResetOver();
    EXPECT_EQ(f.overManager->currentOverBallCount, 0);
    EXPECT_EQ(f.overCounter->text, "14.1");
    EXPECT_EQ(f.indicators[1]->color, f.uiManager->fadedBallIndicatorColor);
}

struct SelectorCase {
    int startIndex;
    bool next;
    int expectIndex;
    int expectOvers;
};

class OversSelector : public ::testing::TestWithParam<SelectorCase> {};

TEST_P(OversSelector, MovesWithinTheOptions) {
    const SelectorCase& c = GetParam();
    GameFixture f;
    // The index is set directly, which leaves the chosen overs at their default until a move
    // really happens.
    f.overManager->currentTotalTargetOversSelectionIndex = c.startIndex;
    if (c.next)
        f.overManager->GetNextFullMatchTotalTargetOvers();
    else
        f.overManager->GetPrevFullMatchTotalTargetOvers();
    EXPECT_EQ(f.overManager->currentTotalTargetOversSelectionIndex, c.expectIndex);
    EXPECT_EQ(f.overManager->chosenFullMatchTotalOverToPlay, c.expectOvers);
}

// Indexes 0, 1 and 2 stand for 5, 10 and 15 overs. Moving on from index 2 keeps 10 rather than 15,
// because a refused move does not even reapply the current option.
INSTANTIATE_TEST_SUITE_P(
    Moves, OversSelector,
    ::testing::Values(SelectorCase{0, true, 1, 10}, SelectorCase{1, true, 2, 15},
                      // Past either end nothing changes, not even the
                      // value left from the scene's default.
                      SelectorCase{2, true, 2, 10}, SelectorCase{0, false, 0, 10},
                      SelectorCase{2, false, 1, 10}, SelectorCase{1, false, 0, 5}));

}  // namespace
}  // namespace game::test
