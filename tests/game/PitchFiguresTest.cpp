// Stumps, keeper, fielders and the small helpers around the pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "DeliveryFixture.h"
#include "engine/core/Log.h"
#include "game/My_Scripts/Bowler.h"
#include "game/My_Scripts/MinorScripts/LookAtThis.h"
#include "game/My_Scripts/MinorScripts/PlaneRay.h"
#include "game/My_Scripts/MinorScripts/WicketKeeperAnimTrigger.h"
#include "game/My_Scripts/NPCAnimatorControl.h"

namespace game::test {
namespace {

// Leaves a stump tilted, displaced and still moving, so a later reset has a pose and two kinds of
// motion to undo. The ten frames pass for the whole scene, not just for this stump.
void KnockOver(DeliveryFixture& f, engine::Rigidbody& stump) {
    stump.transform().SetEulerAngles({0, 0, 70});
    stump.transform().Translate({0.3f, -0.2f, 0.4f});
    stump.SetVelocity({1, 0, 2});
    stump.SetAngularVelocity({0, 0, 3});
    f.Frames(10);
}

// The left stump is not knocked but is checked with the others, so the reset must also leave an
// undisturbed stump standing. Sleep is required besides the pose, because a stump put back with
// speed left in it would drift off again.
TEST(Stumps, PitchResetStandsAKnockedStumpUpAtRotationZero) {
    DeliveryFixture f;
    const Vec3 start = f.stumps[1]->transform().position();
    EXPECT_EQ(f.bowlingManager->middleStumpInitPos, start);
    KnockOver(f, *f.stumps[1]);
    KnockOver(f, *f.stumps[2]);
    f.bowlingManager->ResetStumps();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(f.stumps[i]->IsSleeping()) << i;
        EXPECT_EQ(f.stumps[i]->transform().eulerAngles(), Vec3(0)) << i;
    }
    EXPECT_EQ(f.stumps[1]->transform().position(), start);
    EXPECT_EQ(f.stumps[2]->transform().position(), f.bowlingManager->rightStumpInitPos);
    // And they stay up.
    f.Frames(60);
    // Simulated frames may shift a body slightly, hence tolerances in place of exact equality. An
    // up().y near 1 means vertical, whichever way the stump is turned about its own axis.
    EXPECT_NEAR(glm::distance(f.stumps[1]->transform().position(), start), 0, 1e-3f);
    EXPECT_NEAR(f.stumps[1]->transform().up().y, 1, 1e-4f);
}

// ResetStumps turns a stump to zero, unlike Stump::ResetStump, which restores initStumpRot. The
// heading goes along with the lean: (0, 30, 5) becomes (0, 0, 0).
TEST(Stumps, RecordedRotationIsNotUsedByThePitchReset) {
    DeliveryFixture f;
    // A stump the scene had left leaning still comes back upright.
    f.stumps[0]->transform().SetEulerAngles({0, 30, 5});
    f.bowlingManager->ResetStumps();
    EXPECT_EQ(f.stumps[0]->transform().eulerAngles(), Vec3(0));
}

TEST(Stumps, HarnessStumpResetDropsTheMotionAndRestoresThePose) {
    DeliveryFixture f;
    Stump* stump = f.stumps[0]->gameObject().GetComponent<Stump>();
    ASSERT_NE(stump, nullptr);
    const Vec3 start = stump->initStumpPos;
    KnockOver(f, *f.stumps[0]);
    stump->ResetStump();
    EXPECT_EQ(f.stumps[0]->velocity(), Vec3(0));
    EXPECT_EQ(f.stumps[0]->angularVelocity(), Vec3(0));
    // A kinematic body ignores forces and collisions, so a stump left that way could not be
    // knocked down again.
    EXPECT_FALSE(f.stumps[0]->isKinematic());
    EXPECT_EQ(f.stumps[0]->transform().position(), start);
    EXPECT_EQ(f.stumps[0]->transform().eulerAngles(), stump->initStumpRot);
}

// Nothing here calls the reset: the stump has to come back because the delivery has run its
// course. The 360 frames, six seconds at sixty a second, must be long enough for that.
TEST(Stumps, PitchResetAtTheEndOfPlayStandsThemUp) {
    DeliveryFixture f;
    f.StartPractice(200);
    ASSERT_GT(f.FramesToRelease(), 0);
    KnockOver(f, *f.stumps[1]);
    f.Frames(360);
    EXPECT_EQ(f.stumps[1]->transform().eulerAngles(), Vec3(0));
    EXPECT_EQ(f.stumps[1]->transform().position(), f.bowlingManager->middleStumpInitPos);
}

// Forty rounds over at least three fielders give 120 or more draws. With even odds a number from 1
// to 7 is then almost certain to turn up, so the final size check does not hang on luck; far fewer
// rounds would make it fail now and then.
TEST(Fielders, CelebrateWithOneOfSevenAndGoBackToIdle) {
    DeliveryFixture f;
    std::set<int> seen;
    for (int round = 0; round < 40; ++round) {
        f.bowlingManager->PlayAllFielderCelebrations();
        for (engine::Animator* fielder : f.fielderAnimators) {
            const int n = fielder->GetInteger("RandomCelebrations");
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 7);
            seen.insert(n);
            // The drawn number also picks the state: 3 gives Celebration_03. One fixed zero is
            // enough because the range ends at 7.
            EXPECT_EQ(fielder->currentStateName(), "Celebration_0" + std::to_string(n));
        }
        f.bowlingManager->PlayAllFieldersAsIdleAnim();
        for (engine::Animator* fielder : f.fielderAnimators) {
            EXPECT_EQ(fielder->GetInteger("RandomCelebrations"), 0);
            EXPECT_TRUE(fielder->IsInState("Idle"));
        }
    }
    EXPECT_EQ(seen.size(), 7u);
}

// The catcher is first put in Run, a state that neither call gives the others, so finding it still
// there shows that both calls passed it by. Fielders on either side of it in the list are checked
// too, which shows that skipping an entry does not end the walk.
TEST(Fielders, TheCatcherIsLeftOut) {
    DeliveryFixture f;
    engine::Animator* catcher = f.fielderAnimators[1];
    catcher->Play("Run");
    f.bowlingManager->PlayAllFielderCelebrationsExceptThis(catcher);
    EXPECT_EQ(catcher->GetInteger("RandomCelebrations"), 0);
    EXPECT_TRUE(catcher->IsInState("Run"));
    EXPECT_GE(f.fielderAnimators[0]->GetInteger("RandomCelebrations"), 1);
    EXPECT_GE(f.fielderAnimators[2]->GetInteger("RandomCelebrations"), 1);
    f.bowlingManager->PlayAllFieldersAsIdleAnimExceptThis(catcher);
    EXPECT_TRUE(catcher->IsInState("Run"));
    EXPECT_TRUE(f.fielderAnimators[0]->IsInState("Idle"));
    EXPECT_EQ(f.fielderAnimators[2]->GetInteger("RandomCelebrations"), 0);
}

TEST(Keeper, StepsTowardTheDeliverySide) {
    DeliveryFixture f;
    f.bowlingManager->bowledForThisSide = "Left";
    f.bowlingManager->WicketKeeperAnimBasedBowled();
    EXPECT_TRUE(f.keeperAnimator->IsInState("Move_Left1Step"));
    f.bowlingManager->bowledForThisSide = "Right";
    f.bowlingManager->WicketKeeperAnimBasedBowled();
    EXPECT_TRUE(f.keeperAnimator->IsInState("Move_Right1Step"));
    // This part depends on the one before it: the keeper is expected to remain in the right step
    // it has already taken.
    f.bowlingManager->bowledForThisSide = "";
    f.bowlingManager->WicketKeeperAnimBasedBowled();
    EXPECT_TRUE(f.keeperAnimator->IsInState("Move_Right1Step"));
}

// The parameter becomes isTop on the trigger, so one test body covers the high and the low take.
class KeeperTake : public testing::TestWithParam<bool> {};

TEST_P(KeeperTake, TakesTheBallOutOfPlay) {
    const bool top = GetParam();
    DeliveryFixture f;
    engine::AudioClip catchSound = engine::AudioClip::Silent("Catch", 1);
    f.sfxManager->catchSounds = {&catchSound};
    GameObject& volume = f.scene.CreateObject("KeeperTake", &f.keeper->transform);
    volume.transform.SetPosition({0, 0, 20});
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    auto& take = volume.AddComponent<WicketKeeperAnimTrigger>();
    take.keeperAnimator = f.keeperAnimator;
    take.isTop = top;
    f.Frames(1);

    f.bowlingManager->ShowBall();
    f.KeepBallAway();
    // At 10 units a second, thirty frames (half a second) cover 5 units, enough to carry the ball
    // from z 17 through the volume centred on z 20.
    f.body->transform().SetPosition({0, 0, 17});
    f.body->SetVelocity({0, 0, 10});
    // Any value other than 60 would do; it lets the later check show that the take itself changed
    // the view.
    f.bowlingManager->targetFOV = 25;
    f.Frames(30);
    EXPECT_FALSE(f.BallShown());
    EXPECT_EQ(f.body->transform().position(), f.release->position());
    EXPECT_EQ(f.bowlingManager->targetFOV, 60);
    EXPECT_TRUE(f.sfxSource->isPlaying());
    EXPECT_TRUE(f.keeperAnimator->IsInState(top ? "HighCatch_01" : "Keeper_Catch_Appeal_01"));
}

INSTANTIATE_TEST_SUITE_P(Volumes, KeeperTake, testing::Bool(),
                         [](const auto& info) { return info.param ? "High" : "Low"; });

TEST(KeeperTake, IgnoresAnythingButTheBall) {
    DeliveryFixture f;
    GameObject& volume = f.scene.CreateObject("KeeperTake");
    volume.transform.SetPosition({0, 0, 20});
    volume.AddComponent<engine::BoxCollider>().isTrigger = true;
    volume.AddComponent<WicketKeeperAnimTrigger>().keeperAnimator = f.keeperAnimator;
    GameObject& other = f.scene.CreateObject("Other");
    other.transform.SetPosition({0, 0, 17});
    other.AddComponent<engine::SphereCollider>().radius = 0.1f;
    auto& body = other.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    f.Frames(1);
    body.SetVelocity({0, 0, 10});
    f.bowlingManager->ShowBall();
    f.bowlingManager->targetFOV = 25;
    f.Frames(30);
    // Proves that the body really crossed the volume. Without it the checks below would also hold
    // if nothing had ever reached the trigger.
    EXPECT_GT(other.transform.position().z, 20);
    EXPECT_TRUE(f.BallShown());
    EXPECT_EQ(f.bowlingManager->targetFOV, 25);
    EXPECT_TRUE(f.keeperAnimator->IsInState("Keeper_Sit_Stand 0"));
}

// Gives the fixture's bowler an animator and its control. The animator holds the address of the
// controller member, so the figure must stay alive while frames run, and a copy's animator would
// still use the first figure's controller.
struct BowlerFigure {
    explicit BowlerFigure(DeliveryFixture& f) {
        controller.AddState("Idle", 1, true);
        controller.AddState("FastBowling_01", 6.5f, false);
        animator = &f.bowler->AddComponent<engine::Animator>();
        animator->controller = &controller;
        control = &f.bowler->AddComponent<NPCAnimatorControl>();
        control->bowler = animator;
    }
    engine::AnimatorController controller{"Bowler"};
    engine::Animator* animator = nullptr;
    NPCAnimatorControl* control = nullptr;
};

TEST(BowlerFigureControl, PlaysTheBowlingAnimationAtNormalSpeed) {
    DeliveryFixture f;
    BowlerFigure figure(f);
    figure.animator->speed = 0;
    figure.control->PlayBowlingAnimation();
    EXPECT_TRUE(figure.animator->IsInState("FastBowling_01"));
    EXPECT_EQ(figure.animator->speed, 1);
}

// With the time scale at 0 scaled time stands still, so the wait can end only if it counts real
// time. Five seconds at sixty frames a second are 300 frames: after 299 the figure is still idle,
// and one more puts it in the bowling state, frozen by speed 0.
TEST(BowlerFigureControl, ResetHoldsTheFigureFiveRealSecondsLaterEvenInAPause) {
    DeliveryFixture f;
    BowlerFigure figure(f);
    figure.control->StartSequence(figure.control->ResetBowlingAnimation());
    f.scene.time.timeScale = 0;
    f.Frames(299);
    EXPECT_TRUE(figure.animator->IsInState("Idle"));
    f.Frames(1);
    EXPECT_TRUE(figure.animator->IsInState("FastBowling_01"));
    EXPECT_EQ(figure.animator->speed, 0);
}

TEST(LookAtThis, FacesItsTargetEveryFrame) {
    DeliveryFixture f;
    GameObject& target = f.scene.CreateObject("Target");
    target.transform.SetPosition({5, 0, 5});
    GameObject& looker = f.scene.CreateObject("Looker");
    looker.AddComponent<LookAtThis>().targetTransform = &target.transform;
    f.Frames(1);
    // The dot product of two unit vectors is 1 when they point the same way. Moving the target
    // afterwards tells a look repeated each frame from one made only at the start.
    EXPECT_NEAR(glm::dot(looker.transform.forward(), glm::normalize(Vec3(5, 0, 5))), 1, 1e-5f);
    target.transform.SetPosition({-3, 0, 0});
    f.Frames(1);
    EXPECT_NEAR(looker.transform.forward().x, -1, 1e-5f);
}

// Angles are measured from the press point fp, not from the previous position. From (100, 100) to
// (100, 200) is 90 degrees, and from (100, 100) to (0, 100) is 180; measured from (100, 200), that
// second move would give -135.
TEST(PlaneRay, LogsTheDragAngleWhileTheButtonIsHeld) {
    DeliveryFixture f;
    auto& logger = f.scene.CreateObject("PlaneRay").AddComponent<PlaneRay>();
    f.Frames(1);
    engine::LogCapture log;
    f.scene.input.PointerDown(0, {100, 100});
    f.Frames(1);
    EXPECT_EQ(logger.fp, Vec3(100, 100, 0));
    EXPECT_EQ(log.Count("Angle="), 0);
    f.scene.input.PointerMove({100, 200});
    f.Frames(1);
    EXPECT_TRUE(log.Contains("Angle=90"));
    f.scene.input.PointerMove({0, 100});
    f.Frames(1);
    EXPECT_TRUE(log.Contains("Angle=180"));
    EXPECT_EQ(logger.lp, Vec3(0, 100, 0));
    f.scene.input.PointerUp(0, {0, 100});
    f.Frames(1);
    // Drops whatever the release frame logged, so the count covers only frames with the button up.
    log.Clear();
    f.Frames(3);
    EXPECT_EQ(log.Count("Angle="), 0);
}

TEST(Harness, ThrowsACopyOfTheBallOnEveryClickAndStandsTheStumpsUpOnR) {
    DeliveryFixture f;
    GameObject& templateBall = f.scene.CreateObject("HarnessBall");
    templateBall.AddComponent<engine::SphereCollider>().radius = 0.036f;
    templateBall.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    templateBall.SetActive(false);
    GameObject& harness = f.scene.CreateObject("Harness");
    auto& bowler = harness.AddComponent<Bowler>();
    bowler.ballTemplate = &templateBall;
    // Equal limits take chance out of the speed. The velocity expected below is 500 * 0.02 = 10,
    // so this setting is not itself a speed in units a second.
    bowler.ballSpeedMin = 500;
    bowler.ballSpeedMax = 500;
    for (engine::Rigidbody* stump : f.stumps)
        bowler.stumps.push_back(stump->gameObject().GetComponent<Stump>());
    f.camera->transform().SetPosition({0, 4, -13});
    f.Frames(1);

    const size_t before = f.scene.Objects().size();
    f.scene.input.PointerDown(0, {10, 10});
    f.Frames(1);
    f.scene.input.PointerUp(0, {10, 10});
    f.Frames(2);
    // One press and release must add exactly one object, and the new ball is then taken from the
    // back of the list.
    ASSERT_EQ(f.scene.Objects().size(), before + 1);
    GameObject& thrown = *f.scene.Objects().back();
    auto* body = thrown.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->velocity().z, 500 * 0.02f, 1e-3f);
    // The height matches the camera's y of 4 and holds because the copied ball has no gravity.
    // Sideways the ball may start anywhere within one unit of the centre.
    EXPECT_NEAR(thrown.transform.position().y, 4, 1e-3f);
    EXPECT_LE(std::abs(thrown.transform.position().x), 1.0f);

    KnockOver(f, *f.stumps[0]);
    f.scene.input.KeyDown(engine::Key::R);
    f.Frames(1);
    EXPECT_EQ(f.stumps[0]->transform().eulerAngles(), Vec3(0));
    EXPECT_EQ(f.stumps[0]->transform().position(),
              f.stumps[0]->gameObject().GetComponent<Stump>()->initStumpPos);
}

}  // namespace
}  // namespace game::test
