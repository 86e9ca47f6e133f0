// The ball and the field: which fielder is sent after it, when, and what a take does to the
// ball's outcome (caught, or not out and the runs still counted).
#include <map>

#include "BallFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/My_Scripts/FielderMovement.h"
#include "game/My_Scripts/MinorScripts/FielderAnimationTrigger.h"

namespace game::test {
namespace {

// Handles to one fielder's parts. The objects live in the scene of the BallFixture passed to
// AddFielder, so a Fielder is of no use once that fixture is gone.
struct Fielder {
    GameObject* root = nullptr;
    FielderMovement* movement = nullptr;
    GameObject* hands = nullptr;
};

// A fielder standing at a spot: a body on "FielderMask" and a take volume at the hands, three
// levels below the root, at the given height above the root.
Fielder AddFielder(BallFixture& fx, const std::string& name, const Vec3& spot,
                   float handsHeight = 1.0f, const char* layer = "FielderMask") {
    Fielder f;
    f.root = &fx.scene.CreateObject(name);
    f.root->transform.SetPosition(spot);
    f.root->layer = fx.scene.System<engine::PhysicsWorld>().layers.AddLayer(layer);
    auto& body = f.root->AddComponent<engine::CapsuleCollider>();
    body.isTrigger = true;
    f.movement = &f.root->AddComponent<FielderMovement>();
    f.movement->ballToChase = &fx.ball->transform();
    auto& arm = fx.scene.CreateObject(name + "Arm", &f.root->transform);
    auto& forearm = fx.scene.CreateObject(name + "ForeArm", &arm.transform);
    f.hands = &fx.scene.CreateObject(name + "Hands", &forearm.transform);
    // The spot is added because the position is in world space. HitIntoTheHands asks for 2.6 + 1.5
    // above a root at y -1.5, which puts the hands at 2.6, level with the ball.
    f.hands->transform.SetPosition(spot + Vec3(0, handsHeight, 0));
    auto& volume = f.hands->AddComponent<engine::BoxCollider>();
    volume.isTrigger = true;
    volume.size = Vec3(0.8f);
    auto& take = f.hands->AddComponent<FielderAnimationTrigger>();
    take.fielderMovement = f.movement;
    fx.ball->fielderMovements.push_back(f.movement);
    return f;
}

TEST(BallFielding, SweepSendsAFielderNearTheBallAndNoneOutOfReach) {
    BallFixture fx;
    Fielder near = AddFielder(fx, "Near", {20, -1.5f, 30});
    Fielder far = AddFielder(fx, "Far", {200, -1.5f, 30});
    // He stands about 5 units from the ball, against about 34 for Near, so only his layer can keep
    // him from being sent.
    Fielder other = AddFielder(fx, "Umpire", {5, -1.5f, 5}, 1.0f, "Default");
    fx.FloatBall({0, -1, 3}, {0, 0, 0});
    fx.scene.Step(GameFixture::kFrame);

    fx.ball->FindFielderAndMakeThemPersueBall();
    EXPECT_TRUE(near.movement->canChase);
    EXPECT_FALSE(far.movement->canChase);
    EXPECT_FALSE(other.movement->canChase);
    EXPECT_EQ(fx.ball->nearestFielder->gameObject->GetComponentInParent<FielderMovement>(),
              near.movement);

    // The chaser runs along the ground toward the ball.
    const float before = glm::distance(near.root->transform.position(), Vec3(0, -1.5f, 3));
    fx.Seconds(0.5);
    // The ball hangs still at (0, -1, 3), and the distance is taken to the ground below it to
    // leave height out. Gaining more than 10 units in half a second means running faster than 20 a
    // second.
    EXPECT_LT(glm::distance(near.root->transform.position(), Vec3(0, -1.5f, 3)), before - 10);
    EXPECT_FLOAT_EQ(near.root->transform.position().y, -1.5f);

    // Calling every chase off stops him.
    fx.ball->ResetAllFielderChase();
    EXPECT_FALSE(near.movement->canChase);
}

// The three stand about 12, 34 and 53 units from the ball, so a choice by distance would send A
// each time and fail. The seeds run from 1000 to 1299, which makes the counts repeatable.
TEST(BallFielding, EachFielderInReachIsEquallyLikelyToBeSent) {
    std::map<std::string, int> sent;
    const int trials = 300;
    for (int i = 0; i < trials; ++i) {
        BallFixture fx(static_cast<std::uint32_t>(1000 + i));
        const Fielder fielders[] = {AddFielder(fx, "A", {10, -1.5f, 10}),
                                    AddFielder(fx, "B", {-30, -1.5f, 20}),
                                    AddFielder(fx, "C", {0, -1.5f, -50})};
        fx.FloatBall({0, -1, 3}, {0, 0, 0});
        fx.scene.Step(GameFixture::kFrame);
        fx.ball->FindFielderAndMakeThemPersueBall();
        int chasing = 0;
        for (const Fielder& f : fielders)
            if (f.movement->canChase) {
                ++chasing;
                sent[f.root->name] += 1;
            }
        EXPECT_EQ(chasing, 1);
    }
    for (const char* name : {"A", "B", "C"}) {
        // An even draw sends each about 100 times in 300, and the bounds accept 61 to 139. A
        // fielder who was never sent reads as 0 from the map and fails here.
        EXPECT_GT(sent[name], trials / 3 - 40) << name;
        EXPECT_LT(sent[name], trials / 3 + 40) << name;
    }
}

TEST(BallFielding, TheBounceAfterTheHitSendsAnotherFielder) {
    struct Case {
        const char* name;
        int batContacts, bouncesBefore;
        bool sends;
    };
    // The counts are those before the contact under test. In the first row one bounce came before,
    // so this contact is the second bounce and the first since the hit.
    const Case cases[] = {{"landing after the hit", 1, 1, true},
                          {"unplayed ball's second bounce", 0, 1, false},
                          {"a later bounce", 1, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BallFixture fx;
        Fielder f = AddFielder(fx, "Fielder", {20, -1.5f, 30});
        fx.FloatBall({0, -1, 3}, {0, 0, 0});
        fx.scene.Step(GameFixture::kFrame);
        // The counters are written directly, since a real bat contact would also start the run
        // decision and the trail.
        fx.ball->noOfTimesBallCollidedWithBat = c.batContacts;
        fx.ball->noOfTimesItBounced = c.bouncesBefore;
        fx.Touch(*fx.pitch);
        EXPECT_EQ(f.movement->canChase, c.sends);
    }
}

TEST(BallFielding, TheRunDecisionCallsOffTheLastRegisteredFielderOnly) {
    BallFixture fx;
    Fielder first = AddFielder(fx, "First", {20, -1.5f, 30});
    Fielder last = AddFielder(fx, "Last", {-20, -1.5f, 30});
    ASSERT_EQ(FielderMovement::instance, last.movement);
    // Both flags are set by hand because a sweep sends only one fielder. The assertion above fixes
    // which of the two the instance pointer names.
    first.movement->canChase = true;
    last.movement->canChase = true;
    fx.FloatBall({0, 30, 0}, {0, 0, 0});
    fx.StartRunDecision(0, 1);
    fx.Seconds(4.05);
    EXPECT_TRUE(first.movement->canChase);
    EXPECT_FALSE(last.movement->canChase);
}

class TakeTest : public ::testing::Test {
  protected:
    // The ball is hit, with two run layers behind it, and flies into a fielder's hands.
    void HitIntoTheHands(BallFixture& fx, float handsHeight, int bouncesSinceReset) {
        // Eight wickets in hand means two down, so a catch gives 61/3 and a take that is not out
        // leaves 63/2.
        fx.AcceptChallenge({.over = 7, .runs = 61, .wicketsInHand = 8, .target = 150});
        fx.HoldDeliveries();
        fx.overManager->currentOverBallCount = 2;
        fielder = AddFielder(fx, "Catcher", {0, -1.5f, 40}, handsHeight + 1.5f);
        fx.FloatBall({0, handsHeight, 30}, {0, 0, 0});
        fx.scene.Step(GameFixture::kFrame);
        // With no side set, the bat contact puts no force on the ball, so it flies with the
        // velocity given below.
        fx.batsmanManager->batsManHittedOn = "";
        // One bounce stands for the ball pitching before the bat, so the catch is on the full. Two
        // means it also landed after the hit.
        fx.ball->noOfTimesItBounced = bouncesSinceReset;
        fx.Touch(*fx.bat);
        // The count is read when the decision falls due, so it can be set after the contact that
        // started the four seconds.
        fx.ball->runLayersHitCount = 2;
        // The hands are 10 units ahead, so at 20 units a second the ball arrives in about half a
        // second, inside the 0.6 run here.
        fx.body->SetVelocity({0, 0, 20});
        fx.Seconds(0.6);
    }
    Fielder fielder;
};

TEST_F(TakeTest, ACatchOnTheFullIsOutAndScoresNothing) {
    for (float height : {2.6f, 1.2f}) {
        SCOPED_TRACE(height);
        BallFixture fx(21);
        HitIntoTheHands(fx, height, 1);
        EXPECT_TRUE(fx.bowlingManager->ballCaught);
        EXPECT_TRUE(fx.bowlingManager->catchedAndOut);
        EXPECT_TRUE(fx.caughtBanner->isPlaying());
        // Hidden, at rest.
        EXPECT_FALSE(fx.ball->gameObject().GetComponent<Collider>()->enabled);
        EXPECT_EQ(fx.body->velocity(), Vec3(0));

        // This brings the clock to 3.1 seconds after the hit, so the wicket must be booked before
        // the run decision falls due.
        fx.Seconds(2.5);
        EXPECT_EQ(fx.overManager->currentWickets, 3);
        EXPECT_EQ(fx.RunText(2), "w");
        EXPECT_EQ(fx.overManager->currentOverBallCount, 3);
        EXPECT_EQ(fx.scoreLine->text, "IND 61/3");
        EXPECT_EQ(fx.batsmanManager->firstBatmanIndex, 4);
        // The run decision comes and gives nothing.
        fx.Seconds(1.5);
        // Now 4.6 seconds after the hit. Without the catch, the two layers would have made it 63
        // and put "2" over the "w".
        EXPECT_EQ(fx.overManager->currentRuns, 61);
        EXPECT_EQ(fx.RunText(2), "w");
    }
}

TEST_F(TakeTest, ATakeAfterTheBallLandedIsNotOutAndTheRunsStillCount) {
    BallFixture fx(22);
    HitIntoTheHands(fx, 2.6f, 2);
    EXPECT_TRUE(fx.bowlingManager->ballCaught);
    EXPECT_FALSE(fx.bowlingManager->catchedAndOut);
    EXPECT_FALSE(fx.caughtBanner->isPlaying());
    // With the 0.6 seconds already run this makes 4.2, just past the decision, which adds the two
    // layers to 61.
    fx.Seconds(3.6);
    EXPECT_EQ(fx.overManager->currentWickets, 2);
    EXPECT_EQ(fx.overManager->currentRuns, 63);
    EXPECT_EQ(fx.RunText(2), "2");
    EXPECT_EQ(fx.scoreLine->text, "IND 63/2");
}

}  // namespace
}  // namespace game::test
