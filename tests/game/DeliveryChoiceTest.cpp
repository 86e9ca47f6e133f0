// Choosing, setting up and aiming a delivery; the launch formula and the timing grades.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "DeliveryFixture.h"
#include "engine/core/Log.h"

namespace game::test {
namespace {

using engine::LogCapture;
using BM = BowlingManager;
using Bat = BatsmanManager;

// A marker in the table, not a power: the powers the rows name are all positive. It asks for the
// range check in place of an exact match.
constexpr float kStrong = -1;

// Everything one bowling routine is expected to leave behind. The routine and the transforms are
// pointers to members, so one table can serve a new fixture for each row.
struct RoutineCase {
    const char* name;
    void (BM::*routine)();
    const char* log;
    // The marker whose position the batting trigger must take over; target does the same for the
    // point near the stumps.
    Transform* Bat::*trigger;
    Transform* BM::*target;
    // Corners of the aiming rectangle as the routine stores them. Min may be the larger number, as
    // in the z range -2.15 to -3.3 of CoverDrive_01.
    float xMin, xMax, zMin, zMax;
    float power;  // kStrong: the strong random power
    const char* anim;
    const char* alternate;  // nullptr: left as it was
};

// A routine's name doesn't always give its animation: UpperCut_01 plays SquereCut_01 and leaves
// the alternate alone, and Defence falls back on Sweep. Equal corners, as for Hook at 1.2 and
// -1.95, fix the aim to a single point.
const RoutineCase kRoutines[] = {
    {"CoverDrive_01", &BM::BowlForCoverDrive_01, "Left : Bowling for CoverDrive",
     &Bat::batAnimationTrigger_LeftPos_CoverShot01, &BM::targetNearStump_Left_CoverDrive_01, 0.6f,
     0.9f, -2.15f, -3.3f, 2, "CoverDrive_01", "CoverDrive_01"},
    {"FlickShot", &BM::BowlForFlickShot, "Left : Bowling for Flick Shot",
     &Bat::batAnimationTrigger_LeftPos_FlickShot, &BM::targetNearStump_Left_FlickShot, 0.7f, 0.8f,
     -4.15f, -4, kStrong, "FlickShot_01", "FlickShot_01"},
    {"Hook", &BM::BowlForHook, "Left : Bowling for Hook", &Bat::batAnimationTrigger_LeftPos_Hook,
     &BM::targetNearStump_Left_Hook, 1.2f, 1.2f, -1.95f, -1.95f, kStrong, "Hook",
     "StraightDrive_03"},
    {"LegGlance", &BM::BowlForLegGlance, "Left : Bowling for leg Glance",
     &Bat::batAnimationTrigger_LeftPos_LegGlance, &BM::targetNearStump_Left_LegGlance, 0.7f, 1.2f,
     -0.35f, -0.3f, 2, "LegGlance", "LegGlance"},
    {"HelicaptorShot", &BM::BowlForHelicaptorShot, "Left : Bowling for Helicoptor Shot",
     &Bat::batAnimationTrigger_LeftPos_Helicaptor, &BM::targetNearStump_Left_HelicoptorShot, 0.7f,
     1.2f, 0.15f, 0.3f, kStrong, "HelicaptorShot_01", "HelicaptorShot_01"},
    {"Pull", &BM::BowlForPull, "Left : Bowling for pull", &Bat::batAnimationTrigger_LeftPos_Pull,
     &BM::targetNearStump_Left_Pull_Pos, 1, 1, -2, -2, 2, "Pull", "Pull"},
    {"Sweep", &BM::BowlForSweep, "Left : Bowling for Sweep",
     &Bat::batAnimationTrigger_LeftPos_Sweep, &BM::targetNearStump_Left_Sweep, 1, 1, -2.35f, -2.7f,
     3, "Sweep", "Sweep"},
    {"OnDrive_02", &BM::BowlForOnDrive_02, "Right : Bowling for OnDrive",
     &Bat::batAnimationTrigger_RightPos_OnDrive_02, &BM::targetNearStump_Right_OnDrive_02_pos,
     -1.5f, -1, -1.2f, 0.35f, 1, "OnDrive_02", "Pull"},
    {"LateCut", &BM::BowlForLateCut, "Right : Bowling for LateCut",
     &Bat::batAnimationTrigger_RightPos_LateCut, &BM::targetNearStump_Right_LateCut_pos, -1.5f,
     -0.5f, 1.2f, 1.95f, kStrong, "LateCut", "Pull"},
    {"CoverDrive_02", &BM::BowlForCoverDrive_02, "Right : Bowling for Cover Drive",
     &Bat::batAnimationTrigger_RightPos_CoverDrive_02, &BM::targetNearStump_Right_CoverDrive_02_Pos,
     -1.5f, -0.5f, -3.55f, 0.3f, 3, "CoverDrive_02", "CoverDrive_02"},
    {"Defence", &BM::BowlForDefence, "Right : Bowling for Defence",
     &Bat::batAnimationTrigger_RightPos_Defence, &BM::targetNearStump_Right_Defence, -1, -0.5f,
     -5.55f, -3.3f, 1.6f, "Defence", "Sweep"},
    {"SquareCut_01", &BM::BowlForSquareCut_01, "Right : Bowling for Square Cut",
     &Bat::batAnimationTrigger_RightPos_SquareCut_01, &BM::targetNearStump_Right_SquereCut_01,
     -1.5f, -1.5f, -5.55f, -5.55f, kStrong, "SquereCut_01", "SquereCut_01"},
    {"UpperCut_01", &BM::BowlForUpperCut_01, "Right : Bowling for UpperCut",
     &Bat::batAnimationTrigger_RightPos_UpperCut_01, &BM::targetNearStump_Right_UpperCut_01, -1,
     -0.5f, -4.25f, -3.75f, 1, "SquereCut_01", nullptr},
};

// Runs the test below once for each row of kRoutines, with a new fixture every time.
class DeliveryRoutine : public testing::TestWithParam<RoutineCase> {};

// Calls the routine directly, with no random choice involved, and compares each field it sets with
// the row.
TEST_P(DeliveryRoutine, SetsTheDeliveryUpAsItsRowSays) {
    const RoutineCase& c = GetParam();
    DeliveryFixture f;
    // A word no routine sets, so a row with a null alternate can tell untouched from overwritten.
    f.batsmanManager->currentBatmanAlternateAnim = "Before";
    // Has to exist before the routine runs, or its line would go by unrecorded.
    LogCapture log;
    (f.bowlingManager->*c.routine)();
    EXPECT_TRUE(log.Contains(c.log));
    // The expected position is looked up through the member pointer, so the table holds no
    // coordinates that could drift from the fixture's.
    EXPECT_EQ(f.battingTrigger->transform.position(), (f.batsmanManager->*c.trigger)->position());
    EXPECT_EQ(f.targetNearStump->position(), (f.bowlingManager->*c.target)->position());
    EXPECT_FLOAT_EQ(f.bowlingManager->cursorObjXPosMin, c.xMin);
    EXPECT_FLOAT_EQ(f.bowlingManager->cursorObjXPosMax, c.xMax);
    EXPECT_FLOAT_EQ(f.bowlingManager->cursorObjZPosMin, c.zMin);
    EXPECT_FLOAT_EQ(f.bowlingManager->cursorObjZPosMax, c.zMax);
    // An exact comparison is enough, as the marker is copied from the table and not calculated.
    if (c.power == kStrong) {
        // The strong power is random, so only its range of 4 to 6 can be checked here; its odds
        // have their own test further down.
        EXPECT_GE(f.bowlingManager->powerFactor, 4.0f);
        EXPECT_LE(f.bowlingManager->powerFactor, 6.0f);
    } else {
        EXPECT_FLOAT_EQ(f.bowlingManager->powerFactor, c.power);
    }
    EXPECT_EQ(f.batsmanManager->currentBatmanAnim, c.anim);
    EXPECT_EQ(f.batsmanManager->currentBatmanAlternateAnim, c.alternate ? c.alternate : "Before");
}

INSTANTIATE_TEST_SUITE_P(Tables, DeliveryRoutine, testing::ValuesIn(kRoutines),
                         [](const auto& info) { return std::string(info.param.name); });

// Forward routines set up less than the side ones: no power, no animation and no log line.
// StraightDrive_03 stands for them here.
TEST(DeliveryRoutine, ForwardRoutinesMoveOnlyTheTriggerTheTargetAndTheRectangle) {
    DeliveryFixture f;
    // No row of the table uses 7, so a power written by the routine would show.
    f.bowlingManager->powerFactor = 7;
    f.batsmanManager->currentBatmanAnim = "Before";
    LogCapture log;
    f.bowlingManager->BowlForStraightDrive_03();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(f.battingTrigger->transform.position(),
              f.batsmanManager->batAnimationTrigger_ForwardPos_StraightDrive_03->position());
    EXPECT_EQ(f.targetNearStump->position(),
              f.bowlingManager->targetNearStump_Forward_StraightDrive_03->position());
    EXPECT_FLOAT_EQ(f.bowlingManager->cursorObjXPosMin, -1);
    EXPECT_FLOAT_EQ(f.bowlingManager->cursorObjXPosMax, -0.5f);
    EXPECT_FLOAT_EQ(f.bowlingManager->cursorObjZPosMin, 2.25f);
    EXPECT_FLOAT_EQ(f.bowlingManager->cursorObjZPosMax, 2.75f);
    EXPECT_EQ(f.bowlingManager->powerFactor, 7);
    EXPECT_EQ(f.batsmanManager->currentBatmanAnim, "Before");
}

// The order matters because randomBowlingIndex is a position in these lists, and the tallies and
// the tutorial check below depend on it.
TEST(DeliveryLists, HoldTheRoutinesInTableOrder) {
    DeliveryFixture f;
    // Fatal, because the loops index the lists by these sizes. The right list has five entries and
    // leaves out UpperCut.
    ASSERT_EQ(f.bowlingManager->leftBowlingFunctions.size(), 7u);
    ASSERT_EQ(f.bowlingManager->rightBowlingFunctions.size(), 5u);
    ASSERT_EQ(f.bowlingManager->forwardBowlingFunctions.size(), 5u);
    // Spelled exactly as in the log lines, which is how an entry of the list is recognised once it
    // has been called.
    const char* left[] = {"CoverDrive",      "Flick Shot", "Hook", "leg Glance",
                          "Helicoptor Shot", "pull",       "Sweep"};
    const char* right[] = {"OnDrive", "LateCut", "Cover Drive", "Defence", "Square Cut"};
    for (size_t i = 0; i < 7; ++i) {
        // A new capture for each call, so a line from an earlier routine can't satisfy the check.
        LogCapture log;
        f.bowlingManager->leftBowlingFunctions[i]();
        EXPECT_TRUE(log.Contains(std::string("Left : Bowling for ") + left[i])) << i;
    }
    for (size_t i = 0; i < 5; ++i) {
        LogCapture log;
        f.bowlingManager->rightBowlingFunctions[i]();
        EXPECT_TRUE(log.Contains(std::string("Right : Bowling for ") + right[i])) << i;
    }
}

// --- Many seeded choices ---

struct Tally {
    // The base for the shares of the right side and of the gate. Shares of single routines are
    // taken within their own side instead.
    int deliveries = 0;
    int right = 0;
    int gate = 0;
    // The sizes match the left and right lists, and the slot number is the index drawn.
    std::array<int, 7> left{};
    std::array<int, 5> rightEntries{};
    int leftTotal = 0;
    // Set when a choice names neither side, or lands on a trigger that belongs to a forward
    // routine or to UpperCut.
    bool strayRoutine = false;
};

// Draws many deliveries on one fixture and counts where they went. Its own expectations hold for
// every caller; the shares are left to the tests.
Tally ChooseMany(DeliveryFixture& f, int count, const std::string& category) {
    // All nine challenges get the same category, so the result doesn't depend on which of them is
    // current.
    f.challengeCreator->targetCategory.assign(9, category);
    f.challengeCreator->currentChallengeIndex = 4;
    // Choices only: without canBowl the aim and the run-up stay off.
    f.bowlingManager->canBowl = false;
    Tally t;
    LogCapture log;
    for (int i = 0; i < count; ++i) {
        f.bowlingManager->ChooseBowlingType();
        const int entry = f.bowlingManager->randomBowlingIndex;
        t.deliveries += 1;
        // Read after each choice, since every delivery rolls the gate again.
        if (f.gate->activeSelf()) t.gate += 1;
        if (f.bowlingManager->bowledForThisSide == "Right") {
            t.right += 1;
            // at() throws on an index beyond the list, where plain indexing would write past the
            // array.
            t.rightEntries.at(static_cast<size_t>(entry)) += 1;
        } else if (f.bowlingManager->bowledForThisSide == "Left") {
            t.leftTotal += 1;
            t.left.at(static_cast<size_t>(entry)) += 1;
        } else {
            t.strayRoutine = true;
        }
        // The trigger's position serves as the routine's identity: forward routines write no log
        // line, so this is how one would be noticed.
        const Vec3 trigger = f.battingTrigger->transform.position();
        for (auto field : {&Bat::batAnimationTrigger_RightPos_UpperCut_01,
                           &Bat::batAnimationTrigger_ForwardPos_OnDrive,
                           &Bat::batAnimationTrigger_ForwardPos_OffDrive,
                           &Bat::batAnimationTrigger_ForwardPos_StraightDrive_03,
                           &Bat::batAnimationTrigger_ForwardPos_DefenceFront_01,
                           &Bat::batAnimationTrigger_ForwardPos_StraightDrive_01})
            if ((f.batsmanManager->*field)->position() == trigger) t.strayRoutine = true;
    }
    EXPECT_EQ(log.Count("UpperCut"), 0);
    // Each side routine logs one such line, so as many lines as choices means that every choice
    // ran exactly one of them.
    EXPECT_EQ(log.Count(" : Bowling for "), count);
    return t;
}

// Right is expected in 5 of 9 deliveries. Of 4500 that is about 2500 right and 2000 left, or some
// 500 for each right routine and 285 for each left one, enough for the tolerances used.
TEST(DeliveryDraws, SidesAndRoutinesComeUpInTheirShares) {
    DeliveryFixture f(11);
    const Tally t = ChooseMany(f, 4500, "EASY");
    EXPECT_FALSE(t.strayRoutine);
    EXPECT_NEAR(static_cast<double>(t.right) / t.deliveries, 5.0 / 9, 0.03);
    // Divided by the left total, not by all deliveries: the side is settled first and each routine
    // on it is equally likely.
    for (int n : t.left) EXPECT_NEAR(static_cast<double>(n) / t.leftTotal, 1.0 / 7, 0.035);
    for (int n : t.rightEntries) EXPECT_NEAR(static_cast<double>(n) / t.right, 1.0 / 5, 0.035);
}

// A category word and the share of deliveries that should have the gate active.
struct GateCase {
    const char* category;
    double share;
};

class GateRate : public testing::TestWithParam<GateCase> {};

// With 1800 deliveries the expected counts are round numbers, such as 200 for EASY and 1000 for
// HARD.
TEST_P(GateRate, ArmsTheGateByDifficulty) {
    DeliveryFixture f(23);
    const Tally t = ChooseMany(f, 1800, GetParam().category);
    EXPECT_NEAR(static_cast<double>(t.gate) / t.deliveries, GetParam().share, 0.03);
    // Choosing a delivery also copies the category of the current challenge into the bowling
    // manager.
    EXPECT_EQ(f.bowlingManager->currentTargetCategory, GetParam().category);
}

// The words are matched with their case: Easy is not EASY, and gets 2 in 9 instead of 1 in 9.
INSTANTIATE_TEST_SUITE_P(Difficulties, GateRate,
                         testing::Values(GateCase{"EASY", 1.0 / 9}, GateCase{"MEDIUM", 3.0 / 9},
                                         GateCase{"HARD", 5.0 / 9}, GateCase{"Easy", 2.0 / 9},
                                         GateCase{"", 2.0 / 9}),
                         [](const auto& info) {
                             // Test names must not be empty and may hold only letters, digits and
                             // underscores, so the empty category needs a name of its own.
                             const std::string c = info.param.category;
                             return c.empty() ? std::string("None") : c + "_";
                         });

// 7 draws in 9 should give exactly 4, about 2100 of the 2700; the others lie between 4 and 6.
TEST(DeliveryDraws, StrongPowerIsFourOrNowAndThenUpToSix) {
    DeliveryFixture f(5);
    int four = 0;
    constexpr int kDraws = 2700;
    for (int i = 0; i < kDraws; ++i) {
        const float p = f.bowlingManager->GetHighestRandomPowerFactor();
        ASSERT_GE(p, 4.0f);
        ASSERT_LE(p, 6.0f);
        // Exact equality works because the common result is the plain value 4.
        if (p == 4.0f) four += 1;
    }
    EXPECT_NEAR(static_cast<double>(four) / kDraws, 7.0 / 9, 0.03);
}

// The tutorial fixes which delivery is bowled but not the gate, which still follows the category's
// odds.
TEST(DeliveryDraws, GateIsRolledForTutorialDeliveriesToo) {
    auto store = engine::MakeMemoryStore();
    DeliveryFixture f(3, store.get());
    f.challengeCreator->targetCategory.assign(9, "HARD");
    f.bowlingManager->canBowl = false;
    int armed = 0;
    for (int round = 0; round < 200; ++round) {
        // Both fields are set again in each round, so that every choice is the first tutorial ball
        // and gives entry 3.
        f.bowlingManager->tutorialMode = true;
        f.bowlingManager->tutorialBallCount = 0;
        f.bowlingManager->ChooseBowlingType();
        ASSERT_EQ(f.bowlingManager->randomBowlingIndex, 3);
        if (f.gate->activeSelf()) armed += 1;
    }
    // At the HARD share of 5 in 9, about 111 of 200 are expected. The wide band only rules out a
    // gate that is hardly ever or nearly always armed.
    EXPECT_GT(armed, 60);
    EXPECT_LT(armed, 160);
}

// --- The keeper, the aim and the gate ---

TEST(DeliverySetUp, KeeperLinesUpWithTheTargetPoint) {
    // Each choice puts the keeper in line with the new target and back into his waiting pose.
    DeliveryFixture f;
    // Starts him in a catch, so the return to the waiting state at the end is a real change.
    f.keeperAnimator->Play("HighCatch_01");
    f.bowlingManager->ChooseBowlingType();
    const Vec3 keeper = f.keeper->transform.position();
    // Only x follows the target point; height and depth are fixed.
    EXPECT_FLOAT_EQ(keeper.x, f.targetNearStump->position().x);
    EXPECT_FLOAT_EQ(keeper.y, -1.5f);
    EXPECT_FLOAT_EQ(keeper.z, 6.7f);
    EXPECT_TRUE(f.keeperAnimator->IsInState("Keeper_Sit_Stand 0"));
}

// An aiming rectangle with its corners in the order a routine would store them.
struct AimCase {
    float xMin, xMax, zMin, zMax;
};

class AutoAim : public testing::TestWithParam<AimCase> {};

// The aim is random, so each rectangle is tried 50 times.
TEST_P(AutoAim, PicksAPointOfTheRectangleAboveThePitch) {
    const AimCase c = GetParam();
    DeliveryFixture f(9);
    for (int i = 0; i < 50; ++i) {
        f.bowlingManager->cursorObjXPosMin = c.xMin;
        f.bowlingManager->cursorObjXPosMax = c.xMax;
        f.bowlingManager->cursorObjZPosMin = c.zMin;
        f.bowlingManager->cursorObjZPosMax = c.zMax;
        f.bowlingManager->AutoAim();
        const Vec3 aim = f.bowlingManager->cursorObjNewPos;
        // Sorted here because a row may give the higher number first; the draw has to cope with
        // both orders.
        EXPECT_GE(aim.x, std::min(c.xMin, c.xMax));
        EXPECT_LE(aim.x, std::max(c.xMin, c.xMax));
        EXPECT_GE(aim.z, std::min(c.zMin, c.zMax));
        EXPECT_LE(aim.z, std::max(c.zMin, c.zMax));
        // The height is a constant of the pitch and not part of the rectangle.
        EXPECT_FLOAT_EQ(aim.y, -1.4f);
        // Aiming also starts the sequence that later releases the ball, so a successful aim
        // commits the delivery.
        EXPECT_TRUE(f.bowlingManager->IsSequenceRunning("CalculateVelocityAndBowlWithDelay"));
    }
}

INSTANTIATE_TEST_SUITE_P(Rectangles, AutoAim,
                         testing::Values(AimCase{0.6f, 0.9f, -2.15f, -3.3f},     // z high first
                                         AimCase{-1.5f, -1.5f, -5.55f, -5.55f},  // one point
                                         AimCase{-1.5f, -0.5f, 1.2f, 1.95f}));

// With bowling off, AutoAim must neither move the aim nor start the sequence. ChooseMany relies on
// this when it only wants choices.
TEST(AutoAimGuard, RefusesWhileBowlingIsOff) {
    DeliveryFixture f;
    // Moves the rectangle away from the origin, so an aim drawn by mistake could not be taken for
    // the untouched zero.
    f.bowlingManager->cursorObjXPosMin = f.bowlingManager->cursorObjXPosMax = 1;
    f.bowlingManager->canBowl = false;
    f.bowlingManager->AutoAim();
    EXPECT_EQ(f.bowlingManager->cursorObjNewPos, Vec3(0));
    EXPECT_FALSE(f.bowlingManager->IsSequenceRunning("CalculateVelocityAndBowlWithDelay"));
}

// The cursor moves a fixed distance per second, whatever is left to go, and must not overshoot.
TEST(AimCursor, GlidesAtFivePointThreeUnitsASecondAndRestsOnTheAim) {
    DeliveryFixture f;
    f.cursor->SetPosition({0, -1.4f, 0});
    f.bowlingManager->cursorObjNewPos = {0, -1.4f, 1};
    f.Frames(6);
    // Six frames of 1/60 second at 5.3 units a second make 0.53 units.
    EXPECT_NEAR(f.cursor->position().z, 6 * 5.3f / 60, 1e-4f);
    // Twelve frames would cover 1.06 units, more than the single unit to go, so the cursor must
    // stop exactly on the aim.
    f.Frames(6);
    EXPECT_EQ(f.cursor->position(), Vec3(0, -1.4f, 1));
}

// Follows one delivery along its timeline, checking the frame before each event and the frame of
// the event itself. Changing a delay in the sequence means changing the frame counts here.
TEST(RunUp, ShowsTheCursorPlaysTheClipOpensTheInputAndReleases) {
    DeliveryFixture f;
    f.uiManager->arrowLeft = &f.scene.CreateObject("ArrowLeft");
    // The routine must come before AutoAim, which reads its rectangle. Pull's rectangle is a
    // single point, so the aim is known.
    f.bowlingManager->BowlForPull();
    f.bowlingManager->AutoAim();
    EXPECT_TRUE(f.cursor->gameObject->activeSelf());
    EXPECT_FALSE(f.uiManager->arrowLeft->activeSelf());
    // A leftover touch position, to show that it is cleared when the run-up clip starts.
    f.batsmanManager->fp = {5, 5, 0};
    // The clip starts on frame 120, two seconds after the aim at 60 frames a second.
    f.Frames(119);
    EXPECT_FALSE(f.cameraClips->IsPlaying("Cam_BowlingFollowAnim"));
    f.Frames(1);
    EXPECT_TRUE(f.cameraClips->IsPlaying("Cam_BowlingFollowAnim"));
    EXPECT_EQ(f.batsmanManager->fp, Vec3(0));
    // Input opens one second after the clip, on frame 180 of the whole.
    f.Frames(59);
    EXPECT_FALSE(f.batsmanManager->giveInputOnce);
    f.Frames(1);
    EXPECT_TRUE(f.batsmanManager->giveInputOnce);
    // Set by hand so that the release has something to clear.
    f.bowlingManager->ballCaught = true;
    // The ball leaves 126 frames after the input opens, 2.1 seconds, on frame 306 of the whole.
    f.Frames(125);
    EXPECT_FALSE(f.BallShown());
    f.Frames(1);
    // Launched from the release point, aimed to meet the cursor one second later.
    EXPECT_TRUE(f.BallShown());
    EXPECT_FALSE(f.bowlingManager->ballCaught);
    const Vec3 v = f.body->velocity();
    // Calculated from the cursor's present position; it has long since come to rest on the aim.
    const Vec3 expected =
        f.bowlingManager->CalculateVelocity(f.cursor->position(), f.release->position(), 1);
    EXPECT_NEAR(glm::distance(v, expected), 0, 1e-4f);
    // A dot product of 1 means the release point was turned to face along the launch.
    EXPECT_NEAR(glm::dot(f.release->forward(), glm::normalize(v)), 1, 1e-4f);
    EXPECT_EQ(f.bowlingManager->ballBounceBackPos, f.targetNearStump->position());
    EXPECT_TRUE(f.bowlingManager->IsSequenceRunning("FollowBallForSomeTime"));
}

// When no side was chosen, the gate redirects the ball to the normal target point, hides the
// cursor and lets the camera follow.
TEST(Gate, SendsAnUnplayedBallAtTheStumps) {
    DeliveryFixture f;
    // Moves the target away from its normal position first, so that bringing it back can be seen.
    f.bowlingManager->BowlForOnDrive_02();
    // The routine was called directly and not through a choice, so the side that selects the
    // camera positions is set by hand.
    f.bowlingManager->bowledForThisSide = "Right";
    f.bowlingManager->WicketKeeperPositioner();
    // Measured after the keeper has lined up with the old target: the gate moves the target but
    // must leave him where he is.
    const float keeperX = f.keeper->transform.position().x;
    f.cursor->gameObject->SetActive(true);
    f.bowlingManager->MakeBallGoNearStump();
    EXPECT_FALSE(f.cursor->gameObject->activeSelf());
    EXPECT_TRUE(f.bowlingManager->canFollowBall);
    const Vec3 cam = f.camera->transform().position();
    // One of two positions for the side is used, so either is accepted.
    EXPECT_TRUE(cam == f.bowlingManager->bowlingCam_shotPositions_Right[0]->position() ||
                cam == f.bowlingManager->bowlingCam_shotPositions_Right[1]->position());
    const Vec3 normal = f.bowlingManager->targetNearStump_NormalPos->position();
    EXPECT_EQ(f.targetNearStump->position(), normal);
    EXPECT_EQ(f.bowlingManager->ballBounceBackPos, normal);
    EXPECT_EQ(f.keeper->transform.position().x, keeperX);
}

// A chosen side means the batsman has played at the ball, and then the gate must change nothing at
// all.
TEST(Gate, LeavesASwipedBallAlone) {
    DeliveryFixture f;
    f.bowlingManager->BowlForSweep();
    const Vec3 target = f.targetNearStump->position();
    f.bowlingManager->ballBounceBackPos = target;
    // This one field makes the difference from the test above.
    f.batsmanManager->playerChoseToHitThisSide = "Left";
    f.cursor->gameObject->SetActive(true);
    f.bowlingManager->MakeBallGoNearStump();
    EXPECT_TRUE(f.cursor->gameObject->activeSelf());
    EXPECT_FALSE(f.bowlingManager->canFollowBall);
    EXPECT_EQ(f.targetNearStump->position(), target);
    EXPECT_EQ(f.bowlingManager->ballBounceBackPos, target);
}

// All three fields start out set. One left over would let the last ball's swipe or side count for
// the next delivery.
TEST(LastInput, IsClearedBeforeEveryChoice) {
    DeliveryFixture f;
    f.ball->pointOfNoReturnReached = true;
    f.batsmanManager->playerChoseToHitThisSide = "Right";
    f.bowlingManager->bowledForThisSide = "Left";
    f.bowlingManager->ResetLastInput();
    EXPECT_FALSE(f.ball->pointOfNoReturnReached);
    EXPECT_EQ(f.batsmanManager->playerChoseToHitThisSide, "");
    EXPECT_EQ(f.bowlingManager->bowledForThisSide, "");
}

// --- Launch formula ---

struct VelocityCase {
    // Start, end, flight time and vertical gravity, with the launch velocity they should give.
    Vec3 target, origin;
    float time;
    float gravity;
    Vec3 expected;
};

class LaunchVelocity : public testing::TestWithParam<VelocityCase> {};

// Horizontal speed is distance over time. Vertical speed is the rise over time plus half of
// gravity times time, which makes up for the fall on the way.
TEST_P(LaunchVelocity, CarriesABodyToItsTargetInTime) {
    const VelocityCase c = GetParam();
    DeliveryFixture f;
    // Gravity is set in the physics world and not passed in, because CalculateVelocity takes only
    // the points and the time.
    f.scene.System<engine::PhysicsWorld>().SetGravity({0, c.gravity, 0});
    const Vec3 v = f.bowlingManager->CalculateVelocity(c.target, c.origin, c.time);
    EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
}

// In the first case y is -1.4 / 1 + 9.81 / 2 = 3.505. In the last one, half a second under 20
// gives 0 + 20 * 0.5 / 2 = 5 upwards and 10 / 0.5 = 20 forwards.
INSTANTIATE_TEST_SUITE_P(
    Examples, LaunchVelocity,
    testing::Values(VelocityCase{{3, -1.4f, 4}, {0, 0, 0}, 1, -9.81f, {3, 3.505f, 4}},
                    VelocityCase{
                        {0.75f, -1.4f, -2.5f}, {0, 1, -10}, 1, -9.81f, {0.75f, 2.505f, 7.5f}},
                    // Straight above: no horizontal speed at all.
                    VelocityCase{{2, 5, 2}, {2, 1, 2}, 2, -9.81f, {0, 2 + 9.81f, 0}},
                    // Only the size of gravity counts, whichever way it points.
                    VelocityCase{{3, -1.4f, 4}, {0, 0, 0}, 1, 9.81f, {3, 3.505f, 4}},
                    VelocityCase{{0, 0, 10}, {0, 0, 0}, 0.5f, -20, {0, 5, 20}}));

// --- Timing grades ---

struct GradeCase {
    // Also the name of the test instance, so it must be unique and free of spaces.
    const char* name;
    Vec3 ball;  // the cursor stands at (0, -1.4, 0)
    // The grade held before the call. Where before and after are equal, the position may be one
    // that leaves the grade alone.
    const char* before;
    const char* after;
    float distance;
};

class TimingGrade : public testing::TestWithParam<GradeCase> {};

// Negative z is short of the cursor and positive z is past it, so the same distance can earn
// different grades.
TEST_P(TimingGrade, GradesBySideAndDistance) {
    const GradeCase c = GetParam();
    DeliveryFixture f;
    f.cursor->SetPosition({0, -1.4f, 0});
    // No ball has been released here, so the latest ball is set by hand to give the grading
    // something to measure.
    f.bowlingManager->latestBall = &f.body->transform();
    f.body->transform().SetPosition(c.ball);
    f.bowlingManager->ballTimeState = c.before;
    f.bowlingManager->DistanceBtwBallAndCursorObj();
    EXPECT_EQ(f.bowlingManager->ballTimeState, c.after);
    EXPECT_NEAR(f.bowlingManager->ballDistance, c.distance, 1e-4f);
}

// Distance is capped at 25, so 30 short and 40 past both report 25. At the cap a short ball is
// Earlier; 10 short is Perfect and 3 past is Late. Close to the cursor, at 1 short, 0.5 beside or
// 1.5 past, the old grade stays, which is why those rows start with one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimingGrade,
    testing::Values(GradeCase{"FarShort", {0, -1.4f, -30}, "Late", "Earlier", 25},
                    GradeCase{"ExactlyCapShort", {0, -1.4f, -25}, "", "Earlier", 25},
                    GradeCase{"OnItsWay", {0, -1.4f, -10}, "", "Perfect", 10},
                    GradeCase{"WellPast", {0, -1.4f, 3}, "", "Late", 3},
                    GradeCase{"JustPast", {0, -1.4f, 1.5f}, "Perfect", "Perfect", 1.5f},
                    GradeCase{"AtTheCursor", {0.5f, -1.4f, 0}, "Earlier", "Earlier", 0.5f},
                    GradeCase{"OneShort", {0, -1.4f, -1}, "Late", "Late", 1},
                    GradeCase{"FarPast", {0, -1.4f, 40}, "", "Late", 25}),
    [](const auto& info) { return std::string(info.param.name); });

// Until a ball has been released there is nothing to measure, so the call must return without
// touching the state or writing to the log.
TEST(TimingGradeGuard, NothingBeforeTheFirstRelease) {
    DeliveryFixture f;
    LogCapture log;
    f.bowlingManager->DistanceBtwBallAndCursorObj();
    EXPECT_EQ(f.bowlingManager->ballTimeState, "");
    EXPECT_EQ(f.bowlingManager->ballDistance, 0);
    EXPECT_TRUE(log.Lines().empty());
}

// Uses the position of the OnItsWay row, 10 short, whose grade is already known to be Perfect.
TEST(TimingGradeLog, NamesTheDistanceAndTheGrade) {
    DeliveryFixture f;
    f.cursor->SetPosition({0, -1.4f, 0});
    f.bowlingManager->latestBall = &f.body->transform();
    f.body->transform().SetPosition({0, -1.4f, -10});
    LogCapture log;
    f.bowlingManager->DistanceBtwBallAndCursorObj();
    EXPECT_TRUE(log.Contains("BallDist = 10"));
    EXPECT_TRUE(log.Contains("Perfect"));
}

}  // namespace
}  // namespace game::test
