// The ball-by-ball cycle in game time: its waits, the wicket detour, pauses, the tutorial and
// the match start.
#include <gtest/gtest.h>

#include <string>

#include "DeliveryFixture.h"
#include "engine/core/Log.h"
#include "game/My_Scripts/PlayerPrefsX.h"

namespace game::test {
namespace {

using engine::LogCapture;

// The waits add up in frames of 1/60 s: 120 for the opening and 306 for the run-up put the first
// release at frame 426, and 360 + 180 + 306 = 846 separate one release from the next.
TEST(MatchCycle, ReleasesAtTheCycleTimes) {
    DeliveryFixture f;
    f.StartPractice(200);
    // 2 s of opening wait and the 5.1 s run-up.
    EXPECT_EQ(f.FramesToRelease(), DeliveryFixture::kOpeningFrames + DeliveryFixture::kRunUpFrames);
    EXPECT_TRUE(f.BallShown());
    EXPECT_EQ(f.bowlingManager->latestBall, &f.body->transform());
    // 6 s of play, 3 s between balls and the run-up again, ball after ball.
    for (int ball = 0; ball < 3; ++ball)
        EXPECT_EQ(f.FramesToRelease(), DeliveryFixture::kReleaseToReleaseFrames) << ball;
    // Four balls have been released but only three count, because a ball is added to the over when
    // the next delivery is chosen, not at its own release.
    EXPECT_EQ(f.overManager->currentOverBallCount, 3);
}

TEST(MatchCycle, PitchResetSixSecondsAfterRelease) {
    DeliveryFixture f;
    f.StartPractice(200);
    ASSERT_GT(f.FramesToRelease(), 0);
    EXPECT_FALSE(f.bowlingManager->canBowl);
    // The follow flag and the zoom are moved off their resting values by hand, so the checks after
    // the reset prove that the reset restores them.
    f.bowlingManager->canFollowBall = true;
    f.bowlingManager->targetFOV = 25;
    // 359 frames and then one more pin the reset to frame 360 after the release, neither sooner
    // nor later.
    f.Frames(359);
    EXPECT_TRUE(f.BallShown());
    f.Frames(1);
    // The unplayed ball reads "0", is parked hidden at the release point, the camera is back
    // at its start anchor with the normal zoom, and the next ball follows 3 s later.
    EXPECT_TRUE(f.bowlingManager->canBowl);
    EXPECT_FALSE(f.bowlingManager->canFollowBall);
    EXPECT_FALSE(f.BallShown());
    EXPECT_EQ(f.RunText(0), "0");
    EXPECT_EQ(f.body->transform().position(), f.release->position());
    EXPECT_EQ(f.camera->transform().position(),
              f.bowlingManager->bowlingCam_StartingPosition->position());
    EXPECT_EQ(f.bowlingManager->targetFOV, 60);
    EXPECT_TRUE(f.bowlingManager->IsSequenceRunning("BowlNowWithDelay"));
    EXPECT_EQ(f.overManager->currentOverBallCount, 0);
    // The 3 s between balls end here. Choosing the next delivery is what counts the previous one,
    // so the over goes from 0 to 1 only now.
    f.Frames(180);
    EXPECT_EQ(f.overManager->currentOverBallCount, 1);
}

// In frames after the release: the wicket falls at 60, the walk starts at 240, the cancelled reset
// would have come at 360, and the wicket's own reset comes at 600.
TEST(MatchCycle, WicketCancelsThePendingResetAndRebowlsAfterTheBatsmanChange) {
    DeliveryFixture f;
    f.StartPractice(200);
    ASSERT_GT(f.FramesToRelease(), 0);
    f.Frames(60);
    // Set by hand so that the panel swap checked below starts from a known state.
    f.uiManager->bottomScorePanelShowing = true;
    f.uiManager->StumpOutAndContinue();
    EXPECT_EQ(f.overManager->currentWickets, 1);
    // This is the wait that would end in the ordinary reset. Left running, it would hide the ball
    // in the middle of the batsman's walk.
    EXPECT_FALSE(f.bowlingManager->IsSequenceRunning("FollowBallForSomeTime"));

    // 3 s after the wicket the out batsman walks off in place of the one at the crease.
    f.Frames(179);
    EXPECT_FALSE(f.exitAnimator->gameObject().activeSelf());
    f.Frames(1);
    EXPECT_TRUE(f.exitAnimator->gameObject().activeSelf());
    EXPECT_FALSE(f.batsmanBody->activeSelf());
    EXPECT_TRUE(f.exitAnimator->IsInState("Exit_01"));
    EXPECT_TRUE(f.cameraClips->IsPlaying("Cam_Entry"));
    EXPECT_TRUE(f.breakupPanel->activeSelf());
    // The last-wicket panel takes the bottom panel's place.
    EXPECT_FALSE(f.uiManager->bottomScorePanelShowing);
    EXPECT_TRUE(f.scoreBottomPanel->IsPlaying("HideMainScoreHUD"));
    // The reset that was due 6 s after the release does not come.
    f.Frames(120);
    EXPECT_TRUE(f.BallShown());
    EXPECT_FALSE(f.bowlingManager->IsSequenceRunning("BowlNowWithDelay"));
    // 6 s after the walk began the pitch is reset without counting another ball.
    const int counted = f.overManager->currentOverBallCount;
    // 120 frames of the walk have already passed, so 239 more stop one frame short of its 360.
    f.Frames(239);
    EXPECT_TRUE(f.BallShown());
    f.Frames(1);
    EXPECT_FALSE(f.BallShown());
    EXPECT_FALSE(f.exitAnimator->gameObject().activeSelf());
    EXPECT_TRUE(f.batsmanBody->activeSelf());
    EXPECT_FALSE(f.breakupPanel->activeSelf());
    EXPECT_EQ(f.overManager->currentOverBallCount, counted);
}

TEST(MatchCycle, NextReleaseComesEighteenPointOneSecondsAfterAWicket) {
    DeliveryFixture f;
    f.StartPractice(200);
    ASSERT_GT(f.FramesToRelease(), 0);
    f.Frames(100);
    f.uiManager->StumpOutAndContinue();
    // The count starts at the wicket, so the 100 frames played before it do not matter. The 18.1 s
    // are 1086 frames: 3 s to the walk, 6 s of walk, 4 s until the next delivery is chosen and 5.1
    // s of run-up.
    EXPECT_EQ(f.FramesToRelease(), DeliveryFixture::kWicketToReleaseFrames);
}

TEST(MatchCycle, TenthWicketStillWalksOffButBowlsNoMore) {
    DeliveryFixture f;
    // One wicket in hand means nine are already down, so the next wicket is the tenth.
    f.AcceptChallenge({.over = 0, .runs = 0, .wicketsInHand = 1, .target = 200});
    ASSERT_GT(f.FramesToRelease(), 0);
    f.uiManager->StumpOutAndContinue();
    EXPECT_TRUE(f.overManager->matchIsOver);
    // 300 frames go past the 180 that come before the walk, so the exit must have begun although
    // the match is already over.
    f.Frames(300);
    EXPECT_TRUE(f.exitAnimator->IsInState("Exit_01"));
    // The capture starts only now, because the delivery bowled before the wicket logged its own
    // "Looking" line.
    LogCapture log;
    // FramesToRelease gives -1 when no release comes within the limit. With the 300 frames already
    // stepped, 1200 more reach well beyond the 1086 that a release after an ordinary wicket takes.
    EXPECT_EQ(f.FramesToRelease(1200), -1);
    EXPECT_FALSE(log.Contains("Looking"));
}

TEST(MatchCycle, ContinuedBallIsBowledAgainWithoutCounting) {
    DeliveryFixture f;
    f.StartPractice(200);
    ASSERT_GT(f.FramesToRelease(), 0);
    f.Frames(30);
    f.bowlingManager->BowlAfterRewardVideo();
    // Reset at once, the next delivery chosen 4 s later, the ball counted never.
    EXPECT_FALSE(f.BallShown());
    EXPECT_EQ(f.FramesToRelease(), 240 + DeliveryFixture::kRunUpFrames);
    // In the ordinary cycle the count would stand at 1 by the second release, so 0 shows that the
    // continued ball was left out.
    EXPECT_EQ(f.overManager->currentOverBallCount, 0);
}

// Each phase of the cycle stands still for as long as the time scale is 0.
class PausedCycle : public testing::TestWithParam<int> {};

// The 500 frozen frames outlast the longest single wait, 360 frames, so a wait that ran on real
// time would finish during the pause and shift the release.
TEST_P(PausedCycle, HoldsEveryWait) {
    const int pauseAt = GetParam();
    DeliveryFixture f;
    f.StartPractice(200);
    f.Frames(pauseAt);
    f.scene.time.timeScale = 0;
    f.Frames(500);
    f.scene.time.timeScale = 1;
    const int first = DeliveryFixture::kOpeningFrames + DeliveryFixture::kRunUpFrames;
    const int second = first + DeliveryFixture::kReleaseToReleaseFrames;
    // The next release after the pause comes exactly when it would have without it.
    const int next = pauseAt < first ? first : second;
    // Counting starts after the pause, so the frozen frames are left out. A pause at frame 600
    // comes after the release at 426, so the next is due at 426 + 846 = 1272, which is 672 frames
    // on.
    EXPECT_EQ(f.FramesToRelease(), next - pauseAt);
}

// Each value lies inside one phase: the opening wait ends at frame 120, the first release is at
// 426, the reset at 786, the next choice at 966 and the second release at 1272.
INSTANTIATE_TEST_SUITE_P(Phases, PausedCycle,
                         testing::Values(60,     // opening wait
                                         300,    // run-up
                                         600,    // ball in play
                                         850,    // between balls
                                         1000),  // next run-up
                         [](const auto& info) { return "Frame" + std::to_string(info.param); });

TEST(MatchCycle, MatchStartPutsInTheNextTwoBatsmen) {
    DeliveryFixture f;
    f.AcceptChallenge({.over = 12, .runs = 80, .wicketsInHand = 7, .target = 150});
    // Seven wickets in hand mean three are down. Positions count from 0, so batsmen 0 to 2 are out
    // and 3 and 4 come in.
    EXPECT_EQ(f.batsmanManager->firstBatmanIndex, 3);
    EXPECT_EQ(f.batsmanManager->secondBatsmanIndex, 4);
    EXPECT_TRUE(f.bowlingManager->playerCanBowl);
    EXPECT_TRUE(f.bowlingManager->isMatchStarted);
}

TEST(MatchCycle, EveryDeliveryCountsABallFacedForTheStriker) {
    DeliveryFixture f;
    f.AcceptChallenge({.over = 0, .runs = 0, .wicketsInHand = 8, .target = 200});
    f.FramesToRelease();
    f.FramesToRelease();
    // Eight wickets in hand put batsman 2 on strike with 3 at the other end. No runs are scored
    // between the two releases, so the strike does not change and both balls go to batsman 2.
    EXPECT_EQ(f.challengeCreator->individualPlayerBallsPlayed[2], 2);
    EXPECT_EQ(f.challengeCreator->individualPlayerBallsPlayed[3], 0);
}

TEST(MatchCycle, BowlNowStopsACameraClipAndTakesTheBowlingPose) {
    DeliveryFixture f;
    f.StartPractice(200);
    // A clip is started by hand so that BowlNow has one to stop; a clip still playing on the
    // camera could move it off the bowling pose.
    f.cameraClips->Play("Cam_Entry");
    f.Frames(10);
    LogCapture log;
    f.bowlingManager->BowlNow();
    f.Frames(1);
    EXPECT_TRUE(log.Contains("Looking"));
    EXPECT_FALSE(f.cameraClips->IsPlaying("Cam_Entry"));
    const Vec3 p = f.camera->transform().position();
    EXPECT_NEAR(p.x, 1.3f, 1e-5f);
    EXPECT_NEAR(p.y, 4.0f, 1e-5f);
    EXPECT_NEAR(p.z, -13.0f, 1e-5f);
    EXPECT_NEAR(f.camera->transform().eulerAngles().x, 25.0f, 1e-3f);
}

// Two conditions stop a delivery at different depths. Without a match BowlNow does not even reach
// the "Looking" line; with bowling off it gets past that line and stops before a delivery is
// chosen.
TEST(MatchCycle, NoDeliveryWhileTheMatchIsOverOrBowlingIsOff) {
    DeliveryFixture f;
    LogCapture log;
    f.bowlingManager->BowlNow();  // no match in play
    EXPECT_FALSE(log.Contains("Looking"));

    f.StartPractice(200);
    // This has to follow StartPractice, because starting a match leaves playerCanBowl true.
    f.bowlingManager->playerCanBowl = false;
    f.bowlingManager->BowlNow();
    // The bowling pose and the balls faced still happen; no delivery is chosen.
    EXPECT_TRUE(log.Contains("Looking"));
    EXPECT_EQ(f.bowlingManager->bowledForThisSide, "");
    // The match's own first delivery is still waiting, since no frame has been stepped, so this
    // one ball comes from the direct call.
    EXPECT_EQ(f.challengeCreator->individualPlayerBallsPlayed[0], 1);
    EXPECT_FALSE(f.bowlingManager->IsSequenceRunning("CalculateVelocityAndBowlWithDelay"));
}

TEST(MatchCycle, HideAndShowBall) {
    DeliveryFixture f;
    // Position, speed and both flags are moved off their resting values first, so the checks after
    // HideBall cannot pass by default.
    f.body->transform().SetPosition({3, 2, 1});
    f.body->SetVelocity({1, 2, 3});
    f.bowlingManager->canFollowBall = true;
    f.batsmanManager->giveInputOnce = true;
    f.bowlingManager->ShowBall();
    EXPECT_TRUE(f.BallShown());
    EXPECT_TRUE(f.trail->isPlaying());
    f.bowlingManager->HideBall();
    EXPECT_FALSE(f.BallShown());
    EXPECT_FALSE(f.trail->isEmitting());
    EXPECT_EQ(f.body->velocity(), Vec3(0));
    EXPECT_EQ(f.body->transform().position(), f.release->position());
    EXPECT_FALSE(f.bowlingManager->canFollowBall);
    EXPECT_FALSE(f.batsmanManager->giveInputOnce);
}

TEST(MatchCycle, ShowBowler) {
    DeliveryFixture f;
    f.bowlingManager->ShowBowler(false);
    EXPECT_FALSE(f.bowler->activeSelf());
    f.bowlingManager->ShowBowler(true);
    EXPECT_TRUE(f.bowler->activeSelf());
}

// --- The tutorial of a fresh install ---

std::vector<std::string> Deliveries(const LogCapture& log) {
    // Picks the lines by the text that the delivery messages share and keeps them in logged order,
    // so a test can compare the whole run of deliveries at once.
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
        if (line.text.find(" : Bowling for ") != std::string::npos) out.push_back(line.text);
    return out;
}

TEST(Tutorial, FreshInstallBowlsFourFixedDeliveriesWithNoFielders) {
    // The empty store has no "Tutorial" key, which is what makes the launch count as a fresh
    // install.
    auto store = engine::MakeMemoryStore();
    DeliveryFixture f(7, store.get());
    EXPECT_TRUE(f.bowlingManager->tutorialMode);
    EXPECT_TRUE(f.tutorialMarker->activeSelf());
    for (GameObject* fielder : f.fielders) EXPECT_FALSE(fielder->activeSelf());

    f.StartPractice(200);
    LogCapture log;
    const char* sides[] = {"Left", "Right", "Left", "Right"};
    for (int ball = 0; ball < 4; ++ball) {
        f.bowlingManager->ChooseBowlingType();
        // Each choice starts a run-up. Stopping it at once keeps the waits from piling up while
        // the loop makes its choices by hand.
        f.bowlingManager->StopAllSequences();
        EXPECT_EQ(f.bowlingManager->bowledForThisSide, sides[ball]);
        EXPECT_EQ(f.bowlingManager->tutorialBallCount, ball + 1);
        EXPECT_TRUE(f.batsmanManager->playerCanGiveInput);
        EXPECT_FALSE(f.batsmanManager->giveInputOnce);
        for (GameObject* fielder : f.fielders) EXPECT_FALSE(fielder->activeSelf());
    }
    EXPECT_EQ(Deliveries(log),
              (std::vector<std::string>{
                  "Left : Bowling for leg Glance", "Right : Bowling for Square Cut",
                  "Left : Bowling for leg Glance", "Right : Bowling for Square Cut"}));
    // The key is not written during the four fixed deliveries, so a player who leaves now gets the
    // tutorial again.
    EXPECT_FALSE(store->HasKey("Tutorial"));

    // The fifth choice is an ordinary one and ends the tutorial for good.
    f.bowlingManager->ChooseBowlingType();
    EXPECT_FALSE(f.bowlingManager->tutorialMode);
    EXPECT_EQ(store->GetInt("Tutorial"), 1);
    EXPECT_FALSE(f.tutorialMarker->activeSelf());
    for (GameObject* fielder : f.fielders) EXPECT_TRUE(fielder->activeSelf());
}

TEST(Tutorial, ARelaunchAfterItSkipsIt) {
    auto store = engine::MakeMemoryStore();
    // The key must be stored before the fixture is built, because the fixture starts the scene in
    // its constructor and the tutorial is decided by then.
    store->SetInt("Tutorial", 1);
    DeliveryFixture f(7, store.get());
    EXPECT_FALSE(f.bowlingManager->tutorialMode);
    EXPECT_FALSE(f.tutorialMarker->activeSelf());
    for (GameObject* fielder : f.fielders) EXPECT_TRUE(fielder->activeSelf());
}

TEST(Tutorial, LeavingBeforeTheFifthDeliveryRunsItAgainNextLaunch) {
    auto store = engine::MakeMemoryStore();
    {
        DeliveryFixture f(7, store.get());
        f.StartPractice(200);
        // Four choices are the most that can be made without ending the tutorial, as the fifth one
        // writes the key.
        for (int ball = 0; ball < 4; ++ball) f.bowlingManager->ChooseBowlingType();
    }
    // The first scene is already gone here, so only what it wrote to the shared store can reach
    // this launch.
    DeliveryFixture again(7, store.get());
    EXPECT_TRUE(again.bowlingManager->tutorialMode);
}

TEST(Tutorial, RunUpNeverOpensTheInputOfATutorialDelivery) {
    auto store = engine::MakeMemoryStore();
    DeliveryFixture f(7, store.get());
    f.StartPractice(200);
    // Checks every one of the 426 frames up to the first release, so a flag that opened for just
    // one frame would still be caught. The assert stops at the first such frame and prints it.
    for (int i = 0; i < DeliveryFixture::kOpeningFrames + DeliveryFixture::kRunUpFrames; ++i) {
        f.Frames(1);
        ASSERT_FALSE(f.batsmanManager->giveInputOnce) << i;
    }
}

TEST(Tutorial, SwipePromptMatchesTheDeliverySide) {
    auto store = engine::MakeMemoryStore();
    DeliveryFixture f(7, store.get());
    // The count already includes the delivery being bowled: 1 is the first, bowled to the left,
    // and 4 is the fourth, bowled to the right. The prompt goes by this count, whatever the
    // method's name says.
    f.bowlingManager->tutorialBallCount = 1;
    f.bowlingManager->ShowSwipeUIRightTutorial();
    EXPECT_TRUE(f.canvasTutorial->activeSelf());
    EXPECT_TRUE(f.leftSwipe->activeSelf());
    EXPECT_FALSE(f.rightSwipe->activeSelf());
    f.bowlingManager->tutorialBallCount = 4;
    f.bowlingManager->ShowSwipeUIRightTutorial();
    EXPECT_FALSE(f.leftSwipe->activeSelf());
    EXPECT_TRUE(f.rightSwipe->activeSelf());
}

// --- The common match start ---

struct StatusCase {
    // The mode only picks which start method the test calls; a value other than the two it
    // compares with starts a full match. The other two fields are the status of challenge 2 before
    // and after that start.
    const char* mode;
    const char* before;
    const char* after;
};

class MatchStartStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(MatchStartStatus, MarksOnlyAChallengePlayed) {
    const StatusCase c = GetParam();
    DeliveryFixture f;
    // Nine blank entries replace whatever the list held, so the entry under test begins with
    // exactly the status the case gives. This comes before the match start, which is what may
    // change it.
    f.challengeCreator->challengesStatus.assign(9, "");
    f.challengeCreator->challengesStatus[2] = c.before;
    const std::string mode = c.mode;
    if (mode == "ChallengeMode")
        f.AcceptChallenge({.over = 12, .runs = 80, .wicketsInHand = 7, .target = 150}, 2);
    else if (mode == "PracticeMode")
        f.StartPractice(200);
    else
        f.StartFullMatch(200);
    EXPECT_EQ(f.challengeCreator->challengesStatus[2], c.after);
    const auto stored = PlayerPrefsX::GetStringArray(f.scene.prefs(), "challengesStatus");
    // The stored copy is checked only where the status changes, since a start that leaves it alone
    // need not save it. Wrapping one side in std::string compares the texts rather than the two
    // pointers.
    if (std::string(c.before) != c.after) {
        // An assert, so that a missing or short stored list ends the test before entry 2 is read.
        ASSERT_EQ(stored.size(), 9u);
        EXPECT_EQ(stored[2], c.after);
    }
    EXPECT_FALSE(f.overManager->matchIsOver);
    EXPECT_TRUE(f.bowlingManager->isMatchStarted);
    EXPECT_TRUE(f.gameHUDPanel->activeSelf());
}

// Only a blank status becomes "Played". Replaying a challenge that is already won or lost keeps
// its result.
INSTANTIATE_TEST_SUITE_P(
    Modes, MatchStartStatus,
    testing::Values(StatusCase{"ChallengeMode", "", "Played"},
                    StatusCase{"ChallengeMode", "Played", "Played"},
                    StatusCase{"ChallengeMode", "Won", "Won"},
                    StatusCase{"ChallengeMode", "Lost", "Lost"},
                    // A practice or full match never touches the challenge record.
                    StatusCase{"PracticeMode", "", ""}, StatusCase{"FullMode", "", ""},
                    StatusCase{"FullMode", "Won", "Won"}));

TEST(MatchStart, StartsTheInningsAndItsDisplay) {
    DeliveryFixture f;
    // The panel and the bowler are switched off first, so finding them active afterwards shows
    // that the match start turned them on.
    f.gameHUDPanel->SetActive(false);
    f.bowler->SetActive(false);
    LogCapture log;
    f.StartPractice(200);
    EXPECT_TRUE(f.bowler->activeSelf());
    EXPECT_TRUE(f.gameHUDPanel->activeSelf());
    EXPECT_FALSE(f.uiManager->sendLocalNotificationOnce);
    EXPECT_TRUE(f.scoreBottomPanel->IsPlaying("HideRunRate"));
    // The first delivery is chosen 2 s later; the bottom panel slides in after 5 s.
    f.Frames(119);
    EXPECT_FALSE(log.Contains("Looking"));
    f.Frames(1);
    EXPECT_TRUE(log.Contains("Looking"));
    EXPECT_FALSE(f.uiManager->bottomScorePanelShowing);
    // 120 + 180 = 300 frames, the 5 s after which the bottom panel slides in.
    f.Frames(180);
    EXPECT_TRUE(f.uiManager->bottomScorePanelShowing);
    EXPECT_TRUE(f.scoreBottomPanel->IsPlaying("ShowMainScoreHUD"));
    // The delivery was chosen at frame 120, so 180 of the 306 run-up frames are gone and 126 are
    // left.
    EXPECT_EQ(f.FramesToRelease(), DeliveryFixture::kRunUpFrames - 180);
}

// Practice plays the full match's chase from the first ball whatever came before, and it is
// nobody's challenge.
TEST(MatchStart, APracticeInningsAfterAChallengeIsTheFullMatchsChase) {
    DeliveryFixture f;
    f.challengeCreator->fullMatchTotalOvers = 10;
    // Leaves 80 runs, three wickets and over 12 behind, none of which may carry over into the
    // practice innings.
    f.AcceptChallenge({.over = 12, .runs = 80, .wicketsInHand = 7, .target = 150});
    // Copied after the challenge is accepted, because accepting can itself mark it "Played"; an
    // earlier copy could differ for that reason alone.
    const auto statuses = f.challengeCreator->challengesStatus;
    f.uiManager->BackToMenu();
    f.StartPractice(140);
    EXPECT_EQ(f.uiManager->matchMode, "PracticeMode");
    EXPECT_EQ(f.overManager->currentRuns, 0);
    EXPECT_EQ(f.overManager->currentWickets, 0);
    EXPECT_EQ(f.overManager->currentOver, 0);
    EXPECT_EQ(f.overManager->targetRuns, 140);
    EXPECT_EQ(f.overManager->targetOver, 10);
    // Ten overs give 6 * 10 + 6 = 66 balls, since overs count from 0 and the one numbered 10 is
    // bowled too.
    EXPECT_EQ(f.needLine->text, "NEED 140 RUNS FROM 66 BALLS");
    // The opening pair, 0 and 1, comes in again rather than the challenge's 3 and 4.
    EXPECT_EQ(f.batsmanManager->firstBatmanIndex, 0);
    EXPECT_EQ(f.batsmanManager->secondBatsmanIndex, 1);
    EXPECT_EQ(f.challengeCreator->individualPlayerRuns,
              std::vector<int>(GameFixture::kPositions, 0));
    EXPECT_EQ(f.challengeCreator->challengesStatus, statuses);
    EXPECT_FALSE(f.overManager->matchIsOver);
    EXPECT_EQ(f.FramesToRelease(), DeliveryFixture::kOpeningFrames + DeliveryFixture::kRunUpFrames);
}

}  // namespace
}  // namespace game::test
