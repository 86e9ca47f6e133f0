/*
 * Checks the state machine that picks which animation a figure plays. A controller holds states,
 * integer parameters and transitions; an Animator on an object refers to it and keeps its own
 * current state, time and parameter values. The tests set parameters or call Play, step the scene
 * at 60 frames a second and read the state name, normalized time and sometimes a bone. Most share
 * a fielder whose controller is complete before the scene starts.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1 / 60.f;

void StepFrames(Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
}

// A fielder: idle, a run, one-second celebrations reached through "RandomCelebrations", and a
// catch that returns to idle when it ends. Its spine bone bends in the catch.
struct FielderFixture : ::testing::Test {
    Scene scene;
    AnimationClip catchClip{"FielderCatch", 0};
    AnimatorController controller{"Fielder"};
    GameObject* fielder = nullptr;
    Transform* spine = nullptr;
    Animator* animator = nullptr;

    void SetUp() override {
        // The clip gets its 0.5 s length from these keys, so 30 frames play the catch once.
        catchClip.AddEulerKey("Hips/Spine", 0, Vec3(0, 0, 0));
        catchClip.AddEulerKey("Hips/Spine", 0.5f, Vec3(60, 0, 0));
        // The first state added is the one the animator starts in and returns to. Idle and Run
        // have a length but no clip, so they keep time without posing bones.
        controller.AddState("Idle", 2, true);
        controller.AddState("Run", 0.8f, true);
        controller.AddState("FielderCatch", catchClip);
        // Parameter and states must exist before a transition names them; a transition naming
        // something unknown is dropped with an error.
        controller.AddParameter("RandomCelebrations");
        for (int k = 1; k <= 3; ++k) {
            const std::string name = "Celebration_" + std::to_string(k);
            controller.AddState(name, 1, false);
            controller.AddTransition("Idle", name, "RandomCelebrations", k);
        }
        controller.AddExitTransition("FielderCatch");

        fielder = &scene.CreateObject("Fielder");
        auto& hips = scene.CreateObject("Hips", &fielder->transform);
        spine = &scene.CreateObject("Spine", &hips.transform).transform;
        animator = &fielder->AddComponent<Animator>();
        // Given before the start, so that the animator is already in Idle when a test begins.
        animator->controller = &controller;
        scene.Start();
    }
};

TEST_F(FielderFixture, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->GetInteger("RandomCelebrations"), 0);
    EXPECT_TRUE(animator->isPlaying());
}

// Setting the parameter takes a matching transition at once, with no frame stepped in between. The
// values 7 and 0 match none and leave the figure in Idle.
TEST_F(FielderFixture, IntegerParameterFiresTheMatchingTransition) {
    struct Case {
        int value;
        const char* state;
    };
    const Case cases[] = {
        {1, "Celebration_1"}, {2, "Celebration_2"}, {3, "Celebration_3"}, {7, "Idle"}, {0, "Idle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Cleared before going back to Idle, so that the value of the case before cannot fire a
        // transition there.
        animator->SetInteger("RandomCelebrations", 0);
        animator->Play("Idle");
        animator->SetInteger("RandomCelebrations", c.value);
        EXPECT_EQ(animator->currentStateName(), c.state);
        EXPECT_EQ(animator->GetInteger("RandomCelebrations"), c.value);
    }
}

// The value is remembered even where no transition can use it. Play itself does not look at
// transitions, so the figure is in Idle until the next frame finds the 2 still set and moves on.
TEST_F(FielderFixture, ParameterSetOutsideTheSourceStateFiresOnceThereIsAPath) {
    animator->Play("Run");
    animator->SetInteger("RandomCelebrations", 2);
    EXPECT_TRUE(animator->IsInState("Run"));  // no transition leaves Run on the parameter
    animator->Play("Idle");
    EXPECT_TRUE(animator->IsInState("Idle"));
    scene.Step(kFrame);
    EXPECT_TRUE(animator->IsInState("Celebration_2"));
}

TEST_F(FielderFixture, OneShotWithExitReturnsToTheDefaultStateWhenItEnds) {
    animator->Play("FielderCatch");
    StepFrames(scene, 15);
    EXPECT_TRUE(animator->IsInState("FielderCatch"));
    // 15 frames are 0.25 s of 0.5 s, so half the clip and half of the 60 degree bend.
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-3f);
    EXPECT_NEAR(spine->localEulerAngles().x, 30, 0.05f);
    StepFrames(scene, 15);
    EXPECT_TRUE(animator->IsInState("Idle"));
    // Idle has no tracks, so nothing writes the spine after the catch and the bend of 60 stays.
    EXPECT_NEAR(spine->localEulerAngles().x, 60, 0.05f);  // the last pose stays
}

// 120 frames are twice the celebration's 1 s; without an exit transition the time stops at 1 and
// the state is kept.
TEST_F(FielderFixture, OneShotWithoutExitHoldsItsEnd) {
    animator->SetInteger("RandomCelebrations", 1);
    StepFrames(scene, 120);
    EXPECT_TRUE(animator->IsInState("Celebration_1"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
}

TEST_F(FielderFixture, PlayingTheCurrentStateGoesOnUnlessItHasEnded) {
    animator->Play("FielderCatch");
    StepFrames(scene, 12);
    animator->Play("FielderCatch");
    // 12 of 30 frames are 0.4; a restart by the second Play would show 0 here.
    EXPECT_NEAR(animator->normalizedTime(), 0.4f, 1e-3f);

    animator->SetInteger("RandomCelebrations", 0);
    animator->Play("Celebration_3");
    // 70 frames run past the 1 s celebration, so the next Play finds it ended and starts it over.
    StepFrames(scene, 70);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
    animator->Play("Celebration_3");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
    // Giving a start point sets the time even though this state is already playing.
    animator->Play("Celebration_3", 0.5f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
}

TEST_F(FielderFixture, UnknownStateOrParameterLogsAnErrorAndChangesNothing) {
    animator->Play("Run");
    StepFrames(scene, 6);
    const float before = animator->normalizedTime();
    LogCapture log;
    EXPECT_FALSE(animator->Play("Sprint"));
    animator->SetInteger("Celebrations", 2);
    EXPECT_TRUE(log.Contains("Sprint", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Celebrations", LogLevel::Error));
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), before);
    // Setting an unknown name does not create the parameter, and reading it gives 0.
    EXPECT_EQ(animator->GetInteger("Celebrations"), 0);
}

TEST_F(FielderFixture, SpeedZeroAndStopHoldTheFigure) {
    animator->Play("FielderCatch");
    StepFrames(scene, 6);
    const float at = animator->normalizedTime();
    // Speed 0 freezes the time while the state still counts as playing; Stop below also ends
    // isPlaying.
    animator->speed = 0;
    StepFrames(scene, 30);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), at);
    animator->speed = 1;
    animator->Stop();
    EXPECT_FALSE(animator->isPlaying());
    StepFrames(scene, 30);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), at);
    // Play resumes the held state. The first 6 frames reached 0.2 and 3 more give 0.3, whereas a
    // fresh start would show only 0.1 and fail the comparison.
    animator->Play("FielderCatch");
    StepFrames(scene, 3);
    EXPECT_GT(animator->normalizedTime(), at);
}

TEST_F(FielderFixture, DisabledAnimatorDoesNotAdvance) {
    animator->Play("FielderCatch");
    animator->enabled = false;
    StepFrames(scene, 10);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0);
}

// By default switching the object off and on returns both the state and the parameters to their
// defaults, so Celebration_2 is gone and the 2 with it. With keepStateOnDisable the figure stays
// in Run.
TEST_F(FielderFixture, DeactivationStartsTheAnimatorAfresh) {
    animator->SetInteger("RandomCelebrations", 2);
    fielder->SetActive(false);
    fielder->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(animator->GetInteger("RandomCelebrations"), 0);

    animator->keepStateOnDisable = true;
    animator->Play("Run");
    fielder->SetActive(false);
    fielder->SetActive(true);
    EXPECT_TRUE(animator->IsInState("Run"));
}

// Out stays 1, so the condition holds on each frame. If it could lead from Appeal into Appeal, the
// time would be thrown back to the start again and again; instead 60 frames reach 1 s of 2 s, or
// 0.5.
TEST(AnimatorTransitions, AnyStateTransitionDoesNotRestartItsTarget) {
    Scene scene;
    AnimatorController controller("Keeper");
    controller.AddState("Keeper_Sit_Stand 0", 1, true);
    controller.AddState("Appeal", 2, false);
    controller.AddParameter("Out");
    controller.AddAnyStateTransition("Appeal", "Out", 1);
    auto& animator = scene.CreateObject("Keeper").AddComponent<Animator>();
    animator.controller = &controller;
    scene.Start();
    animator.SetInteger("Out", 1);
    ASSERT_TRUE(animator.IsInState("Appeal"));
    StepFrames(scene, 60);
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-3f);
}

TEST(AnimatorTransitions, StateSpeedScalesItsTime) {
    Scene scene;
    AnimatorController controller("Bowler");
    // At speed 2, one second of frames covers 2 s of the 4 s state, which is 0.5.
    controller.AddState("FastBowling_01", 4, false, 2);
    auto& animator = scene.CreateObject("Bowler").AddComponent<Animator>();
    animator.controller = &controller;
    scene.Start();
    StepFrames(scene, 60);
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-3f);
}

TEST(AnimatorControllerSetup, TransitionsNamingUnknownThingsAreDropped) {
    AnimatorController controller("c");
    controller.AddState("Idle", 1, true);
    controller.AddParameter("p");
    // Three refusals are expected, one for an unknown state, one for an unknown parameter and one
    // for an empty parameter name. None may leave a half-made entry in the list.
    LogCapture log;
    controller.AddTransition("Idle", "Nowhere", "p", 1);
    controller.AddTransition("Idle", "Idle", "q", 1);
    controller.AddAnyStateTransition("Idle", "", 0);  // no condition at all
    EXPECT_TRUE(controller.Transitions().empty());
    EXPECT_EQ(log.Count("transition dropped", LogLevel::Error), 3);
}

// Without a controller there are no states, so Play fails with an error naming the state asked for
// and the current name is empty.
TEST(AnimatorWithoutController, PlayLogsAnError) {
    Scene scene;
    auto& animator = scene.CreateObject("Figure").AddComponent<Animator>();
    LogCapture log;
    EXPECT_FALSE(animator.Play("Idle"));
    EXPECT_TRUE(log.Contains("Idle", LogLevel::Error));
    EXPECT_EQ(animator.currentStateName(), "");
}

}  // namespace
