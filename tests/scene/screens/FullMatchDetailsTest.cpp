// The full-match details: the target and its re-roll, the opposing team's stepping, the overs
// selector, and the clean start of the match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scene::test {
namespace {

// Each test here walks the menus by pressing named controls in a whole MenuScene, then compares
// what the screen shows with the fields of the scripts behind it. OpenDetails is the shared way
// in: it passes through the dressing room, so team indices must be set before it is called. From
// there the tests re-roll the target, step the opposing team or change the overs. Two of them go
// on into the match, to see that the choices made here reach its ball count, target and score.
void OpenDetails(MenuScene& s) {
    ASSERT_TRUE(s.Tap("HideWelcomeScreen"));
    ASSERT_TRUE(s.Tap("EnableProMode"));
    ASSERT_TRUE(s.Tap("ShowFullMatch"));
    ASSERT_TRUE(s.Tap("BackToDetailsUI"));
    ASSERT_TRUE(s.Shown("fullMatchDetailsScreen"));
}

// A roll that could repeat its predecessor would look to the player like a dead control, so each
// new text is compared with the one before. Twelve rolls give a chance repeat room to show.
TEST(FullMatchDetails, EveryReRollShowsANewTarget) {
    MenuScene s;
    OpenDetails(s);
    std::string shown = s.ui->fullMatchTargetRuns->text;
    EXPECT_EQ(shown, std::to_string(s.challenges->fullMatchTargetRun));
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(s.Tap("GetRandomTargetRunsForFullMatch"));
        const std::string next = s.ui->fullMatchTargetRuns->text;
        EXPECT_NE(next, shown);
        EXPECT_EQ(next, std::to_string(s.challenges->fullMatchTargetRun));
        // Five overs at 12 to 19 an over.
        EXPECT_GE(s.challenges->fullMatchTargetRun, 60);
        EXPECT_LE(s.challenges->fullMatchTargetRun, 95);
        // Only neighbours are compared: a target may come back after another has been shown in
        // between.
        shown = next;
    }
}

// One walk through the opposing teams. presses and opponents are read with the same index, so
// opponents needs an entry for each press. The two flags are compared only after the last press.
struct OppoCase {
    const char* name;
    int player;
    int startOpponent;
    std::vector<const char*> presses;
    std::vector<int> opponents;  // after each press
    bool nextShown, prevShown;   // at the end
};

class OpponentStepping : public ::testing::TestWithParam<OppoCase> {};

TEST_P(OpponentStepping, NeverLandsOnThePlayersTeamAndShowsOnlyUsefulControls) {
    const OppoCase& c = GetParam();
    MenuScene s;
    // The team scripts and the UI each hold their own index for both sides. All four are set
    // together, and before the screens open, so that the stepping starts from one agreed state.
    s.teams->playerTeamIndex = c.player;
    s.ui->currentJerseyIndex = c.player;
    s.teams->opponentTeamIndex = c.startOpponent;
    s.ui->currentOppoJersey = c.startOpponent;
    OpenDetails(s);
    // The way in leads through the dressing room, where the player's team can be changed. If it
    // moved here, the expected opponents below would be meaningless, hence the fatal check.
    ASSERT_EQ(s.teams->playerTeamIndex, c.player);
    for (size_t i = 0; i < c.presses.size(); ++i) {
        SCOPED_TRACE(c.presses[i]);
        ASSERT_TRUE(s.Tap(c.presses[i]));
        EXPECT_EQ(s.ui->currentOppoJersey, c.opponents[i]);
        EXPECT_EQ(s.teams->opponentTeamIndex, c.opponents[i]);
        // The logo is looked up by the same index, so a step that moved the number but left the
        // old picture would fail here.
        EXPECT_EQ(s.ui->fullMatchUIOppoTeamLogo->sprite,
                  s.ui->teamLogos[static_cast<size_t>(c.opponents[i])]);
    }
    EXPECT_EQ(s.Shown("ShowNextOppoJersey"), c.nextShown);
    EXPECT_EQ(s.Shown("ShowPrevOppoJersey"), c.prevShown);
    EXPECT_EQ(s.teams->playerTeamIndex, c.player);
}

// Teams run from 0 to 7 and the player's own is stepped over. With player 2 and opponent 1, next
// gives 3; with player 2 and opponent 3, previous gives 1 and then 0, where the previous control
// goes away. Case names become part of the test names, so they must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Teams, OpponentStepping,
    ::testing::Values(
        // Team 1 is the first on offer to team 0.
        OppoCase{"PlayerFirstBackToOne", 0, 2, {"ShowPrevOppoJersey"}, {1}, true, false},
        OppoCase{"PlayerFirstBackAndForth",
                 0,
                 2,
                 {"ShowPrevOppoJersey", "ShowNextOppoJersey"},
                 {1, 2},
                 true,
                 true},
        OppoCase{"PlayerThirdForwardSkipsIt", 2, 1, {"ShowNextOppoJersey"}, {3}, true, true},
        OppoCase{"PlayerThirdBackSkipsIt",
                 2,
                 3,
                 {"ShowPrevOppoJersey", "ShowPrevOppoJersey"},
                 {1, 0},
                 true,
                 false},
        OppoCase{"PlayerFirstOntoTheLastTeam", 0, 6, {"ShowNextOppoJersey"}, {7}, false, true},
        // With the player last, the team before is the end of the list for the opponent.
        OppoCase{"PlayerLastForwardToSix", 7, 5, {"ShowNextOppoJersey"}, {6}, false, true},
        OppoCase{"PlayerLastBackToTheFirst",
                 7,
                 2,
                 {"ShowPrevOppoJersey", "ShowPrevOppoJersey"},
                 {1, 0},
                 true,
                 false}),
    [](const ::testing::TestParamInfo<OppoCase>& info) { return std::string(info.param.name); });

// The selector moves in fives and is checked in both directions, then at its upper end. The overs
// are held in the text, the overs script and the challenge script, and all three must move
// together.
TEST(FullMatchDetails, TheOversSelectorSetsTheMatchsOversAndDrawsATargetForThem) {
    MenuScene s;
    OpenDetails(s);
    EXPECT_EQ(s.ui->fullMatchTotalOversText->text, "5");
    EXPECT_FALSE(s.Shown("GetPrevFullMatchTotalTargetOvers"));
    struct Move {
        const char* press;
        int overs;
    };
    // Going up twice and down once shows that a target is drawn for a lower number of overs as
    // well.
    const Move moves[] = {{"GetNextFullMatchTotalTargetOvers", 10},
                          {"GetNextFullMatchTotalTargetOvers", 15},
                          {"GetPrevFullMatchTotalTargetOvers", 10}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.overs);
        const int before = s.challenges->fullMatchTargetRun;
        ASSERT_TRUE(s.Tap(m.press));
        EXPECT_EQ(s.ui->fullMatchTotalOversText->text, std::to_string(m.overs));
        EXPECT_EQ(s.overs->chosenFullMatchTotalOverToPlay, m.overs);
        EXPECT_EQ(s.challenges->fullMatchTotalOvers, m.overs);
        const int target = s.challenges->fullMatchTargetRun;
        // Ten overs allow 120 to 190 and fifteen allow 180 to 285. The ranges overlap from 180 to
        // 190, so a changed number of overs does not by itself guarantee a different target.
        EXPECT_NE(target, before);
        EXPECT_GE(target, 12 * m.overs);
        EXPECT_LE(target, 19 * m.overs);
        EXPECT_EQ(s.ui->fullMatchTargetRuns->text, std::to_string(target));
    }
    // From 10 this press reaches 15, the top of the selector, where only the way down is left.
    ASSERT_TRUE(s.Tap("GetNextFullMatchTotalTargetOvers"));
    EXPECT_FALSE(s.Shown("GetNextFullMatchTotalTargetOvers"));
    EXPECT_TRUE(s.Shown("GetPrevFullMatchTotalTargetOvers"));

    // The match then lasts the fifteen overs picked, its need line and its end agreeing.
    ASSERT_TRUE(s.Tap("StartFullMatch"));
    // Fifteen overs give 90 balls and the counter starts six higher, at 96. The loop calls
    // OverWatcher 95 times and the match must still be running; the 96th call ends it with the
    // counter at 0.
    EXPECT_EQ(s.overs->remainingBalls, 6 * 15 + 6);
    for (int i = 1; i < 6 * 15 + 6; ++i) s.overs->OverWatcher();
    EXPECT_FALSE(s.overs->matchIsOver);
    s.overs->OverWatcher();
    EXPECT_TRUE(s.overs->matchIsOver);
    EXPECT_EQ(s.overs->remainingBalls, 0);
}

// The same scripts serve both kinds of match, so runs, balls and batting order from the challenge
// would show up in the full match if its start did not reset them.
TEST(FullMatchDetails, AFullMatchAfterAChallengeStartsClean) {
    MenuScene s;
    ASSERT_TRUE(s.Tap("HideWelcomeScreen"));
    ASSERT_TRUE(s.Tap("EnableProMode"));
    ASSERT_TRUE(s.Tap("ShowChallenges"));
    ASSERT_TRUE(s.Tap("BackToDetailsUI"));
    ASSERT_TRUE(s.Tap("ShowNextChallenge"));
    ASSERT_TRUE(s.Tap("AcceptThisChallenge"));
    s.Seconds(20);
    // Without runs on the board the zero checks at the end would pass even if nothing were reset.
    ASSERT_GT(s.overs->currentRuns, 0);
    s.PressKey(engine::Key::Escape);
    ASSERT_TRUE(s.Tap("BackToMenu"));
    // Leaving a match lands on the theme choice, so the welcome screen is not pressed away a
    // second time.
    ASSERT_TRUE(s.Tap("EnableProMode"));
    ASSERT_TRUE(s.Tap("ShowFullMatch"));
    ASSERT_TRUE(s.Tap("BackToDetailsUI"));
    ASSERT_TRUE(s.Tap("StartFullMatch"));
    EXPECT_EQ(s.ui->matchMode, "FullMode");
    EXPECT_EQ(s.overs->currentRuns, 0);
    EXPECT_EQ(s.overs->currentWickets, 0);
    EXPECT_EQ(s.overs->currentOver, 0);
    EXPECT_EQ(s.overs->currentOverBallCount, 0);
    // The default five overs give 6 * 5 + 6 = 36, by the same sum as the 96 of fifteen overs.
    EXPECT_EQ(s.overs->remainingBalls, 36);
    EXPECT_EQ(s.overs->targetRuns, s.challenges->fullMatchTargetRun);
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(s.challenges->individualPlayerRuns[i], 0) << i;
        EXPECT_EQ(s.challenges->individualPlayerBallsPlayed[i], 0) << i;
    }
    // The opening pair is back at positions 0 and 1, whoever was batting when the challenge was
    // left.
    EXPECT_EQ(s.batsmen->firstBatmanIndex, 0);
    EXPECT_EQ(s.batsmen->secondBatsmanIndex, 1);
}

}  // namespace
}  // namespace scene::test
