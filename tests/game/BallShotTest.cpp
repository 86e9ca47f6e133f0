// The shot: direction from the side and the swipe angle, force from the power and the over's
// containment, and what a bat contact does beside it.
#include <cmath>
#include <set>

#include "BallFixture.h"

namespace game::test {
namespace {

float WrapDegrees(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
}

// Difference of two angles in degrees, in [0, 180].
float AngleGap(float a, float b) {
    const float d = std::fabs(WrapDegrees(a) - WrapDegrees(b));
    return std::min(d, 360 - d);
}

struct YawCase {
    const char* side;
    float swipeAngle;
    float yaw;
};

// Yaw and roll over swipe angles, both sides: flat swipes, clamping at both ends, and downward
// swipes, which both sides turn the same way.
TEST(BallShot, YawAndRollFollowTheSideAndTheSwipeAngle) {
    const YawCase cases[] = {
        {"Left", 0, 90},     {"Left", 30, 60},     {"Left", 45, 45},     {"Left", 60, 45},
        {"Left", 89, 45},    {"Left", -30, 120},   {"Left", -89, 179},   {"Left", 10, 80},
        {"Right", 180, 270}, {"Right", 170, 280},  {"Right", 135, 315},  {"Right", 100, 315},
        {"Right", 91, 315},  {"Right", -100, 190}, {"Right", -180, 270}, {"Right", -91, 181},
    };
    for (const YawCase& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " at " + std::to_string(c.swipeAngle));
        std::set<int> rolls;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            BallFixture fx(seed);
            fx.batsmanManager->batsManHittedOn = c.side;
            fx.batsmanManager->swipeAngle = c.swipeAngle;
            fx.bowlingManager->powerFactor = 2;
            fx.ball->ApplyForceAccordingToBatting();

            const Vec3 euler = fx.ball->transform().eulerAngles();
            EXPECT_NEAR(AngleGap(euler.x, 0), 0, 0.01f);
            EXPECT_NEAR(AngleGap(euler.y, c.yaw), 0, 0.01f);
            const int roll = static_cast<int>(std::lround(euler.z)) % 360;
            rolls.insert(roll);
            EXPECT_EQ(fx.bowlingManager->targetFOV, 25);
        }
        const bool left = std::string(c.side) == "Left";
        EXPECT_GE(*rolls.begin(), left ? 10 : 280);
        EXPECT_LE(*rolls.rbegin(), left ? 39 : 319);
        // The roll is drawn, not fixed.
        EXPECT_GT(rolls.size(), 5u);
    }
}

TEST(BallShot, ForwardTurnsTheBallRoughlyBackDownTheGroundWithoutRoll) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        BallFixture fx(seed);
        fx.batsmanManager->batsManHittedOn = "Forward";
        fx.batsmanManager->swipeAngle = 0;
        fx.bowlingManager->powerFactor = 5;
        fx.bowlingManager->targetFOV = 60;
        fx.ball->ApplyForceAccordingToBatting();
        const Vec3 euler = fx.ball->transform().eulerAngles();
        EXPECT_GE(euler.y, 169.99f);
        EXPECT_LE(euler.y, 189.01f);
        EXPECT_NEAR(AngleGap(euler.z, 0), 0, 0.01f);
        // The camera is left alone for a forward shot.
        EXPECT_EQ(fx.bowlingManager->targetFOV, 60);

        // A world-frame force: x -5..4, up 10..24, back -10..-19, times 30..64.
        fx.PhysicsStep();
        const Vec3 force = fx.body->velocity() * BallFixture::kBallMass / 0.02f;
        EXPECT_GE(force.y, 10 * 30 - 0.5f);
        EXPECT_LE(force.y, 24 * 64 + 0.5f);
        EXPECT_LE(force.z, -10 * 30 + 0.5f);
        EXPECT_GE(force.z, -19 * 64 - 0.5f);
        EXPECT_LE(std::fabs(force.x), 5 * 64 + 0.5f);
    }
}

// The "Left"/"Right" force is (0, V, F) x M x P x C in the ball's turned frame, in Force mode:
// the velocity changes by force / mass x 0.02 s over the next physics step.
TEST(BallShot, ForceMatchesTheDrawsAndChangesVelocityOverOnePhysicsStep) {
    struct Case {
        const char* side;
        float angle;
        float power;
        float containMin, containMax;
    };
    const Case cases[] = {{"Left", 0, 2, 1.0f, 1.25f},
                          {"Left", -40, 4.7f, 0.3f, 0.8f},
                          {"Right", 150, 1, 1.16f, 1.35f},
                          {"Right", -120, 0.5f, 0.6f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side) + " P=" + std::to_string(c.power));
        BallFixture fx(11);
        fx.FloatBall({0, 5, 0}, {3, -2, 9});
        fx.batsmanManager->batsManHittedOn = c.side;
        fx.batsmanManager->swipeAngle = c.angle;
        fx.bowlingManager->powerFactor = c.power;
        fx.ball->overContainMin = c.containMin;
        fx.ball->overContainMax = c.containMax;

        // The same draws, in the same order, from a copy of the scene's random source.
        engine::Random draws = fx.scene.random;
        const bool left = std::string(c.side) == "Left";
        const int roll = left ? draws.Range(10, 40) : draws.Range(280, 320);
        const int r = draws.Range(0, 9);
        int lift;
        if (c.power == 1.0f)
            lift = draws.Range(2, 5);
        else if (c.power == 2.0f)
            lift = draws.Range(5, 7);
        else
            lift = r < 7 ? draws.Range(5, 7) : draws.Range(4, 8);
        const int drive = draws.Range(10, 20);
        const int strength = draws.Range(30, 65);
        const float contain = draws.Range(c.containMin, c.containMax);

        fx.ball->ApplyForceAccordingToBatting();
        // The ball is stopped at once; the force acts over the next step, not as an impulse.
        EXPECT_EQ(fx.body->velocity(), Vec3(0));

        const float yaw = glm::radians(fx.ball->transform().eulerAngles().y);
        const float rollRad = glm::radians(static_cast<float>(roll));
        const Vec3 forward(std::sin(yaw), 0, std::cos(yaw));
        const Vec3 up(-std::sin(rollRad) * std::cos(yaw), std::cos(rollRad),
                      std::sin(rollRad) * std::sin(yaw));
        const Vec3 force = static_cast<float>(strength) * c.power * contain *
                           (static_cast<float>(lift) * up + static_cast<float>(drive) * forward);

        fx.PhysicsStep();
        const Vec3 expected = force / BallFixture::kBallMass * 0.02f;
        const Vec3 got = fx.body->velocity();
        EXPECT_NEAR(got.x, expected.x, 0.01f + std::fabs(expected.x) * 1e-4f);
        EXPECT_NEAR(got.y, expected.y, 0.01f + std::fabs(expected.y) * 1e-4f);
        EXPECT_NEAR(got.z, expected.z, 0.01f + std::fabs(expected.z) * 1e-4f);
    }
}

TEST(BallShot, NoSideLeavesTheBallAloneAndAnUnknownSideStopsIt) {
    {
        BallFixture fx;
        fx.FloatBall({0, 5, 0}, {1, 2, 3});
        fx.batsmanManager->batsManHittedOn = "";
        fx.ball->ApplyForceAccordingToBatting();
        EXPECT_EQ(fx.body->velocity(), Vec3(1, 2, 3));
    }
    for (const char* side : {"Reverse", "Sideways"}) {
        BallFixture fx;
        fx.FloatBall({0, 5, 0}, {1, 2, 3});
        fx.body->SetAngularVelocity({4, 0, 0});
        fx.batsmanManager->batsManHittedOn = side;
        fx.ball->ApplyForceAccordingToBatting();
        fx.PhysicsStep();
        EXPECT_EQ(fx.body->velocity(), Vec3(0)) << side;
        EXPECT_EQ(fx.body->angularVelocity(), Vec3(0)) << side;
    }
}

TEST(BallShot, LiftDependsOnTheScaledPowerFactor) {
    struct Case {
        float power;
        int low, high;  // every value lies in [low, high], and each of them comes up
    };
    // 1 and 2 exactly have their own ranges; anything else mostly gives 5 or 6, now and then
    // 4 to 7.
    const Case cases[] = {{1.0f, 2, 4}, {2.0f, 5, 6}, {0.5f, 4, 7}, {3.0f, 4, 7}, {2.0001f, 4, 7}};
    for (const Case& c : cases) {
        BallFixture fx(5);
        fx.bowlingManager->powerFactor = c.power;
        std::set<int> seen;
        int fiveOrSix = 0;
        for (int i = 0; i < 900; ++i) {
            const int v = fx.ball->GetYPowerBasedOnPowerFactor();
            EXPECT_GE(v, c.low) << c.power;
            EXPECT_LE(v, c.high) << c.power;
            seen.insert(v);
            fiveOrSix += v == 5 || v == 6;
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.high - c.low + 1) << c.power;
        if (c.low == 4) {
            // Seven in nine take the 5-or-6 draw; the rest spread over 4 to 7.
            EXPECT_GT(fiveOrSix, 900 * 0.75);
            EXPECT_LT(fiveOrSix, 900 * 0.94);
        }
    }
}

TEST(BallShot, FirstBatContactPlaysTheShotAndStartsEverythingThatFollows) {
    BallFixture fx;
    fx.FloatBall({0, -1, 6}, {0, 0, 12});
    fx.batsmanManager->batsManHittedOn = "Left";
    fx.batsmanManager->swipeAngle = 0;
    fx.bowlingManager->powerFactor = 3;
    fx.batsmanManager->batCollider->isTrigger = false;
    fx.cursor->SetActive(true);

    fx.Touch(*fx.bat);

    EXPECT_EQ(fx.ball->noOfTimesBallCollidedWithBat, 1);
    EXPECT_FALSE(fx.cursor->activeSelf());
    EXPECT_TRUE(fx.bowlingManager->canFollowBall);
    EXPECT_TRUE(fx.batsmanManager->batCollider->isTrigger);
    EXPECT_TRUE(fx.ball->IsSequenceRunning("GetRuns"));
    EXPECT_TRUE(fx.trail->isPlaying());
    // The hit zoom draws a field of view from 10 to 30 (the shot's 25 comes first).
    EXPECT_GE(fx.bowlingManager->targetFOV, 10);
    EXPECT_LE(fx.bowlingManager->targetFOV, 30);
    fx.PhysicsStep();
    EXPECT_GT(glm::length(fx.body->velocity()), 1.0f);
}

TEST(BallShot, SecondBatContactOnlyCounts) {
    BallFixture fx;
    fx.StartPractice(200);
    fx.HoldDeliveries();
    fx.FloatBall({0, -1, 6}, {0, 0, 12});
    fx.batsmanManager->batsManHittedOn = "Right";
    fx.batsmanManager->swipeAngle = 180;
    fx.bowlingManager->powerFactor = 2;
    fx.Touch(*fx.bat);
    fx.Seconds(1);

    // Put back what the first contact changed, then touch the bat again.
    fx.cursor->SetActive(true);
    fx.bowlingManager->canFollowBall = false;
    fx.bowlingManager->targetFOV = 55;
    fx.batsmanManager->batCollider->isTrigger = false;
    fx.trail->Stop();
    fx.body->SetVelocity({1, 2, 3});
    fx.ball->runLayersHitCount = 2;
    const int runsBefore = fx.overManager->currentRuns;

    fx.Touch(*fx.bat);
    EXPECT_EQ(fx.ball->noOfTimesBallCollidedWithBat, 2);
    EXPECT_TRUE(fx.cursor->activeSelf());
    EXPECT_FALSE(fx.bowlingManager->canFollowBall);
    EXPECT_EQ(fx.bowlingManager->targetFOV, 55);
    EXPECT_FALSE(fx.batsmanManager->batCollider->isTrigger);
    EXPECT_FALSE(fx.trail->isEmitting());
    EXPECT_EQ(fx.body->velocity(), Vec3(1, 2, 3));

    // The run decision is still the first contact's: four seconds after it, not after this.
    fx.Seconds(3.05);
    EXPECT_EQ(fx.overManager->currentRuns, runsBefore + 2);
}

TEST(BallShot, FocusZoomComesBackOutInRealTimeEvenWhilePaused) {
    BallFixture fx;
    fx.ball->StartSequence(fx.ball->FocusInAndOut());
    const float zoom = fx.bowlingManager->targetFOV;
    EXPECT_GE(zoom, 10);
    EXPECT_LE(zoom, 30);
    fx.scene.time.timeScale = 0;
    fx.Seconds(0.4);
    EXPECT_EQ(fx.bowlingManager->targetFOV, zoom);
    fx.Seconds(0.15);
    EXPECT_EQ(fx.bowlingManager->targetFOV, 30);
}

TEST(BallShot, TrailTakesTheColourOfTheWholePowerStep) {
    BallFixture fx;
    fx.ball->ballTrailColors = {{0, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                                {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}};
    for (int k = 0; k <= 6; ++k) {
        fx.bowlingManager->powerFactor = static_cast<float>(k) + 0.75f * (k < 6);
        fx.ball->ActivateBallTrail();
        EXPECT_EQ(fx.trail->startColor, fx.ball->ballTrailColors[static_cast<size_t>(k)]);
        EXPECT_TRUE(fx.trail->isEmitting());
    }
    fx.ball->DeActivateBallTrail();
    EXPECT_FALSE(fx.trail->isEmitting());
}

TEST(BallShot, ResetClearsTheDeliveryButKeepsTheGateAndThePlayedFlag) {
    BallFixture fx;
    fx.ball->runLayersHitCount = 3;
    fx.ball->noOfTimesBallCollidedWithBat = 1;
    fx.ball->noOfTimesItBounced = 2;
    fx.ball->noOfTimesBallContactedWithStump = 1;
    fx.ball->checkForPlayerInputOnce = false;
    fx.ball->pointOfNoReturnReached = true;
    fx.ball->isBallPlayed = true;
    fx.batsmanManager->batsManHittedOn = "Left";
    fx.bowlingManager->catchedAndOut = true;
    fx.batsmanManager->batCollider->isTrigger = false;

    fx.ball->ResetBallProps();

    EXPECT_EQ(fx.ball->runLayersHitCount, 0);
    EXPECT_EQ(fx.ball->noOfTimesBallCollidedWithBat, 0);
    EXPECT_EQ(fx.ball->noOfTimesItBounced, 0);
    EXPECT_EQ(fx.ball->noOfTimesBallContactedWithStump, 0);
    EXPECT_TRUE(fx.ball->checkForPlayerInputOnce);
    EXPECT_EQ(fx.batsmanManager->batsManHittedOn, "");
    EXPECT_FALSE(fx.bowlingManager->catchedAndOut);
    EXPECT_TRUE(fx.batsmanManager->batCollider->isTrigger);
    EXPECT_TRUE(fx.ball->pointOfNoReturnReached);
    EXPECT_TRUE(fx.ball->isBallPlayed);
}

}  // namespace
}  // namespace game::test
