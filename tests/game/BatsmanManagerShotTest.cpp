// What a registered swipe does to the coming shot: the timing grade's badge and power, the
// side rule's power, and the swing when the ball reaches the batting trigger.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/BattingFixture.h"

namespace game::test {
namespace {

// One swipe and what it must do to the shot. The cuts multiply: a Left swipe on a Right delivery
// graded Earlier takes P from 2 to 2 x 0.5 / 1.5, about 0.67.
struct PowerCase {
    const char* swipe;
    const char* bowledFor;
    const char* grade;
    float power;
    float expectedPower;
    bool early, perfect, late;
};

// P stands for the delivery's power factor before the swipe.
const PowerCase kPowerCases[] = {
    // Early on the delivery's own side is judged twice: a quarter of the power.
    {"Left", "Left", "Earlier", 2, 0.5f, true, false, false},
    {"Left", "Right", "Earlier", 2, 2 * 0.5f / 1.5f, true, false, false},
    {"Left", "", "Earlier", 2, 1, true, false, false},
    {"Right", "Left", "Earlier", 2, 2 * 0.5f / 1.5f, true, false, false},
    {"Right", "Right", "Earlier", 2, 1, true, false, false},
    {"Right", "", "Earlier", 4, 2, true, false, false},
    // The perfect badge asks for power above 2, looked at before the wrong side's cut.
    {"Left", "Left", "Perfect", 3, 3, false, true, false},
    {"Right", "Left", "Perfect", 3, 2, false, true, false},
    {"Left", "Left", "Perfect", 2, 2, false, false, false},
    {"Right", "Right", "Perfect", 2.5f, 2.5f, false, true, false},
    {"Left", "Right", "Perfect", 2.1f, 2.1f / 1.5f, false, true, false},
    {"Left", "Left", "Late", 4, 4, false, false, true},
    {"Left", "Right", "Late", 4, 4 / 1.5f, false, false, true},
    {"Right", "Right", "Late", 4, 4, false, false, true},
    // No grade yet this launch: only the side rule acts.
    {"Left", "Left", "", 2, 2, false, false, false},
    {"Right", "Left", "", 6, 4, false, false, false},
    {"Left", "", "", 1.6f, 1.6f, false, false, false},
};

TEST(BattingTiming, GradeAndSideScaleThePowerAndShowTheBadges) {
    for (const PowerCase& c : kPowerCases) {
        SCOPED_TRACE(std::string(c.swipe) + " swipe, bowled " + c.bowledFor + ", grade '" +
                     c.grade + "', P " + std::to_string(c.power));
        // A new fixture for each row: a badge still showing or a power already cut would spoil the
        // next one.
        BattingFixture f;
        f.OpenWindow(c.bowledFor, c.power);
        // No ball has been released, so grading keeps the grade the test sets.
        f.bowlingManager->ballTimeState = c.grade;
        if (std::string(c.swipe) == "Left")
            f.batsmanManager->GiveBattingInputLeft();
        else
            f.batsmanManager->GiveBattingInputRight();

        // Compared within float rounding, because cuts such as 2.1 / 1.5 have no exact binary
        // value.
        EXPECT_FLOAT_EQ(f.bowlingManager->powerFactor, c.expectedPower);
        EXPECT_EQ(f.BadgeShown(f.early), c.early);
        EXPECT_EQ(f.BadgeShown(f.perfect), c.perfect);
        EXPECT_EQ(f.BadgeShown(f.late), c.late);
        EXPECT_FALSE(f.BadgeShown(f.wrongSide)) << "no operation shows the wrong-side badge";
        EXPECT_EQ(f.batsmanManager->playerChoseToHitThisSide, c.swipe);
        // The swipe is now waiting for the swing and the window is shut, so a second swipe in this
        // delivery can't cut the power again.
        EXPECT_TRUE(f.batsmanManager->isPlayerInputAvail);
        EXPECT_FALSE(f.batsmanManager->giveInputOnce);
    }
}

TEST(BattingTiming, RegisteringWithTheWindowClosedDoesNothing) {
    BattingFixture f;
    f.OpenWindow("Left", 2);
    f.batsmanManager->giveInputOnce = false;
    // A grade that would show if a call got through: an accepted Left swipe on this Left delivery
    // would cut the power from 2 to 0.5 and raise the early badge.
    f.bowlingManager->ballTimeState = "Earlier";
    f.batsmanManager->GiveBattingInputLeft();
    f.batsmanManager->GiveBattingInputRight();
    EXPECT_EQ(f.bowlingManager->powerFactor, 2);
    EXPECT_FALSE(f.batsmanManager->isPlayerInputAvail);
    EXPECT_FALSE(f.BadgeShown(f.early));
}

// A Late swipe plays the delivery's shot as it is registered, without waiting for the ball to
// reach the trigger. The side recorded then is provisional, and the swing may still replace it.
TEST(BattingTiming, LateStartsTheShotAtOnceAndSetsTheTriggerBack) {
    BattingFixture f;
    f.OpenWindow("Right", 2);
    f.batsmanManager->currentBatmanAnim = "LateCut";
    f.batsmanManager->currentBatmanAlternateAnim = "Pull";
    f.bowlingManager->ballTimeState = "Late";
    // Three different coordinates, so that the checks below can tell the axes apart: the trigger
    // takes the cursor's x and y and goes 25 behind it in z, from 1.5 to -23.5.
    f.cursor->SetPosition(Vec3(-1.2f, -1.4f, 1.5f));
    engine::LogCapture log;
    f.batsmanManager->GiveBattingInputRight();

    EXPECT_TRUE(log.Contains("WTF"));
    EXPECT_EQ(f.animator->currentStateName(), "LateCut");
    // The early start records Left even though the swipe was Right; code that reads the side
    // before the swing sees this value.
    EXPECT_EQ(f.batsmanManager->batsManHittedOn, "Left");
    const Vec3 trigger = f.battingTrigger->position();
    EXPECT_FLOAT_EQ(trigger.x, -1.2f);
    EXPECT_FLOAT_EQ(trigger.y, -1.4f);
    EXPECT_FLOAT_EQ(trigger.z, 1.5f - 25);
    EXPECT_TRUE(f.bat->isTrigger) << "starting the shot early does not make the bat solid";

    // The swing, if the ball still reaches the trigger, fixes the side from the swipe.
    f.batsmanManager->CheckForPlayerBattingInput();
    EXPECT_EQ(f.batsmanManager->batsManHittedOn, "Right");
    // Still LateCut and not Pull: the swipe matches the side bowled for, so the alternate shot
    // isn't used.
    EXPECT_EQ(f.animator->currentStateName(), "LateCut");
}

TEST(HideBatTiming, HidesEveryBadgeOneAndAHalfSecondsAfterTheSwipe) {
    BattingFixture f;
    f.OpenWindow("Left", 3);
    f.bowlingManager->ballTimeState = "Perfect";
    f.batsmanManager->GiveBattingInputLeft();
    // Shown by hand, since the swipe raises just the perfect badge. They prove that the timer also
    // hides badges the swipe didn't turn on.
    f.wrongSide->SetActive(true);
    f.early->SetActive(true);
    f.Seconds(1.45);
    EXPECT_TRUE(f.BadgeShown(f.perfect));
    f.Seconds(0.1);
    for (const GameObject* badge : {f.perfect, f.early, f.late, f.wrongSide})
        EXPECT_FALSE(f.BadgeShown(badge)) << badge->name;
}

// A chosen side, the delivery it meets, and the side and animation that must come out. An empty
// bowledFor doesn't match the swipe, so the alternate shot is played.
struct SwingCase {
    const char* chose;
    const char* bowledFor;
    // The delivery's place in its side's bowling table. It matters only when the swipe matches
    // that side: 7 turns Right into Forward on a Right delivery but leaves it Right on a Left one.
    int index;
    const char* hittedOn;
    // The state the batsman plays; "Idle" when there is no swing.
    const char* state;
};

// The delivery sets "Hook" for the matching side and "StraightDrive_03" for the other.
const SwingCase kSwings[] = {
    {"Right", "Right", 0, "Right", "Hook"},
    {"Right", "Right", 4, "Right", "Hook"},
    // The last two entries of the right table are the straight shots.
    {"Right", "Right", 5, "Right", "Hook"},
    {"Right", "Right", 6, "Forward", "Hook"},
    {"Right", "Right", 7, "Forward", "Hook"},
    {"Right", "Left", 7, "Right", "StraightDrive_03"},
    {"Right", "", 0, "Right", "StraightDrive_03"},
    {"Left", "Left", 0, "Left", "Hook"},
    {"Left", "Left", 6, "Left", "Hook"},
    // The last three of the left table.
    {"Left", "Left", 7, "Forward", "Hook"},
    {"Left", "Left", 9, "Forward", "Hook"},
    {"Left", "Right", 9, "Left", "StraightDrive_03"},
};

TEST(Swing, PlaysTheDeliverysShotAndFixesTheSidePlayed) {
    for (const SwingCase& c : kSwings) {
        SCOPED_TRACE(std::string(c.chose) + " on " + c.bowledFor + " index " +
                     std::to_string(c.index));
        BattingFixture f;
        f.batsmanManager->currentBatmanAnim = "Hook";
        f.batsmanManager->currentBatmanAlternateAnim = "StraightDrive_03";
        f.bowlingManager->bowledForThisSide = c.bowledFor;
        f.bowlingManager->randomBowlingIndex = c.index;
        f.batsmanManager->playerChoseToHitThisSide = c.chose;
        f.batsmanManager->isPlayerInputAvail = true;
        f.batsmanManager->playerCanGiveInput = true;

        f.batsmanManager->CheckForPlayerBattingInput();
        EXPECT_EQ(f.batsmanManager->batsManHittedOn, c.hittedOn);
        EXPECT_EQ(f.animator->currentStateName(), c.state);
        // The swing makes the bat solid so that the ball can hit it, and uses up the swipe, so it
        // can't be played a second time.
        EXPECT_FALSE(f.bat->isTrigger);
        EXPECT_FALSE(f.batsmanManager->isPlayerInputAvail);
        EXPECT_FALSE(f.batsmanManager->playerCanGiveInput);
    }
}

TEST(Swing, WithoutASwipeTheBatsmanLetsTheBallPass) {
    BattingFixture f;
    f.batsmanManager->currentBatmanAnim = "Hook";
    f.bowlingManager->bowledForThisSide = "Left";
    f.batsmanManager->playerCanGiveInput = true;
    f.batsmanManager->CheckForPlayerBattingInput();
    EXPECT_EQ(f.animator->currentStateName(), "Idle");
    // A trigger doesn't block the ball, which therefore goes through the bat instead of bouncing
    // off it.
    EXPECT_TRUE(f.bat->isTrigger);
    EXPECT_EQ(f.batsmanManager->batsManHittedOn, "");
    EXPECT_TRUE(f.batsmanManager->playerCanGiveInput) << "the window may still take a swipe";
}

// Calls the swing step directly with a swipe pending but no side. The swipe is dropped all the
// same, so it can't be left over for later.
TEST(Swing, WithNoSideChosenOnlyClearsTheSwipe) {
    BattingFixture f;
    f.batsmanManager->currentBatmanAnim = "Hook";
    f.batsmanManager->isPlayerInputAvail = true;
    f.batsmanManager->PlayBatAnimWRToPitchAndBounce();
    EXPECT_EQ(f.animator->currentStateName(), "Idle");
    EXPECT_TRUE(f.bat->isTrigger);
    EXPECT_FALSE(f.batsmanManager->isPlayerInputAvail);
}

TEST(HittingAnims, ForwardNeverDrawsTheLastStraightShot) {
    BattingFixture f;
    std::set<std::string> played;
    // Enough draws to see the whole range: if the four shots are equally likely, the chance of
    // missing one is about 4 x 0.75^200, which is practically nil.
    for (int i = 0; i < 200; ++i) {
        f.animator->Play("Idle");
        f.batsmanManager->PlayAnyOnePlayerForwardHittingAnim();
        played.insert(std::string(f.animator->currentStateName()));
        EXPECT_EQ(f.batsmanManager->batsManHittedOn, "Forward");
    }
    // Comparing whole sets checks both directions: no other shot was played, and all four of these
    // came up.
    EXPECT_EQ(played, (std::set<std::string>{"OnDrive", "OffDrive", "StraightDrive_03",
                                             "DefenceFront_01"}));
}

TEST(HittingAnims, ReverseCoverAndSideShots) {
    BattingFixture f;
    f.batsmanManager->PlayAnyOnePlayerReverseHittingAnim();
    EXPECT_EQ(f.animator->currentStateName(), "ReverseSweep");
    EXPECT_EQ(f.batsmanManager->batsManHittedOn, "Reverse");

    f.batsmanManager->PlayCoverShot();
    EXPECT_EQ(f.animator->currentStateName(), "CoverDrive_01");

    // The right-side method plays the shot already set for the delivery, without drawing one, so
    // the name has to be filled in first.
    f.batsmanManager->currentBatmanAnim = "SquereCut_01";
    engine::LogCapture log;
    f.batsmanManager->PlayAnyOnePlayerRightSideHittingAnim();
    EXPECT_EQ(f.animator->currentStateName(), "SquereCut_01");
    EXPECT_EQ(f.batsmanManager->batsManHittedOn, "Right");
    EXPECT_TRUE(log.Contains("WTF"));
}

}  // namespace
}  // namespace game::test
