// Sending a fielder after the ball (the sweep on "FielderMask") and the chase itself.
#include <array>

#include "FieldingFixture.h"

namespace game::test {
namespace {

constexpr float kFrame = GameFixture::kFrame;

TEST(FielderChaseTest, RunsAlongTheGroundTowardTheBallAtItsSpeed) {
    FieldingFixture fx({{10, -1.5f, 40}});
    FielderMovement& m = *fx.fielders[0].movement;
    Transform& t = fx.fielders[0].root->transform;
    fx.FloatBall({10, 6, 10}, {0, 0, 0});

    fx.Frames(3);
    EXPECT_EQ(t.position(), Vec3(10, -1.5f, 40)) << "a fielder not sent stays put";

    m.canChase = true;
    fx.Frames(1);
    // The ball is 30 units away, so this is a full step: 25 / 60, or about 0.417, taking z from 40
    // to about 39.583.
    EXPECT_NEAR(t.position().z, 40 - 25 * kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(t.position().x, 10);
    EXPECT_FLOAT_EQ(t.position().y, -1.5f) << "the ball's height does not lift him";
    EXPECT_NEAR(glm::dot(t.forward(), Vec3(0, 0, -1)), 1.0f, 1e-5f);

    // A slower fielder, and a slowed game.
    m.speed = 6;
    fx.scene.time.timeScale = 0.5f;
    const float z = t.position().z;
    fx.Frames(1);
    // Speed and time scale multiply: 6 * 0.5 / 60 gives a step of 0.05.
    EXPECT_NEAR(t.position().z, z - 6 * 0.5f * kFrame, 1e-4f);
}

TEST(FielderChaseTest, ArrivesExactlyAndStaysOnTheGoal) {
    FieldingFixture fx({{0, -1.5f, 30}});
    Transform& t = fx.fielders[0].root->transform;
    // The offset from the fielder is 2.88 in x and -3.84 in z, a 3-4-5 triangle with a ground
    // distance of 4.8. The ball's height of 8 must not count towards it.
    fx.FloatBall({2.88f, 8, 26.16f}, {0, 0, 0});
    fx.PhysicsStep();
    const Vec3 ball = fx.ball->transform().position();
    const Vec3 goal(ball.x, -1.5f, ball.z);
    fx.fielders[0].movement->canChase = true;
    // 4.8 units away at 0.417 a frame: short of it after eleven frames, on it at the twelfth.
    fx.Frames(11);
    EXPECT_NEAR(glm::length(t.position() - goal), 4.8f - 11 * 25 * kFrame, 1e-3f);
    // About 0.217 remains, less than the 0.417 step, so the last move has to be cut short. An
    // unclamped step would overshoot and the fielder would swing back and forth across the goal.
    fx.Frames(1);
    EXPECT_EQ(t.position(), goal);
    const Quat facing = t.rotation();
    fx.Frames(5);
    EXPECT_EQ(t.position(), goal);
    // On the goal the direction to the ball has no length, so no new facing can be derived from
    // it.
    EXPECT_EQ(t.rotation(), facing) << "standing on the goal, he keeps the way he faced";
}

TEST(FielderChaseTest, FollowsAMovingBallAndStopsWhenItIsCaught) {
    FieldingFixture fx({{0, -1.5f, 40}});
    Transform& t = fx.fielders[0].root->transform;
    fx.fielders[0].movement->canChase = true;
    fx.FloatBall({-20, 3, 40}, {0, 0, -10});
    // In half a second the ball moves from z = 40 to about 35, so a fielder who kept his first
    // heading would fail the facing check below.
    fx.Frames(30);
    const Vec3 ball = fx.ball->transform().position();
    const Vec3 toBall = glm::normalize(Vec3(ball.x, -1.5f, ball.z) - t.position());
    EXPECT_NEAR(glm::dot(t.forward(), toBall), 1.0f, 1e-3f);
    EXPECT_LT(t.position().x, -5);

    fx.bowlingManager->ballCaught = true;
    const Vec3 stood = t.position();
    fx.Frames(10);
    EXPECT_EQ(t.position(), stood);
    EXPECT_TRUE(fx.fielders[0].movement->canChase) << "the flag stays; the catch holds him";
}

TEST(FielderChaseTest, EveryFielderRegistersAsTheLastOne) {
    FieldingFixture fx({{10, -1.5f, 40}, {20, -1.5f, 40}, {30, -1.5f, 40}});
    // Each new fielder overwrites the shared instance, so it ends at the third and cannot be used
    // to reach a particular one.
    EXPECT_EQ(FielderMovement::instance, fx.fielders[2].movement);
    EXPECT_EQ(fx.fielders[1].movement->thisAnimator, fx.fielders[1].animator);
    EXPECT_EQ(fx.fielders[1].movement->bowlingManager, fx.bowlingManager);
    EXPECT_EQ(fx.fielders[1].movement->speed, 25);
}

// The sweep: a sphere of radius 75 pushed 2.1 along the ball's heading, against
// "FielderMask" only.
class SweepTest : public ::testing::Test {
  protected:
    // Three fielders within reach, one far beyond it and a decoy on another layer.
    FieldingFixture fx{{{0, -1.5f, 40}, {30, -1.5f, -20}, {-50, -1.5f, 10}, {0, -1.5f, 400}}, 21};
    void SetUp() override {
        fx.FloatBall({0, -1, 6}, {0, 0, 0});
        auto& decoy = fx.scene.CreateObject("Umpire");
        // The decoy is about 6.4 units from the ball, nearer than any fielder; the closest of
        // those is 34 away. A sweep that ignored the layer would therefore meet it.
        decoy.transform.SetPosition({5, -1, 10});
        decoy.AddComponent<engine::SphereCollider>().radius = 1;
        fx.PhysicsStep();
    }
};

TEST_F(SweepTest, OnlyFieldersWithinReachAreSentAndEachAboutEquallyOften) {
    std::array<int, 4> sent{};
    constexpr int kTries = 1800;
    for (int i = 0; i < kTries; ++i) {
        fx.ball->FindFielderAndMakeThemPersueBall();
        int running = 0;
        for (size_t f = 0; f < fx.fielders.size(); ++f)
            if (fx.fielders[f].movement->canChase) {
                ++sent[f];
                ++running;
                EXPECT_TRUE(fx.fielders[f].animator->IsInState("Run"));
            }
        // Exactly one fielder may run per sweep; the assertion ends the test at the first sweep
        // that breaks this.
        ASSERT_EQ(running, 1);
        // Without this reset, fielders sent by earlier sweeps would still count as running in the
        // next pass.
        fx.ball->ResetAllFielderChase();
    }
    EXPECT_EQ(sent[3], 0);
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        // Expects 600 runs each, give or take 72. An even random choice has a standard deviation
        // of 20 here, so the margin is 3.6 deviations.
        EXPECT_NEAR(sent[static_cast<size_t>(f)], kTries / 3, kTries / 3 * 0.12);
    }
    // Read after the last reset, so calling off the chases must leave nearestFielder set. Despite
    // its name it holds the fielder picked, who need not be the closest.
    EXPECT_EQ(fx.ball->nearestFielder->gameObject->tag, "Fielder");
}

TEST_F(SweepTest, ALoneFielderInReachAlwaysRuns) {
    // Two of the three move 300 units out, far past the reach of about 77, leaving fielder 0 as
    // the only candidate.
    fx.fielders[1].root->transform.SetPosition({300, -1.5f, 0});
    fx.fielders[2].root->transform.SetPosition({-300, -1.5f, 0});
    for (int i = 0; i < 20; ++i) {
        // Resetting first means a true canChase below comes from this pass's sweep.
        fx.ball->ResetAllFielderChase();
        fx.ball->FindFielderAndMakeThemPersueBall();
        EXPECT_TRUE(fx.fielders[0].movement->canChase);
        EXPECT_EQ(fx.ball->nearestFielder, &fx.fielders[0].root->transform);
    }
}

TEST_F(SweepTest, NoFielderInReachSendsNobody) {
    // Three moves are enough, because the fourth fielder already stands out of reach at z = 400.
    for (int f = 0; f < 3; ++f)
        fx.fielders[static_cast<size_t>(f)].root->transform.SetPosition(
            {500 + 10.0f * static_cast<float>(f), -1.5f, 0});
    fx.ball->FindFielderAndMakeThemPersueBall();
    for (const auto& f : fx.fielders) EXPECT_FALSE(f.movement->canChase);
    EXPECT_EQ(fx.ball->nearestFielder, nullptr);
}

// Every chase is called off together, and every fielder goes back to idle.
TEST_F(SweepTest, ResetCallsEveryChaseOff) {
    // The flags are set directly on all four fielders, including the one no sweep can reach, so
    // the reset must not depend on who was sent.
    for (auto& f : fx.fielders) {
        f.movement->canChase = true;
        f.movement->PlayRunAnim();
        f.animator->SetInteger("RandomCelebrations", 4);
    }
    fx.ball->ResetAllFielderChase();
    for (const auto& f : fx.fielders) {
        EXPECT_FALSE(f.movement->canChase);
        EXPECT_TRUE(f.animator->IsInState("Idle"));
        // The parameter has to be cleared as well as the state; a leftover 4 could send the
        // animator back into a celebration.
        EXPECT_EQ(f.animator->GetInteger("RandomCelebrations"), 0);
    }
}

}  // namespace
}  // namespace game::test
