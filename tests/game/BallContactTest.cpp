// The ball's contacts other than the bat (pitch, wall) and the trigger volumes on its path.
#include "BallFixture.h"
#include "engine/core/Log.h"

namespace game::test {
namespace {

// Steered velocities and directions go through square roots and divisions, so they are compared
// within this margin; velocities that must stay untouched are compared exactly.
constexpr float kTolerance = 1e-3f;

void ExpectNear(const Vec3& got, const Vec3& want) {
    EXPECT_NEAR(got.x, want.x, kTolerance);
    EXPECT_NEAR(got.y, want.y, kTolerance);
    EXPECT_NEAR(got.z, want.z, kTolerance);
}

// Starts each test with an unplayed ball just above the pitch, heading for the stumps. Gravity is
// off and the contacts are handed over by direct calls, so a change in velocity can only come from
// the ball's own handling of the contact.
class ContactTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The same spot as the fixture's TargetNearStump object, so the steered velocity and the
        // facing direction agree on one target.
        fx.bowlingManager->ballBounceBackPos = {0.3f, -1.1f, 7};
        fx.FloatBall({0.1f, -1.45f, -2}, {0, -3, 9});
    }
    // Asks the bowling manager for the expected velocity instead of fixing numbers here. It reads
    // ballBounceBackPos at the time of the call, so a test that changes the target must call this
    // afterwards.
    Vec3 SteeredVelocity(const Vec3& from) const {
        return fx.bowlingManager->CalculateVelocity(fx.bowlingManager->ballBounceBackPos, from, 1);
    }
    BallFixture fx;
};

TEST_F(ContactTest, FirstBounceOfAnUnplayedBallSteersItAtTheStumpTarget) {
    // This lies on the pitch's top face, 0.05 below the ball's centre. The velocity is worked out
    // from this contact point, while the facing direction below is taken from the ball's own
    // position.
    const Vec3 point(0.1f, -1.5f, -2);
    fx.Touch(*fx.pitch, point);
    EXPECT_EQ(fx.ball->noOfTimesItBounced, 1);
    ExpectNear(fx.body->velocity(), SteeredVelocity(point));
    // It faces the stump target.
    const Vec3 toTarget =
        glm::normalize(fx.targetNearStump->transform.position() - fx.ball->transform().position());
    ExpectNear(fx.ball->transform().forward(), toTarget);
}

TEST_F(ContactTest, OnlyThatFirstBounceIsSteered) {
    struct Case {
        const char* name;
        int bouncesBefore, batContacts;
        bool pastGate;
    };
    // Each row breaks just one of the conditions for steering, so a failure names the condition
    // that was lost.
    const Case cases[] = {{"second bounce", 1, 0, false},
                          {"after the bat", 0, 1, false},
                          {"past the gate", 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each row keeps the counters and velocity of the last row out of this
        // one.
        BallFixture f;
        f.bowlingManager->ballBounceBackPos = {0.3f, -1.1f, 7};
        f.FloatBall({0.1f, -1.45f, -2}, {0, -3, 9});
        f.ball->noOfTimesItBounced = c.bouncesBefore;
        f.ball->noOfTimesBallCollidedWithBat = c.batContacts;
        f.ball->pointOfNoReturnReached = c.pastGate;
        f.Touch(*f.pitch);
        // The bounce is still counted when it is not steered; later decisions about fielders and
        // catches depend on that count.
        EXPECT_EQ(f.ball->noOfTimesItBounced, c.bouncesBefore + 1);
        EXPECT_EQ(f.body->velocity(), Vec3(0, -3, 9));
    }
}

TEST_F(ContactTest, TheWallHalvesThePaceOnEveryTouch) {
    fx.body->SetAngularVelocity({8, 0, -4});
    fx.Touch(*fx.wall);
    EXPECT_TRUE(fx.batsmanManager->ballWentToBoundaryLine);
    ExpectNear(fx.body->velocity(), {0, -1.5f, 4.5f});
    ExpectNear(fx.body->angularVelocity(), {4, 0, -2});
    fx.Touch(*fx.wall);
    ExpectNear(fx.body->velocity(), {0, -0.75f, 2.25f});
    ExpectNear(fx.body->angularVelocity(), {2, 0, -1});
}

// The contact handler goes by tag, so a solid object without a known one changes neither the
// velocity nor the bounce count.
TEST_F(ContactTest, UntaggedThingsAreIgnored) {
    auto& fence = fx.scene.CreateObject("Fence");
    fence.AddComponent<engine::BoxCollider>();
    fx.Touch(fence);
    EXPECT_EQ(fx.body->velocity(), Vec3(0, -3, 9));
    EXPECT_EQ(fx.ball->noOfTimesItBounced, 0);
}

// The three passes share one ball on purpose, because the second depends on the chance that the
// first used up.
TEST_F(ContactTest, BattingTriggerSwingsOnceAndOnlyForARegisteredSwipe) {
    auto& trigger = fx.scene.CreateObject("BatAnimationTrigger");
    trigger.tag = "playBattingTrigger";
    auto& volume = trigger.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;

    // No swipe: the bat stays a trigger and the ball passes.
    fx.batsmanManager->isPlayerInputAvail = false;
    fx.batsmanManager->playerCanGiveInput = true;
    fx.ball->OnTriggerEnter(volume);
    // The ball counts as played once it reaches the trigger, even though no swing was made, and
    // the single look for input is spent.
    EXPECT_TRUE(fx.ball->isBallPlayed);
    EXPECT_FALSE(fx.ball->checkForPlayerInputOnce);
    EXPECT_TRUE(fx.batsmanManager->batCollider->isTrigger);
    EXPECT_TRUE(fx.batsmanManager->playerCanGiveInput);

    // A swipe registered after that chance has gone makes no swing either.
    fx.batsmanManager->isPlayerInputAvail = true;
    // The chosen side matches the bowled side, so only the spent chance can hold the swing back.
    fx.batsmanManager->playerChoseToHitThisSide = "Left";
    fx.bowlingManager->bowledForThisSide = "Left";
    fx.ball->OnTriggerEnter(volume);
    EXPECT_TRUE(fx.batsmanManager->batCollider->isTrigger);

    // With the chance open, the swipe's swing turns the bat solid and closes the input.
    fx.ball->ResetBallProps();
    fx.ball->OnTriggerEnter(volume);
    EXPECT_FALSE(fx.batsmanManager->batCollider->isTrigger);
    EXPECT_EQ(fx.batsmanManager->batsManHittedOn, "Left");
    EXPECT_FALSE(fx.batsmanManager->playerCanGiveInput);
    EXPECT_FALSE(fx.ball->checkForPlayerInputOnce);
}

TEST_F(ContactTest, GateSendsAnUnplayedBallAtTheStumps) {
    auto& normal = fx.scene.CreateObject("TargetNearStump_NormalPos");
    // Differs from the starting target in x, y and z, so the checks below can tell that the target
    // was really replaced.
    normal.transform.SetPosition({0, -1.2f, 7.2f});
    fx.bowlingManager->targetNearStump_NormalPos = &normal.transform;
    auto& gate = fx.scene.CreateObject("PointOfNoReturn");
    gate.tag = "PointOfNoReturn";
    auto& volume = gate.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;

    // The capture has to exist before the trigger call, or the message would be missed.
    engine::LogCapture log;
    fx.ball->OnTriggerEnter(volume);
    EXPECT_TRUE(fx.ball->pointOfNoReturnReached);
    EXPECT_TRUE(log.Contains("GoingToStump"));
    ExpectNear(fx.bowlingManager->ballBounceBackPos, {0, -1.2f, 7.2f});
    // Evaluated after the trigger, so it uses the new target; no step has run, so the ball is
    // still where the gate met it.
    ExpectNear(fx.body->velocity(), SteeredVelocity(fx.ball->transform().position()));
}

TEST_F(ContactTest, GateLeavesAHitBallAlone) {
    auto& gate = fx.scene.CreateObject("PointOfNoReturn");
    gate.tag = "PointOfNoReturn";
    auto& volume = gate.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    fx.ball->noOfTimesBallCollidedWithBat = 1;
    engine::LogCapture log;
    fx.ball->OnTriggerEnter(volume);
    // Passing the gate is recorded for a hit ball as well; only the redirection to the stumps is
    // held back.
    EXPECT_TRUE(fx.ball->pointOfNoReturnReached);
    EXPECT_FALSE(log.Contains("GoingToStump"));
    EXPECT_EQ(fx.body->velocity(), Vec3(0, -3, 9));
}

TEST_F(ContactTest, TutorialTriggerFreezesTheGameWithThePromptUp) {
    auto& trigger = fx.scene.CreateObject("TutorialTrigger");
    trigger.tag = "TutorialTrigger";
    auto& volume = trigger.AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    auto& canvas = fx.scene.CreateObject("CanvasTutorial");
    canvas.SetActive(false);
    fx.bowlingManager->canvasTutorial = &canvas;

    struct Case {
        const char* name;
        bool tutorial;
        int batContacts;
        bool freezes;
    };
    // The freezing row has to stay last: the loop restores the time scale and the input flag but
    // does not hide the canvas again, so a later row would find it still active.
    const Case cases[] = {{"outside the tutorial", false, 0, false},
                          {"a ball already hit", true, 1, false},
                          {"tutorial, unplayed", true, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx.scene.time.timeScale = 1;
        fx.batsmanManager->giveInputOnce = false;
        fx.bowlingManager->tutorialMode = c.tutorial;
        fx.ball->noOfTimesBallCollidedWithBat = c.batContacts;
        fx.ball->OnTriggerEnter(volume);
        EXPECT_EQ(fx.scene.time.timeScale, c.freezes ? 0 : 1);
        EXPECT_EQ(fx.batsmanManager->giveInputOnce, c.freezes);
        EXPECT_EQ(canvas.activeSelf(), c.freezes);
    }
}

}  // namespace
}  // namespace game::test
