// Wickets: the bowled sequence, taking the wicket into the score, the last-wicket panel, the
// batsman who comes in, the continue panel and the tenth wicket.
#include "BallFixture.h"
#include "engine/core/Log.h"

namespace game::test {
namespace {

class WicketTest : public ::testing::Test {
  protected:
    void SetUp() override { Begin(fx, 2, 0); }

    static void Begin(BallFixture& f, int wickets, int ballOfOver) {
        f.AcceptChallenge({.over = 7, .runs = 61, .wicketsInHand = 10 - wickets, .target = 150}, 0);
        f.HoldDeliveries();
        f.overManager->currentOverBallCount = ballOfOver;
        f.challengeCreator->challengesStatus.assign(9, "");
        f.challengeCreator->individualPlayerBallsPlayed[static_cast<size_t>(wickets)] = 14;
        f.challengeCreator->individualPlayerRuns[static_cast<size_t>(wickets)] = 23;
        f.challengeCreator->individualPlayerNoOfFour[static_cast<size_t>(wickets)] = 3;
        f.challengeCreator->individualPlayerNoOfSix[static_cast<size_t>(wickets)] = 1;
    }

    static std::string NameAt(BallFixture& f, int index) {
        return f.dressingRoom->GetCurrentCountryTeamPlayerNames()[static_cast<size_t>(index)];
    }

    BallFixture fx{4};
};

TEST_F(WicketTest, BowledBannerRunsItsLengthThenTheWicketIsTaken) {
    const std::string outName = NameAt(fx, 2);
    fx.Touch(*fx.stump);
    EXPECT_EQ(fx.ball->noOfTimesBallContactedWithStump, 1);
    EXPECT_TRUE(fx.bowledBanner->isPlaying());
    EXPECT_EQ(fx.bowlingManager->targetFOV, 60);
    EXPECT_TRUE(fx.sfxSource->isPlaying());  // the crowd groans

    // A second touch of the stumps does not take a second wicket.
    fx.Touch(*fx.stump);
    fx.Seconds(2.4);
    EXPECT_EQ(fx.overManager->currentWickets, 2);
    fx.Seconds(0.2);

    EXPECT_EQ(fx.overManager->currentWickets, 3);
    EXPECT_EQ(fx.scoreLine->text, "IND 61/3");
    EXPECT_EQ(fx.RunText(0), "w");
    EXPECT_EQ(fx.overManager->currentOverBallCount, 1);  // the wicket ball is counted
    EXPECT_EQ(fx.overCounter->text, "7.2");
    // The out batsman's figures, then the next in the order takes strike.
    EXPECT_EQ(fx.wicketLabels[0]->text, outName);
    EXPECT_EQ(fx.wicketLabels[1]->text, "14");
    EXPECT_EQ(fx.wicketLabels[2]->text, "23");
    EXPECT_EQ(fx.wicketLabels[3]->text, "3");
    EXPECT_EQ(fx.wicketLabels[4]->text, "1");
    EXPECT_EQ(fx.batsmanManager->firstBatmanIndex, 4);
    EXPECT_EQ(fx.batsmanManager->secondBatsmanIndex, 3);
    EXPECT_TRUE(fx.bowlingManager->IsSequenceRunning("BowlAfterBatsmanOutAndInAnim"));
    EXPECT_FALSE(fx.overManager->matchIsOver);
    EXPECT_EQ(fx.scene.time.timeScale, 1);

    fx.Seconds(5);
    EXPECT_EQ(fx.overManager->currentWickets, 3);
}

TEST_F(WicketTest, ABallThatTouchedTheBatIsStillBowledAndStillGetsItsRuns) {
    fx.FloatBall({0, 20, -30}, {0, 0, 0});
    fx.batsmanManager->batsManHittedOn = "";
    fx.ball->runLayersHitCount = 2;
    fx.Touch(*fx.bat);
    fx.Touch(*fx.stump);
    fx.Seconds(2.6);
    EXPECT_EQ(fx.overManager->currentWickets, 3);
    fx.Seconds(1.5);
    EXPECT_EQ(fx.overManager->currentRuns, 63);
}

// On the last ball of an over the over's end has already changed strike when the wicket is
// counted, whatever the ball before it brought. The batsman who is out leaves, his partner
// stays, the new batsman takes strike, and the panel shows the out batsman's figures.
TEST_F(WicketTest, LastBallWicketKeepsThePartnerInAndShowsTheOutBatsmansFigures) {
    struct Case {
        const char* name;
        int lastRun;
        bool overEndSwaps;
    };
    const Case cases[] = {{"even runs off the previous ball", 0, true},
                          {"odd runs off the previous ball", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BallFixture f(6);
        Begin(f, 2, 5);
        f.overManager->lastRunInt = c.lastRun;
        f.uiManager->StumpOutAndContinue();

        EXPECT_EQ(f.overManager->currentOver, 8);
        EXPECT_EQ(f.overManager->currentOverBallCount, 0);
        EXPECT_EQ(f.batsmanManager->firstBatmanIndex, 4);
        EXPECT_EQ(f.batsmanManager->secondBatsmanIndex, 3);
        // The panel names the batsman who is out, whichever end the over's end left him at.
        EXPECT_EQ(f.wicketLabels[0]->text, NameAt(f, 2));
    }
}

TEST_F(WicketTest, TenthWicketEndsTheMatchButTheWalkOffStillPlays) {
    BallFixture f(8);
    Begin(f, 9, 3);
    engine::LogCapture log;
    f.Touch(*f.stump);
    f.Seconds(2.6);
    EXPECT_EQ(f.overManager->currentWickets, 10);
    EXPECT_TRUE(f.overManager->matchIsOver);
    EXPECT_FALSE(f.bowlingManager->isMatchStarted);
    EXPECT_TRUE(log.Contains("All Out"));
    EXPECT_EQ(f.scoreLine->text, "IND 61/10");
    EXPECT_TRUE(f.bowlingManager->IsSequenceRunning("BowlAfterBatsmanOutAndInAnim"));

    f.Seconds(2.1);
    EXPECT_TRUE(f.breakupYouLose->activeSelf());
    EXPECT_EQ(f.challengeCreator->challengesStatus[0], "Lost");

    // The batsman change runs to its end, and no ball follows it.
    log.Clear();
    const auto balls = f.challengeCreator->individualPlayerBallsPlayed;
    f.Seconds(15);
    EXPECT_FALSE(log.Contains("Looking"));
    EXPECT_EQ(f.challengeCreator->individualPlayerBallsPlayed, balls);
    EXPECT_EQ(f.overManager->currentWickets, 10);
}

TEST_F(WicketTest, WicketResumesTheGameUnlessThePauseScreenIsUp) {
    fx.uiManager->ShowRewardVideoPanelStumpOut(true);
    EXPECT_EQ(fx.scene.time.timeScale, 0);
    EXPECT_TRUE(fx.continuePanel->activeSelf());
    fx.uiManager->StumpOutAndContinue();
    EXPECT_FALSE(fx.continuePanel->activeSelf());
    EXPECT_EQ(fx.scene.time.timeScale, 1);

    fx.pauseScreen->SetActive(true);
    fx.uiManager->StumpOutAndContinue();
    EXPECT_EQ(fx.scene.time.timeScale, 0);
    EXPECT_EQ(fx.overManager->currentWickets, 4);
}

}  // namespace
}  // namespace game::test
