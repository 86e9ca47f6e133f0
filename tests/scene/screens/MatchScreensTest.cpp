// The screens around a match: the result screens and their score table, pause and exit on the
// back key, leaving a match for the menus, the rating prompt and quitting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuScene.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BatsmanScoreBreakUp.h"

namespace scene::test {
namespace {

// Most of these tests start a challenge through the menus and then break in on it: they write
// scores straight into the scripts, press Escape or let scene time run, and read back which
// screens are up. StartChallenge is the common way in and ends with the match display showing.
// Many checks hang on elapsed time, since results, panels and deliveries come after a delay and a
// pause stops the time scale. The remaining tests call the UI directly for the side arrows, the
// rating prompt and the team display.
void StartChallenge(MenuScene& s) {
    ASSERT_TRUE(s.Tap("HideWelcomeScreen"));
    ASSERT_TRUE(s.Tap("EnableProMode"));
    ASSERT_TRUE(s.Tap("ShowChallenges"));
    ASSERT_TRUE(s.Tap("BackToDetailsUI"));
    ASSERT_TRUE(s.Tap("AcceptThisChallenge"));
    ASSERT_TRUE(s.Shown("gameHUDPanel"));
}

// How the match ends, with the title that must then be up and the one that must stay down.
struct ResultCase {
    const char* name;
    bool win;
    const char* shown;
    const char* hidden;
};

class ResultScreen : public ::testing::TestWithParam<ResultCase> {};

TEST_P(ResultScreen, ShowsItsTitleAndEveryBattingPosition) {
    const ResultCase& c = GetParam();
    MenuScene s;
    StartChallenge(s);
    // Three batsmen have batted; the other eight never did.
    auto& cc = *s.challenges;
    // The figures differ from column to column and from row to row, so a table that swapped fours
    // with sixes, or shifted a batsman, would not pass.
    const std::vector<int> runs = {31, 7, 12}, balls = {20, 9, 6}, fours = {3, 1, 0},
                           sixes = {1, 0, 1};
    // All eleven places are written, the unused ones with 0, so nothing scored since the start of
    // the match can leak into the table.
    for (size_t i = 0; i < 11; ++i) {
        cc.individualPlayerRuns[i] = i < 3 ? runs[i] : 0;
        cc.individualPlayerBallsPlayed[i] = i < 3 ? balls[i] : 0;
        cc.individualPlayerNoOfFour[i] = i < 3 ? fours[i] : 0;
        cc.individualPlayerNoOfSix[i] = i < 3 ? sixes[i] : 0;
    }
    // Drawing level with the target is enough to win here; ten wickets down with the target not
    // reached is the loss.
    if (c.win)
        s.overs->currentRuns = s.overs->targetRuns;
    else
        s.overs->currentWickets = 10;
    // The score was written by hand, with no ball played to trigger the check, so it is called
    // directly. The result screen follows after a delay, which the 2.1 seconds cover.
    s.overs->CheckForLoseOrWin();
    s.Seconds(2.1);
    EXPECT_TRUE(s.Shown(c.shown));
    EXPECT_FALSE(s.Shown(c.hidden));
    EXPECT_FALSE(s.Shown("gameHUDPanel"));

    auto* table = s.scene.Find("BatsmanScoreBreakUp")->GetComponent<game::BatsmanScoreBreakUp>();
    const auto& names = s.teams->GetCurrentCountryTeamPlayerNames();
    // Fatal, because the loop below indexes the list up to 10.
    ASSERT_EQ(table->runsList.size(), 11u);
    for (size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(table->batsManNamesList[i]->text, names[i]);
        EXPECT_EQ(table->runsList[i]->text, std::to_string(cc.individualPlayerRuns[i]));
        EXPECT_EQ(table->ballsFacedList[i]->text,
                  std::to_string(cc.individualPlayerBallsPlayed[i]));
        EXPECT_EQ(table->noOfFoursList[i]->text, std::to_string(cc.individualPlayerNoOfFour[i]));
        EXPECT_EQ(table->noOfSixesList[i]->text, std::to_string(cc.individualPlayerNoOfSix[i]));
    }
    // A batsman who did not bat gets a plain zero, not an empty cell.
    EXPECT_EQ(table->runsList[10]->text, "0");

    // The way back: the table and its title go, and the theme choice comes.
    ASSERT_TRUE(s.Tap("BackToMenu"));
    EXPECT_FALSE(s.Shown("BatsmanScoreBreakUp"));
    EXPECT_FALSE(s.Shown(c.shown));
    EXPECT_TRUE(s.Shown("themeSelectScreen"));
}

INSTANTIATE_TEST_SUITE_P(
    Results, ResultScreen,
    ::testing::Values(ResultCase{"Win", true, "breakupYouWin", "breakupYouLose"},
                      ResultCase{"Loss", false, "breakupYouLose", "breakupYouWin"}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

// Where the back key is pressed and which of the two screens it brings up. With both flags false
// the key must do nothing visible.
struct BackKeyCase {
    const char* name;
    bool fresh;    // the tutorial still to play
    bool inMatch;  // a match running
    bool pauses, offersExit;
};

class BackKey : public ::testing::TestWithParam<BackKeyCase> {};

TEST_P(BackKey, PausesAMatchOffersToQuitFromAMenuAndLeavesTheTutorialAlone) {
    const BackKeyCase& c = GetParam();
    MenuScene s(1, c.fresh);
    // Without a match the key is pressed on the welcome screen, which is why closing the exit
    // screen below must show that screen again.
    if (c.inMatch) StartChallenge(s);
    s.PressKey(engine::Key::Escape);
    EXPECT_EQ(s.Shown("pauseScreen"), c.pauses);
    EXPECT_EQ(s.Shown("exitScreen"), c.offersExit);
    // Only the pause screen stops the time scale; the offer to quit leaves it at 1.
    EXPECT_EQ(s.scene.time.timeScale, c.pauses ? 0 : 1);
    if (c.pauses) {
        ASSERT_TRUE(s.Tap("HidePauseScreen"));
        EXPECT_EQ(s.scene.time.timeScale, 1);
        EXPECT_FALSE(s.Shown("pauseScreen"));
    }
    if (c.offersExit) {
        ASSERT_TRUE(s.Tap("HideExitScreen"));
        EXPECT_FALSE(s.Shown("exitScreen"));
        EXPECT_TRUE(s.Shown("welcomeScreen"));
    }
}

// The tutorial's match differs from the ordinary one only in the fresh flag, so that flag alone
// must keep the pause screen away.
INSTANTIATE_TEST_SUITE_P(
    Where, BackKey,
    ::testing::Values(BackKeyCase{"OnAMenu", false, false, false, true},
                      BackKeyCase{"InAMatch", false, true, true, false},
                      BackKeyCase{"InTheTutorialsMatch", true, true, false, false}),
    [](const ::testing::TestParamInfo<BackKeyCase>& info) { return std::string(info.param.name); });

TEST(PauseScreen, HoldsTheDisplaysDelayedPanelCalls) {
    MenuScene s;
    StartChallenge(s);  // the bottom panel is due 5 s after the start; 0.5 s have gone
    s.PressKey(engine::Key::Escape);
    // Ten seconds are twice the panel's delay, so a delay that ran on through the pause would have
    // brought it up by now.
    s.Seconds(10);
    EXPECT_FALSE(s.ui->bottomScorePanelShowing);
    ASSERT_TRUE(s.Tap("HidePauseScreen"));  // 0.5 s more: 1 s of the 5 have gone
    // This makes 1 + 3.8 = 4.8 of the 5 seconds, just short. The 0.3 that follow make 5.1, so the
    // delay is shown to resume where it stopped, neither lost nor started afresh.
    s.Seconds(3.8);
    EXPECT_FALSE(s.ui->bottomScorePanelShowing);
    s.Seconds(0.3);
    EXPECT_TRUE(s.ui->bottomScorePanelShowing);
}

// The panel is raised by hand during a match. Continuing must close it, restart time and queue
// another delivery without charging a wicket or a ball.
TEST(ContinuePanel, TheWicketIsNotTakenAndTheSameBallComesAgain) {
    MenuScene s;
    StartChallenge(s);
    s.Seconds(3);
    // Both counts are taken before the panel comes up, so a wicket or ball charged on showing it
    // is caught as well as one charged on continuing.
    const int wickets = s.overs->currentWickets;
    const int balls = s.overs->remainingBalls;
    s.ui->ShowRewardVideoPanelStumpOut(true);
    EXPECT_EQ(s.scene.time.timeScale, 0);
    ASSERT_TRUE(s.Tap("ContinueSameBallAfterRewardVideo"));
    EXPECT_FALSE(s.Shown("RewardVideoPanelStumpOut"));
    EXPECT_EQ(s.scene.time.timeScale, 1);
    EXPECT_TRUE(s.bowling->IsSequenceRunning("ResetParamsAndBowlWithDelay"));
    EXPECT_EQ(s.overs->currentWickets, wickets);
    EXPECT_EQ(s.overs->remainingBalls, balls);
}

TEST(SideArrows, ShowTheSideChosenAndHideTheOther) {
    MenuScene s;
    auto& ui = *s.ui;
    ui.EnableInputUI();
    EXPECT_TRUE(ui.arrowLeft->activeSelf() && ui.arrowRight->activeSelf());
    EXPECT_EQ(ui.leftArrow->color, ui.normalArrowColor);
    ui.SelectedLeftArrow();
    EXPECT_EQ(ui.leftArrow->color, ui.selectedArrowColor);
    EXPECT_EQ(ui.rightArrow->color, ui.normalArrowColor);
    EXPECT_FALSE(ui.arrowRight->activeSelf());
    // Enabling the input again must undo the first choice: it brings back the hidden right arrow
    // and returns the left one to its normal colour, which the checks after the second choice rely
    // on.
    ui.EnableInputUI();
    ui.SelectedRightArrow();
    EXPECT_EQ(ui.rightArrow->color, ui.selectedArrowColor);
    EXPECT_EQ(ui.leftArrow->color, ui.normalArrowColor);
    EXPECT_FALSE(ui.arrowLeft->activeSelf());
    ui.DisableInputUI();
    EXPECT_FALSE(ui.arrowLeft->activeSelf() || ui.arrowRight->activeSelf());
}

// The request is only recorded on the Application, so the test can read it back. It is checked
// before the press too, since opening the exit screen must not count as quitting.
TEST(ExitScreen, QuittingAsksTheApplicationToClose) {
    MenuScene s;
    s.PressKey(engine::Key::Escape);
    auto& app = s.scene.System<engine::Application>();
    EXPECT_FALSE(app.quitRequested());
    ASSERT_TRUE(s.Tap("QuitTheGame"));
    EXPECT_TRUE(app.quitRequested());
}

TEST(BackToMenu, DuringADeliveryNoBallIsBowledBehindTheMenusAndTheNextMatchStartsClean) {
    MenuScene s;
    // The capture starts before the match, so that the first delivery's line is counted. One
    // "Looking" line stands for one delivery chosen.
    engine::LogCapture log;
    StartChallenge(s);
    // The first delivery is chosen 2 s after the start and released 5.1 s later: leave just
    // after the release, with the ball in the air.
    s.Seconds(7.2);
    ASSERT_EQ(log.Count("Looking"), 1);
    s.PressKey(engine::Key::Escape);
    ASSERT_TRUE(s.Tap("BackToMenu"));
    EXPECT_TRUE(s.Shown("themeSelectScreen"));
    EXPECT_FALSE(s.Shown("gameHUDPanel"));
    // The match was left from the pause screen, where time stood still; the menus need it running
    // again.
    EXPECT_EQ(s.scene.time.timeScale, 1);
    // The ball was in the air when the match was left. The counts are taken now so that a late
    // score or wicket from it shows as a change over the next minute.
    const int runs = s.overs->currentRuns;
    const int wickets = s.overs->currentWickets;
    s.Seconds(60);
    EXPECT_EQ(log.Count("Looking"), 1);
    EXPECT_EQ(s.overs->currentOverBallCount, 0);
    EXPECT_EQ(s.overs->currentRuns, runs);
    EXPECT_EQ(s.overs->currentWickets, wickets);
    EXPECT_FALSE(s.bowling->isMatchStarted);
    EXPECT_FALSE(s.Shown("BatsmanScoreBreakUp"));
    EXPECT_FALSE(s.Shown("gameHUDPanel"));

    ASSERT_TRUE(s.Tap("EnableProMode"));
    ASSERT_TRUE(s.Tap("ShowFullMatch"));
    ASSERT_TRUE(s.Tap("BackToDetailsUI"));
    ASSERT_TRUE(s.Tap("StartFullMatch"));
    EXPECT_EQ(s.overs->currentRuns, 0);
    EXPECT_EQ(s.overs->currentWickets, 0);
    EXPECT_EQ(s.overs->currentOverBallCount, 0);
    EXPECT_FALSE(s.overs->matchIsOver);
    // The new match chooses its first delivery after 2 seconds. A total of exactly two lines shows
    // that bowling works again and that no leftover sequence bowls beside it.
    s.Seconds(2);
    EXPECT_EQ(log.Count("Looking"), 2);
}

TEST(BackToMenu, AfterAResultTheResultScreenGoesAndNoLateResultFollows) {
    MenuScene s;
    StartChallenge(s);
    s.overs->currentRuns = s.overs->targetRuns;
    s.overs->CheckForLoseOrWin();
    // Leave before the result screen's delay is over: it must not come up over the menus.
    s.Seconds(1);
    s.PressKey(engine::Key::Escape);
    ASSERT_TRUE(s.Tap("BackToMenu"));
    // Well past the delay, which is over within 2.1 seconds in the result tests, so a result still
    // pending would have come up by now.
    s.Seconds(5);
    EXPECT_FALSE(s.Shown("BatsmanScoreBreakUp"));
    EXPECT_TRUE(s.Shown("themeSelectScreen"));
}

TEST(RatingPrompt, ComesNowAndThenUntilTheGameIsRated) {
    MenuScene s;
    auto& app = s.scene.System<engine::Application>();
    std::vector<std::string> opened;
    // The opener is replaced by one that notes the address and reports success, so no browser
    // starts during the test.
    app.urlOpener = [&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    int shownTimes = 0;
    // The prompt comes only on some returns to the menu, so the return is repeated until it shows.
    // The limit of 60 turns a prompt that does not come into a failure at the check below instead
    // of an endless loop.
    for (int i = 0; i < 60 && !s.Shown("rateUsScreen"); ++i) {
        s.ui->BackToMenu();
        s.Frames(30);
    }
    ASSERT_TRUE(s.Shown("rateUsScreen"));
    engine::LogCapture log;
    // The prompt's own control, over the screen beneath.
    engine::Button* rate = nullptr;
    for (engine::Button* b :
         s.scene.Find("rateUsScreen")->GetComponentsInChildren<engine::Button>())
        if (b->gameObject().name == "GoToRatingPage") rate = b;
    ASSERT_NE(rate, nullptr);
    rate->Click();
    s.Frames(30);
    EXPECT_EQ(s.store->GetInt("Rated", 0), 1);
    EXPECT_EQ(opened, std::vector<std::string>{game::UIManager::kRatingPage});
    EXPECT_EQ(log.Count("", engine::LogLevel::Error), 0);
    EXPECT_FALSE(s.Shown("rateUsScreen"));
    // The same number of returns again, now with the rating stored: not one of them may bring the
    // prompt back.
    for (int i = 0; i < 60; ++i) {
        s.ui->BackToMenu();
        s.Frames(2);
        shownTimes += s.Shown("rateUsScreen") ? 1 : 0;
    }
    EXPECT_EQ(shownTimes, 0);
}

// The choice is kept even when the page fails to open, so the player is not asked again because of
// it. No opener is set in this test.
TEST(RatingPrompt, APageThatCannotOpenIsLoggedAndTheChoiceStillKept) {
    MenuScene s;
    engine::LogCapture log;
    s.ui->GoToRatingPage();
    EXPECT_EQ(s.store->GetInt("Rated", 0), 1);
    bool logged = false;
    // Level and address must match on the same line: an unrelated error, or the address in an
    // ordinary message, is not enough.
    for (const auto& line : log.Lines())
        logged |= line.level == engine::LogLevel::Error &&
                  line.text.find(game::UIManager::kRatingPage) != std::string::npos;
    EXPECT_TRUE(logged);
}

// The pairs put either side at the ends of the list, 0 and 7, and have the opponent both below and
// above the player. A new scene for each pair keeps one case from feeding the next.
TEST(MatchDisplay, ShowsBothTeamsAsTheyAreWithoutChangingThePlayersChoice) {
    struct Case {
        int player, opponent;
    };
    for (const Case c : {Case{3, 1}, Case{0, 7}, Case{7, 2}}) {
        SCOPED_TRACE(c.player);
        MenuScene s;
        s.teams->playerTeamIndex = c.player;
        s.teams->opponentTeamIndex = c.opponent;
        s.ui->ApplyTeamUIToInGame();
        EXPECT_EQ(s.teams->playerTeamIndex, c.player);
        EXPECT_EQ(s.teams->opponentTeamIndex, c.opponent);
        // The display works with its own pair of indices; they must equal the chosen teams while
        // the choice itself stays untouched.
        EXPECT_EQ(s.ui->tempPlayerIndex, c.player);
        EXPECT_EQ(s.ui->tempOppoIndex, c.opponent);
        EXPECT_EQ(s.ui->inGamePlayerTeamText->text,
                  s.teams->teamNames[static_cast<size_t>(c.player)]);
        EXPECT_EQ(s.ui->inGameOpponentTeamText->text,
                  s.teams->teamNames[static_cast<size_t>(c.opponent)]);
        EXPECT_EQ(s.ui->inGamePlayerTeamLogo->sprite,
                  s.ui->teamLogos[static_cast<size_t>(c.player)]);
        EXPECT_EQ(s.ui->inGameOppoTeamLogo->sprite,
                  s.ui->teamLogos[static_cast<size_t>(c.opponent)]);
    }
}

}  // namespace
}  // namespace scene::test
