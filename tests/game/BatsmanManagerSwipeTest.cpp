// The swipe: thresholds, taps, the side rule, the direction indicator and what stops a swipe
// from counting, all fed through the touch input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/BattingFixture.h"

namespace game::test {
namespace {

// A screen size and the thresholds it must give, the width setting dragX and the height dragY. The
// 99 x 101 row keeps the two apart: 14.85 becomes 14 and 15.15 becomes 15.
struct ScreenCase {
    int width, height;
    float dragX, dragY;
};

TEST(SwipeThresholds, AreFifteenPercentOfTheScreenInWholePixels) {
    const ScreenCase cases[] = {
        {1080, 1920, 162, 288},
        // Truncated, not rounded: 1079 x 15 / 100 = 161.85.
        {1079, 1920, 161, 288},
        {1280, 720, 192, 108},
        {99, 101, 14, 15},
    };
    for (const ScreenCase& c : cases) {
        BattingFixture f(c.width, c.height);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_EQ(f.batsmanManager->dragXDistance, c.dragX);
        EXPECT_EQ(f.batsmanManager->dragYDistance, c.dragY);
    }
}

TEST(SwipeThresholds, AreNotRecomputedWhenTheScreenChanges) {
    BattingFixture f(1080, 1920);
    // Recomputing would give 96 and 72. As the first values stay, a swipe after a change of screen
    // size is still judged by the old one.
    f.scene.input.SetScreenSize(640, 480);
    f.Frames(2);
    EXPECT_EQ(f.batsmanManager->dragXDistance, 162);
    EXPECT_EQ(f.batsmanManager->dragYDistance, 288);
}

// On a 1280 x 720 screen a swipe must travel more than 192 pixels across or 108 up or down.
struct SwipeCase {
    const char* name;
    // End minus start in pixels, with y growing upwards.
    Vec2 delta;
    // "" for a tap.
    const char* side;
    // atan2(y, x) in degrees, so from -180 to 180. Taps have 0 here, which isn't checked.
    float angle;
};

// Either axis is enough on its own: 150 across is short of 192, but 150 up passes 108. The side is
// Left when the finger ends to the right of its start; straight up or down counts as Right.
const SwipeCase kSwipes[] = {
    {"exactly the width threshold is a tap", {192, 0}, "", 0},
    {"exactly the height threshold is a tap", {0, -108}, "", 0},
    {"inside both thresholds is a tap", {191, 107}, "", 0},
    {"one pixel past the width threshold", {193, 0}, "Left", 0},
    {"straight to the left", {-193, 0}, "Right", 180},
    {"straight up is Right", {0, 109}, "Right", 90},
    {"straight down is Right", {0, -109}, "Right", -90},
    {"up and to the right", {150, 150}, "Left", 45},
    {"down and to the left", {-150, -150}, "Right", -135},
    {"down with a hair to the right", {1, -200}, "Left", -89.7135f},
    {"up with a hair to the left", {-1, 200}, "Right", 90.2865f},
};

TEST(Swipe, SideAngleAndIndicatorFollowTheFinger) {
    for (const SwipeCase& c : kSwipes) {
        SCOPED_TRACE(c.name);
        BattingFixture f;
        f.OpenWindow("Left");
        engine::LogCapture log;
        // The middle of the screen, so that every swipe in the table ends on it.
        const Vec2 start(640, 360);
        f.Swipe(start, start + c.delta);

        BatsmanManager& b = *f.batsmanManager;
        if (std::string(c.side).empty()) {
            EXPECT_TRUE(log.Contains("Tap"));
            EXPECT_FALSE(b.isPlayerInputAvail);
            EXPECT_EQ(b.playerChoseToHitThisSide, "");
            EXPECT_TRUE(b.giveInputOnce) << "a tap leaves the window open";
            EXPECT_FALSE(f.arrow->gameObject->activeSelf());
            continue;
        }
        EXPECT_FALSE(log.Contains("Tap"));
        EXPECT_TRUE(b.isPlayerInputAvail);
        EXPECT_EQ(b.playerChoseToHitThisSide, c.side);
        EXPECT_FALSE(b.giveInputOnce);
        EXPECT_NEAR(b.swipeAngle, c.angle, 1e-3);
        EXPECT_EQ(b.fp, Vec3(start, 0));
        EXPECT_EQ(b.lp, Vec3(start + c.delta, 0));
        // The arrow turns to yaw -angle about the vertical, level.
        const float yaw = glm::radians(-c.angle);
        // Directions are compared rather than angles, because 180 and -180 are the same yaw. A
        // swipe straight up, at 90, gives yaw -90 and points the arrow along -x.
        const Vec3 forward = f.arrow->forward();
        EXPECT_NEAR(forward.x, std::sin(yaw), 1e-4);
        EXPECT_NEAR(forward.y, 0, 1e-4);
        EXPECT_NEAR(forward.z, std::cos(yaw), 1e-4);
        // The forward vector can't show a roll; the up vector can.
        EXPECT_NEAR(f.arrow->up().y, 1, 1e-4);
        EXPECT_TRUE(f.arrow->gameObject->activeSelf());
        EXPECT_TRUE(f.arrowAnim->isPlaying());
        // A swipe picks a side; only the swing says where the ball is played.
        EXPECT_EQ(b.batsManHittedOn, "");
    }
}

// Each blocker takes away a single condition, so each is shown to stop the swipe by itself.
TEST(Swipe, IsReadOnlyWhileTheWindowIsOpenAndInputAllowed) {
    struct Blocker {
        const char* name;
        void (*apply)(BattingFixture&);
    };
    const Blocker blockers[] = {
        {"window closed", [](BattingFixture& f) { f.batsmanManager->giveInputOnce = false; }},
        {"input not allowed",
         [](BattingFixture& f) { f.batsmanManager->playerCanGiveInput = false; }},
        {"ball past the gate", [](BattingFixture& f) { f.ball->pointOfNoReturnReached = true; }},
    };
    for (const Blocker& blocker : blockers) {
        SCOPED_TRACE(blocker.name);
        BattingFixture f;
        f.OpenWindow("Right");
        blocker.apply(f);
        engine::LogCapture log;
        // 800 pixels across, well over the 192 needed, so being too short can't be why it is
        // ignored.
        f.Swipe({100, 100}, {900, 100});
        EXPECT_FALSE(f.batsmanManager->isPlayerInputAvail);
        EXPECT_EQ(f.batsmanManager->playerChoseToHitThisSide, "");
        EXPECT_EQ(f.batsmanManager->lp, Vec3(0)) << "no touch phase was read";
        EXPECT_FALSE(log.Contains("Tap"));
    }
}

TEST(Swipe, EndedAfterTheBallPassedTheGateIsIgnoredThoughItsStartWasRead) {
    BattingFixture f;
    f.OpenWindow("Left");
    f.scene.input.TouchDown(0, {100, 100});
    // A frame between down and up lets the start be read on its own, before the gate shuts.
    f.Frames(1);
    EXPECT_EQ(f.batsmanManager->fp, Vec3(100, 100, 0));
    f.ball->pointOfNoReturnReached = true;
    f.scene.input.TouchUp(0, {900, 100});
    f.Frames(1);
    EXPECT_FALSE(f.batsmanManager->isPlayerInputAvail);
    // The swipe is ignored rather than used up: this flag stays set, and it is the gate that shuts
    // the swipe out.
    EXPECT_TRUE(f.batsmanManager->giveInputOnce);
}

TEST(Swipe, WithASecondFingerDownIsNeverCompleted) {
    BattingFixture f;
    f.OpenWindow("Left");
    f.scene.input.TouchDown(0, {100, 100});
    // Both fingers go down before the first frame and lift together, so no frame sees a lone
    // touch. fp staying zero shows that not even the start was read.
    f.scene.input.TouchDown(1, {600, 600});
    f.Frames(1);
    f.scene.input.TouchMove(0, {500, 100});
    f.Frames(1);
    f.scene.input.TouchUp(0, {900, 100});
    f.scene.input.TouchUp(1, {600, 600});
    f.Frames(2);
    EXPECT_FALSE(f.batsmanManager->isPlayerInputAvail);
    EXPECT_EQ(f.batsmanManager->fp, Vec3(0));
}

TEST(Swipe, ASecondSwipeInTheSameDeliveryChangesNothing) {
    BattingFixture f;
    f.OpenWindow("Left", 3);
    f.bowlingManager->ballTimeState = "Earlier";
    f.Swipe({100, 100}, {900, 100});
    // Stops here if the first swipe didn't register, since the rest would then prove nothing.
    ASSERT_EQ(f.batsmanManager->playerChoseToHitThisSide, "Left");
    const float power = f.bowlingManager->powerFactor;
    // The opposite way, so that if accepted it would change the side to Right, the angle to 180
    // and, being graded Earlier, the power again.
    f.Swipe({900, 100}, {100, 100});
    EXPECT_EQ(f.batsmanManager->playerChoseToHitThisSide, "Left");
    EXPECT_NEAR(f.batsmanManager->swipeAngle, 0, 1e-4);
    EXPECT_EQ(f.bowlingManager->powerFactor, power);
}

TEST(Swipe, ResetStartIsUsedWhenTheFingerNeverWentDownAgain) {
    // The run-up zeroes fp and lp; a finger still on the glass from before is judged from
    // the screen's corner when it lifts.
    BattingFixture f;
    f.OpenWindow("Left");
    f.scene.input.TouchDown(0, {700, 50});
    f.Frames(1);
    f.batsmanManager->fp = Vec3(0);
    f.batsmanManager->lp = Vec3(0);
    // The finger lifts where it went down, which would be a tap. From the zeroed start it has gone
    // 700 across, over 192, so it counts as Left at about 4.09 degrees.
    f.scene.input.TouchUp(0, {700, 50});
    f.Frames(1);
    EXPECT_EQ(f.batsmanManager->playerChoseToHitThisSide, "Left");
    EXPECT_NEAR(f.batsmanManager->swipeAngle, std::atan2(50.0f, 700.0f) * 180 / 3.1415927f, 1e-3);
}

TEST(Swipe, TrailIsPulledOntoTheFingerAsItMoves) {
    BattingFixture f;
    GameObject& trail = f.scene.CreateObject("TouchTrail");
    // Starts with a z other than 0, so that the last check proves the trail is moved onto that
    // plane and wasn't there already.
    trail.transform.SetPosition(Vec3(5, 5, 5));
    f.batsmanManager->touchTrail = &trail.transform;
    f.OpenWindow("Left");
    f.scene.input.TouchDown(0, {200, 300});
    f.Frames(1);
    f.scene.input.TouchMove(0, {400, 500});
    f.Frames(1);
    // A 60 Hz frame gives t = 1/60 x 100, clamped to 1: the trail lands on the finger.
    const Vec3 world = f.camera->ScreenToWorldPoint(Vec3(400, 500, 1));
    EXPECT_NEAR(trail.transform.position().x, world.x, 1e-4);
    EXPECT_NEAR(trail.transform.position().y, world.y, 1e-4);
    EXPECT_NEAR(trail.transform.position().z, 0, 1e-4);
}

TEST(DirectionIndicator, HidesAloneAndShowsWithTheCameraOnTheBat) {
    BattingFixture f;
    f.arrow->gameObject->SetActive(true);
    f.bowlingManager->targetFOV = 60;
    f.batsmanManager->ShowDirectionIndicator(false);
    EXPECT_FALSE(f.arrow->gameObject->activeSelf());
    EXPECT_EQ(f.bowlingManager->targetFOV, 60) << "hiding leaves the camera alone";

    f.batsmanManager->ShowDirectionIndicator(true);
    EXPECT_TRUE(f.arrow->gameObject->activeSelf());
    EXPECT_TRUE(f.arrowAnim->isPlaying());
    EXPECT_EQ(f.bowlingManager->targetFOV, 30);
    const Vec3 toBat =
        glm::normalize(f.bat->transform().position() - f.camera->transform().position());
    // The dot product of two unit vectors is 1 when they point the same way, so the camera is
    // looking straight at the bat.
    EXPECT_NEAR(glm::dot(f.camera->transform().forward(), toBat), 1, 1e-4);
}

TEST(Tutorial, SwipeAtThePromptLiftsTheFreeze) {
    BattingFixture f;
    GameObject& canvas = f.scene.CreateObject("CanvasTutorial");
    f.bowlingManager->canvasTutorial = &canvas;
    f.bowlingManager->tutorialMode = true;
    f.OpenWindow("Left");
    // Stands for the freeze at the tutorial prompt. The swipe has to be read with game time
    // stopped, because it is what starts time again.
    f.scene.time.timeScale = 0;
    f.Swipe({100, 100}, {900, 100});
    EXPECT_EQ(f.batsmanManager->playerChoseToHitThisSide, "Left");
    EXPECT_FALSE(canvas.activeSelf());
    EXPECT_EQ(f.scene.time.timeScale, 1);
}

}  // namespace
}  // namespace game::test
