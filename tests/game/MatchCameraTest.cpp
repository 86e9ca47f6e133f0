// The match camera: zoom easing, following the ball and the cuts beside it.
#include <gtest/gtest.h>

#include <set>

#include "DeliveryFixture.h"
#include "engine/core/Log.h"

namespace game::test {
namespace {

// The expected share is focusSpeed times the frame's seconds, capped at 1: 10 at 1/60 s gives 1/6,
// while 10 at 0.15 s would give 1.5 and counts as 1.
struct EaseCase {
    float focusSpeed;
    float frame;  // seconds of one frame
    float share;  // of the gap closed by that frame
};

class ZoomEasing : public testing::TestWithParam<EaseCase> {};

TEST_P(ZoomEasing, ClosesItsShareOfTheGapEachFrame) {
    const EaseCase c = GetParam();
    DeliveryFixture f;
    f.camera->fieldOfView = 60;
    f.bowlingManager->targetFOV = 30;
    f.bowlingManager->focusSpeed = c.focusSpeed;
    // Steps the scene directly, since the length of the frame is what varies here. The gap is 30
    // degrees, so a share of 1/6 leaves 55 and a share of 1 lands on 30.
    f.scene.Step(c.frame);
    EXPECT_NEAR(f.camera->fieldOfView, 60 - 30 * c.share, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rates, ZoomEasing,
                         testing::Values(EaseCase{10, 1.0f / 60, 1.0f / 6},
                                         EaseCase{2, 1.0f / 60, 1.0f / 30},
                                         EaseCase{5, 1.0f / 60, 1.0f / 12},
                                         // A frame longer than 1 / focusSpeed lands on it.
                                         EaseCase{10, 0.15f, 1}, EaseCase{2, 0.6f, 1}));

TEST(ZoomEasing, StandsStillWhileTheGameIsFrozen) {
    DeliveryFixture f;
    f.camera->fieldOfView = 60;
    f.bowlingManager->targetFOV = 20;
    f.scene.time.timeScale = 0;
    // Frames are still stepped, but at time scale 0 they carry no game time, so the 40-degree gap
    // must not shrink at all.
    f.Frames(30);
    EXPECT_EQ(f.camera->fieldOfView, 60);
}

TEST(BallFollow, TurnsToTheBallAndDriftsAtItsOwnHeight) {
    DeliveryFixture f;
    f.KeepBallAway();
    f.body->transform().SetPosition({0, 0, 0});
    f.bowlingManager->latestBall = &f.body->transform();
    // With the ball at the origin the camera heads for x 10 and z 5.5, so one frame takes x from
    // 1.3 to 1.329 and z from -13 to about -12.938.
    f.camera->transform().SetPosition({1.3f, 4, -13});
    f.bowlingManager->canFollowBall = true;
    f.Frames(1);
    // One frame at 60 a second moves a three-hundredth of the way to (ball + (10, -, 5.5)).
    const Vec3 p = f.camera->transform().position();
    EXPECT_NEAR(p.x, 1.3f + (10 - 1.3f) / 300, 1e-4f);
    EXPECT_NEAR(p.z, -13 + (5.5f + 13) / 300, 1e-4f);
    EXPECT_FLOAT_EQ(p.y, 4);
    const Vec3 toBall = glm::normalize(Vec3(0) - p);
    // The dot product of two unit vectors is 1 only when they point the same way. The direction is
    // taken from where the camera stands after its move.
    EXPECT_NEAR(glm::dot(f.camera->transform().forward(), toBall), 1, 1e-4f);
    f.Frames(200);
    EXPECT_FLOAT_EQ(f.camera->transform().position().y, 4);
    EXPECT_GT(f.camera->transform().position().x, p.x);
}

// Tries each condition without the other: first the flag with no ball set, then a ball with the
// flag off. The camera must not move in either case, so the positions are compared exactly.
TEST(BallFollow, WaitsForABallAndTheFlag) {
    DeliveryFixture f;
    f.camera->transform().SetPosition({1, 2, 3});
    f.bowlingManager->canFollowBall = true;
    f.Frames(5);
    EXPECT_EQ(f.camera->transform().position(), Vec3(1, 2, 3));
    f.bowlingManager->latestBall = &f.body->transform();
    f.bowlingManager->canFollowBall = false;
    f.Frames(5);
    EXPECT_EQ(f.camera->transform().position(), Vec3(1, 2, 3));
}

TEST(CameraCuts, ThirdPositionsJumpBesideTheBallWithASlowCloseZoom) {
    for (bool left : {true, false}) {
        DeliveryFixture f;
        f.KeepBallAway();
        f.body->transform().SetPosition({2, 1, 30});
        f.bowlingManager->latestBall = &f.body->transform();
        f.camera->transform().SetPosition({0, 3, 0});
        if (left)
            f.bowlingManager->GoToOneOfcam3rdositionsLeft();
        else
            f.bowlingManager->GoToOneOfcam3rdositionsRight();
        // The ball at (2, 1, 30) plus 10 in x and 5.5 in z gives 12 and 35.5, while the height
        // stays the camera's own 3. Both sides share this result. No frame is stepped, so the
        // follow cannot shift it.
        EXPECT_EQ(f.camera->transform().position(), Vec3(12, 3, 35.5f));
        EXPECT_EQ(f.bowlingManager->targetFOV, 20);
        EXPECT_EQ(f.bowlingManager->focusSpeed, 2);
    }
}

TEST(CameraCuts, SecondPositionCutsSixTimesInNine) {
    DeliveryFixture f;
    f.StartPractice(200);
    f.HoldDeliveries();
    f.KeepBallAway();
    f.bowlingManager->latestBall = &f.body->transform();
    engine::LogCapture log;
    constexpr int kTries = 1800;
    for (int i = 0; i < kTries; ++i) f.bowlingManager->GoToOneOfcam2ndPositionsLeft();
    // Each cut logs one "Coming" line. Over 1800 tries the share has a standard deviation of about
    // 0.011, so the tolerance of 0.035 is a little over three of them.
    EXPECT_NEAR(static_cast<double>(log.Count("Coming")) / kTries, 6.0 / 9, 0.035);
    EXPECT_EQ(f.bowlingManager->targetFOV, 30);
    EXPECT_EQ(f.bowlingManager->focusSpeed, 5);

    // A stopped match must give no cut at all; at the usual rate 50 tries would log about 33.
    f.uiManager->StopMatch();
    log.Clear();
    for (int i = 0; i < 50; ++i) f.bowlingManager->GoToOneOfcam2ndPositionsLeft();
    EXPECT_EQ(log.Count("Coming"), 0);
}

TEST(CameraCuts, ShotPositionsOfTheDeliverySideEachComeUp) {
    DeliveryFixture f;
    // The side is set by hand, because no delivery has been chosen that would set it.
    f.bowlingManager->bowledForThisSide = "Left";
    std::set<float> seen;
    for (int i = 0; i < 40; ++i) {
        f.bowlingManager->GoToShotCamPos();
        seen.insert(f.camera->transform().position().z);
        const Vec3 p = f.camera->transform().position();
        EXPECT_TRUE(p == f.bowlingManager->bowlingCam_ShotPositions_Left[0]->position() ||
                    p == f.bowlingManager->bowlingCam_ShotPositions_Left[1]->position());
    }
    // Positions are told apart by z alone, so the two left anchors must differ in z for this count
    // to reach 2.
    EXPECT_EQ(seen.size(), 2u);
}

TEST(CameraCuts, FollowStartsOneSecondAfterTheDelayedCall) {
    DeliveryFixture f;
    f.bowlingManager->StartSequence(f.bowlingManager->CanFollowWithDelay());
    // One second is 60 frames, so checking after 59 and again after one more pins the switch to
    // the exact frame.
    f.Frames(59);
    EXPECT_FALSE(f.bowlingManager->canFollowBall);
    f.Frames(1);
    EXPECT_TRUE(f.bowlingManager->canFollowBall);
}

}  // namespace
}  // namespace game::test
