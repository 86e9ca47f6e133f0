// The take at a fielder's hands (a high catch or a low pick-up), the caught dismissal and how
// a take meets the run decision.
#include "FieldingFixture.h"

namespace game::test {
namespace {

constexpr float kVolumeZ = 30;

class TakeFixture : public FieldingFixture {
  public:
    explicit TakeFixture(std::uint32_t seed = 1)
        : FieldingFixture({{0, -1.5f, kVolumeZ}, {25, -1.5f, 35}, {-25, -1.5f, 35}}, seed) {
        AcceptChallenge({.over = 7, .runs = 61, .wicketsInHand = 8, .target = 150}, 0);
        HoldDeliveries();
        challengeCreator->challengesStatus.assign(9, "");
        fielders[1].movement->canChase = true;
        fielders[1].movement->PlayRunAnim();
    }

    // The ball flies level at height h into fielder 0's hands, after the given bounces.
    void ThrowAtHands(float h, int bounces) {
        ball->noOfTimesItBounced = bounces;
        HandsAt(0, {0, h, kVolumeZ});
        FloatBall({0, h, kVolumeZ - 3}, {0, 0, 20});
    }

    // Frames until some fielder holds the ball, at most a second.
    bool FramesUntilTaken() {
        for (int i = 0; i < 60 && !bowlingManager->ballCaught; ++i) Frames(1);
        return bowlingManager->ballCaught;
    }

    Vec3 BallPosition() const { return ball->transform().position(); }
};

// Height decides the animation, the bounce count decides the dismissal.
TEST(FielderTakeTest, CatchOrPickupAndOutOrNot) {
    struct Case {
        const char* name;
        float height;
        int bounces;
        const char* state;
        bool out;
    };
    const Case cases[] = {
        {"high, on the full after the hit", 3.0f, 1, "FielderCatch", true},
        {"high, after bouncing once more", 3.0f, 2, "FielderCatch", false},
        {"high, after many bounces", 2.6f, 4, "FielderCatch", false},
        {"low, on the full after the hit", 0.2f, 1, "FielderPickup", true},
        {"at the catch height itself", 2.0f, 1, "FielderPickup", true},
        {"low, after two bounces", -1.2f, 2, "FielderPickup", false},
        {"a full toss hit and taken", 0.5f, 0, "FielderPickup", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TakeFixture fx(9);
        fx.ThrowAtHands(c.height, c.bounces);
        ASSERT_TRUE(fx.FramesUntilTaken());

        const auto& catcher = fx.fielders[0];
        EXPECT_TRUE(catcher.animator->IsInState(c.state));
        EXPECT_FALSE(catcher.movement->canChase);
        EXPECT_EQ(fx.bowlingManager->targetFOV, 60);
        // The ball is out of play, parked at the release point.
        EXPECT_EQ(fx.BallPosition(), FieldingFixture::kReleasePoint);
        EXPECT_FALSE(fx.ball->gameObject().GetComponent<Collider>()->enabled);
        // The catcher turns to the batsman, at the height of his hands.
        const Vec3 root = catcher.root->transform.position();
        const Vec3 look = glm::normalize(
            Vec3(FieldingFixture::kBatsman.x, c.height, FieldingFixture::kBatsman.z) - root);
        EXPECT_NEAR(glm::dot(catcher.root->transform.forward(), look), 1.0f, 1e-4f);

        EXPECT_EQ(fx.bowlingManager->catchedAndOut, c.out);
        EXPECT_EQ(fx.caughtBanner->isPlaying(), c.out);
        for (size_t f = 1; f < fx.fielders.size(); ++f) {
            const int celebration = fx.fielders[f].animator->GetInteger("RandomCelebrations");
            if (c.out) {
                EXPECT_GE(celebration, 1);
                EXPECT_LE(celebration, 7);
            } else {
                EXPECT_EQ(celebration, 0);
                EXPECT_TRUE(fx.fielders[f].animator->IsInState("Idle"));
            }
        }
        EXPECT_EQ(catcher.animator->GetInteger("RandomCelebrations"), 0);

        // The wicket comes the bowled banner's length (2.5 s) after the take, not the caught
        // banner's (1 s).
        fx.Seconds(2.4);
        EXPECT_EQ(fx.overManager->currentWickets, 2);
        fx.Seconds(0.2);
        EXPECT_EQ(fx.overManager->currentWickets, c.out ? 3 : 2);
        EXPECT_EQ(fx.RunText(0), c.out ? "w" : "");
    }
}

TEST(FielderTakeTest, TheChasersStopTheMomentTheBallIsHeld) {
    TakeFixture fx;
    fx.ThrowAtHands(0.5f, 2);
    ASSERT_TRUE(fx.FramesUntilTaken());
    const Vec3 chaser = fx.fielders[1].root->transform.position();
    fx.Frames(20);
    EXPECT_EQ(fx.fielders[1].root->transform.position(), chaser);
}

TEST(FielderTakeTest, OnlyTheBallIsTaken) {
    TakeFixture fx;
    auto& stray = fx.scene.CreateObject("Helmet");
    stray.transform.SetPosition({0, 0.5f, kVolumeZ});
    auto& collider = stray.AddComponent<engine::SphereCollider>();
    fx.fielders[0].trigger->OnTriggerEnter(collider);
    EXPECT_FALSE(fx.bowlingManager->ballCaught);
    EXPECT_TRUE(fx.fielders[0].animator->IsInState("Idle"));
    EXPECT_TRUE(fx.fielders[1].animator->IsInState("Run"));
}

// Two fielders closing on one ball can both touch it in the same physics step; the ball is
// taken once and the batsman is out once.
TEST(FielderTakeTest, TwoHandsOnOneBallTakeOneWicket) {
    TakeFixture fx;
    fx.ThrowAtHands(0.5f, 1);
    fx.HandsAt(1, {0, 0.5f, kVolumeZ});
    fx.fielders[1].movement->canChase = false;
    ASSERT_TRUE(fx.FramesUntilTaken());
    int taking = 0;
    for (const auto& f : fx.fielders)
        if (f.animator->IsInState("FielderPickup")) ++taking;
    EXPECT_EQ(taking, 1);
    fx.Seconds(6);
    EXPECT_EQ(fx.overManager->currentWickets, 3);
}

// A take is not a dismissal unless the ball was in the air: a pick-up after two run layers
// still scores its two runs when the run decision comes.
TEST(FielderTakeTest, APickupLeavesTheRunDecisionAlone) {
    TakeFixture fx;
    fx.StartRunDecision(2, 2);
    fx.ThrowAtHands(-1.0f, 2);
    ASSERT_TRUE(fx.FramesUntilTaken());
    fx.Seconds(4.1);
    EXPECT_EQ(fx.overManager->currentRuns, 63);
    EXPECT_EQ(fx.RunText(0), "2");
    EXPECT_EQ(fx.overManager->currentWickets, 2);
}

TEST(FielderTakeTest, ACatchCancelsTheRunDecision) {
    TakeFixture fx;
    fx.StartRunDecision(2, 1);
    fx.ThrowAtHands(3.0f, 1);
    ASSERT_TRUE(fx.FramesUntilTaken());
    fx.Seconds(4.1);
    EXPECT_EQ(fx.overManager->currentRuns, 61);
    EXPECT_EQ(fx.overManager->currentWickets, 3);
    EXPECT_EQ(fx.RunText(0), "w");
}

// The caught sequence on its own: the catcher is left out of the celebrations and the wait
// follows the bowled banner's clip, whatever its length.
TEST(FielderTakeTest, OutAnimSequenceWaitsTheBowledBannersLength) {
    TakeFixture fx;
    fx.bowledClip.length = 4.0f;
    auto& trigger = *fx.fielders[2].trigger;
    trigger.StartSequence("OutAnimSequence", trigger.OutAnimSequence());
    EXPECT_TRUE(fx.bowlingManager->catchedAndOut);
    EXPECT_TRUE(fx.caughtBanner->isPlaying());
    EXPECT_TRUE(fx.sfxSource->isPlaying()) << "the crowd groans";
    EXPECT_EQ(fx.fielders[2].animator->GetInteger("RandomCelebrations"), 0);
    EXPECT_GE(fx.fielders[0].animator->GetInteger("RandomCelebrations"), 1);
    EXPECT_TRUE(fx.fielders[1].animator->IsInState(
        "Celebration_" +
        std::to_string(fx.fielders[1].animator->GetInteger("RandomCelebrations"))));

    // Paused, the wait does not run on.
    fx.scene.time.timeScale = 0;
    fx.Seconds(5);
    EXPECT_EQ(fx.overManager->currentWickets, 2);
    fx.scene.time.timeScale = 1;
    fx.Seconds(3.9);
    EXPECT_EQ(fx.overManager->currentWickets, 2);
    fx.Seconds(0.2);
    EXPECT_EQ(fx.overManager->currentWickets, 3);
}

TEST(FielderTakeTest, WiringFetchesTheSoundService) {
    TakeFixture fx;
    EXPECT_EQ(fx.fielders[0].trigger->sfxManager, fx.sfxManager);
    // Three levels below the root, as the take turns the root.
    EXPECT_EQ(fx.fielders[0].hands->transform.parent()->parent()->parent(),
              &fx.fielders[0].root->transform);
}

}  // namespace
}  // namespace game::test
