/*
 * Checks keyframe clips from single tracks up to the component that plays them in a scene. The
 * first tests ask a clip directly for values, local times and a pose; the later ones start an
 * Animation, step the scene at 60 frames a second and read the transforms, rectangles or colours
 * it wrote. Frame counts therefore stand for time: 15 frames are a quarter second. The camera
 * tests share one fixture whose clips are keyed and added before the scene starts.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

constexpr float kFrame = 1 / 60.f;

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

void StepFrames(Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) scene.Step(kFrame);
}

// Keys are kept in time order whatever order they are added in. At 2.5 the value is halfway from
// (2, 0, 0) to (10, -4, 2), so (6, -2, 1); without the sorting the span would have the wrong ends.
// Before 1 and after 3 the nearest key's value holds.
TEST(ClipTrack, InterpolatesLinearlyAndHoldsOutsideItsKeys) {
    AnimationClip clip("c", 0);
    clip.AddPositionKey("", 1, Vec3(0, 0, 0));
    clip.AddPositionKey("", 3, Vec3(10, -4, 2));
    clip.AddPositionKey("", 2, Vec3(2, 0, 0));  // out of order on purpose
    const ClipTrack& track = *clip.FindTrack("", ClipProperty::LocalPosition);
    struct Case {
        float time;
        Vec3 expected;
    };
    const Case cases[] = {
        {0, {0, 0, 0}},     {1, {0, 0, 0}},   {1.5f, {1, 0, 0}}, {2, {2, 0, 0}},
        {2.5f, {6, -2, 1}}, {3, {10, -4, 2}}, {9, {10, -4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectNear(Vec3(track.Evaluate(c.time)), c.expected);
    }
    // The clip was made with length 0 and grew to the time of its last key.
    EXPECT_FLOAT_EQ(clip.length, 3);
}

TEST(ClipTrack, KeyAtAnExistingTimeReplacesIt) {
    AnimationClip clip("c", 0);
    clip.AddAlphaKey("", 0.5f, 0.2f);
    clip.AddAlphaKey("", 0.5f, 0.8f);
    const ClipTrack& track = *clip.FindTrack("", ClipProperty::Alpha);
    ASSERT_EQ(track.keys.size(), 1u);
    EXPECT_FLOAT_EQ(track.Evaluate(0.5f).x, 0.8f);
}

// A loop of 2 s asked for 5.5 s has gone round twice and is at 1.5, while a one-shot stays at its
// end. A loop of length 0 has no remainder to take and must give 0 rather than NaN.
TEST(ClipLocalTime, WrapsLoopsAndHoldsOneShotsAtTheEnd) {
    const AnimationClip once("once", 2, false);
    const AnimationClip loop("loop", 2, true);
    EXPECT_FLOAT_EQ(once.LocalTime(0.5), 0.5f);
    EXPECT_FLOAT_EQ(once.LocalTime(7), 2);
    EXPECT_FLOAT_EQ(loop.LocalTime(5.5), 1.5f);
    EXPECT_FLOAT_EQ(AnimationClip("empty", 0, true).LocalTime(3), 0);
}

TEST(ClipSample, PosesDescendantsByPathAndSkipsMissingOnes) {
    Scene scene;
    auto& root = scene.CreateObject("Figure");
    auto& hips = scene.CreateObject("Hips", &root.transform);
    auto& spine = scene.CreateObject("Spine", &hips.transform);
    AnimationClip clip("Pose", 1);
    clip.AddEulerKey("Hips/Spine", 0, Vec3(0, 0, 0));
    clip.AddEulerKey("Hips/Spine", 1, Vec3(40, 0, 0));
    clip.AddScaleKey("Hips", 1, Vec3(2, 2, 2));
    clip.AddPositionKey("Hips/Missing", 1, Vec3(5, 5, 5));
    // Paths run from the root given here, without its own name. The spine is halfway from 0 to 40
    // degrees, so at 20. The hips have one key at 1, and its scale already holds at 0.5. The path
    // that leads nowhere is passed over without moving anything else.
    clip.Sample(root.transform, 0.5f);
    ExpectNear(spine.transform.localEulerAngles(), Vec3(20, 0, 0));
    ExpectNear(hips.transform.localScale(), Vec3(2, 2, 2));
    ExpectNear(root.transform.localPosition(), Vec3(0, 0, 0));
}

// A camera with a clip player holding a one-shot move and a looping sway.
struct CameraClipFixture : ::testing::Test {
    Scene scene;
    GameObject* cam = nullptr;
    Animation* player = nullptr;
    AnimationClip entry{"Cam_Entry", 0};
    AnimationClip sway{"Sway", 0, true};

    void SetUp() override {
        // These keys set the clip's length: it starts at 0 and becomes 0.5 s with the last of
        // them.
        entry.AddPositionKey("", 0, Vec3(0, 2, -10));
        entry.AddPositionKey("", 0.5f, Vec3(4, 2, -6));
        entry.AddEulerKey("", 0, Vec3(10, 0, 0));
        entry.AddEulerKey("", 0.5f, Vec3(10, 30, 0));
        sway.AddPositionKey("", 0, Vec3(0, 0, 0));
        sway.AddPositionKey("", 1, Vec3(1, 0, 0));
        cam = &scene.CreateObject("Main Camera");
        player = &cam->AddComponent<Animation>();
        // The order counts: the first clip added becomes the default that Play() without a name
        // uses. The player keeps the address of the clip, so the clip has to live as long as it
        // may be played.
        player->AddClip(entry);
        player->AddClip(sway);
        scene.Start();
    }
};

TEST_F(CameraClipFixture, OneShotMovesToTheKeyedPoseAndStopsThere) {
    ASSERT_TRUE(player->Play("Cam_Entry"));
    EXPECT_TRUE(player->IsPlaying("Cam_Entry"));
    StepFrames(scene, 15);  // a quarter second
    // 0.25 s of 0.5 s is halfway: x from 0 to 4 gives 2 and z from -10 to -6 gives -8.
    ExpectNear(cam->transform.position(), Vec3(2, 2, -8));
    // 29 frames come to about 0.483 s, just short of the end; the 30th reaches 0.5 s, writes the
    // final pose and stops the clip.
    StepFrames(scene, 14);
    EXPECT_TRUE(player->isPlaying());
    StepFrames(scene, 1);
    EXPECT_FALSE(player->isPlaying());
    ExpectNear(cam->transform.position(), Vec3(4, 2, -6));
    ExpectNear(cam->transform.eulerAngles(), Vec3(10, 30, 0));

    // Stopped, the clip no longer holds the camera.
    cam->transform.SetPosition(Vec3(1.3f, 4, -13));
    StepFrames(scene, 5);
    ExpectNear(cam->transform.position(), Vec3(1.3f, 4, -13));
}

TEST_F(CameraClipFixture, LoopingClipWrapsAndPlaysUntilStopped) {
    player->Play("Sway");
    StepFrames(scene, 90);  // 1.5 s into a 1 s loop
    EXPECT_TRUE(player->isPlaying());
    // 1.5 s in a loop of 1 s is local time 0.5, halfway from x 0 to 1. Stop keeps that pose and
    // does not return to the first key.
    ExpectNear(cam->transform.position(), Vec3(0.5f, 0, 0));
    player->Stop();
    StepFrames(scene, 10);
    ExpectNear(cam->transform.position(), Vec3(0.5f, 0, 0));
}

TEST_F(CameraClipFixture, ClipPoseWinsOverCodeWhilePlayingAndStopLeavesCodesPose) {
    player->Play("Sway");
    StepFrames(scene, 30);
    // Code that moves the camera in the frame loses to the playing clip...
    cam->transform.SetPosition(Vec3(9, 9, 9));
    // The clip writes its pose during the step, after the code above has set its own, so the
    // height goes from 9 back to the keyed 0.
    scene.Step(kFrame);
    EXPECT_NEAR(cam->transform.position().y, 0, 1e-4f);
    // ...but stopping the clip and posing the camera in the same frame keeps the pose.
    player->Stop();
    cam->transform.SetPosition(Vec3(1.3f, 4, -13));
    scene.Step(kFrame);
    ExpectNear(cam->transform.position(), Vec3(1.3f, 4, -13));
}

// Play on a clip still running keeps its time, so callers may ask for it repeatedly without
// holding it at the start. Once the clip has ended, the same call begins again from 0.
TEST_F(CameraClipFixture, PlayingTheSameClipGoesOnButAFinishedOneRestarts) {
    player->Play("Cam_Entry");
    StepFrames(scene, 15);
    player->Play("Cam_Entry");
    EXPECT_NEAR(player->time(), 0.25f, 1e-4f);
    StepFrames(scene, 30);
    EXPECT_FALSE(player->isPlaying());
    player->Play("Cam_Entry");
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->time(), 0);
}

TEST_F(CameraClipFixture, DefaultClipAndClipLengths) {
    EXPECT_EQ(player->clip, &entry);  // the first clip added
    ASSERT_NE(player->GetClip("Sway"), nullptr);
    EXPECT_FLOAT_EQ(player->GetClip("Sway")->length, 1);
    EXPECT_FLOAT_EQ(player->GetClip("Cam_Entry")->length, 0.5f);
    EXPECT_EQ(player->GetClip("Cam_Intro"), nullptr);
    EXPECT_TRUE(player->Play());
    EXPECT_TRUE(player->IsPlaying("Cam_Entry"));

    Animation& empty = scene.CreateObject("nothing").AddComponent<Animation>();
    // With no clip added there is no default, and Play reports that by returning false.
    EXPECT_FALSE(empty.Play());
    EXPECT_FALSE(empty.isPlaying());
}

// A failed Play must leave things as they were: the name is looked up before the current clip is
// given up.
TEST_F(CameraClipFixture, UnknownClipLogsAnErrorAndLeavesThePlayingClip) {
    player->Play("Sway");
    LogCapture log;
    EXPECT_FALSE(player->Play("Cam_DressingRoom"));
    EXPECT_TRUE(log.Contains("Cam_DressingRoom", LogLevel::Error));
    EXPECT_TRUE(player->IsPlaying("Sway"));
}

TEST_F(CameraClipFixture, InactiveObjectHoldsItsClipAndGameTimeFollowsTheTimeScale) {
    player->Play("Sway");
    cam->SetActive(false);
    StepFrames(scene, 30);
    // An inactive object gets no animation time, yet the clip is not dropped and can go on after
    // reactivation.
    EXPECT_EQ(player->time(), 0);
    cam->SetActive(true);
    scene.time.timeScale = 0;
    StepFrames(scene, 30);
    EXPECT_EQ(player->time(), 0);
    // From here the player follows real frame time, so the same 30 frames that gave nothing at
    // scale 0 now give 0.5 s.
    player->useUnscaledTime = true;
    StepFrames(scene, 30);
    EXPECT_NEAR(player->time(), 0.5f, 1e-4f);
}

// One alpha track on Title reaches both graphics on that object, the image and the text. After 30
// frames the slide is halfway from -1280 to 0, at -640, and both alphas are 0.5.
TEST(UiClip, SlidesAnchoredPositionAndFadesEveryGraphic) {
    Scene scene;
    auto& screen = scene.CreateObject("WelcomeScreen");
    auto& rect = screen.AddComponent<UiRect>();
    auto& title = scene.CreateObject("Title", &screen.transform);
    auto& image = title.AddComponent<Image>();
    auto& label = title.AddComponent<Text>();
    AnimationClip slideIn("WelcomeScreenSlideIn", 0);
    slideIn.AddAnchoredPositionKey("", 0, Vec2(-1280, 0));
    slideIn.AddAnchoredPositionKey("", 1, Vec2(0, 0));
    slideIn.AddAlphaKey("Title", 0, 0);
    slideIn.AddAlphaKey("Title", 1, 1);
    auto& player = screen.AddComponent<Animation>();
    player.AddClip(slideIn);
    scene.Start();
    image.color = Color{0.2f, 0.4f, 0.6f, 1};

    player.Play("WelcomeScreenSlideIn");
    StepFrames(scene, 30);
    EXPECT_NEAR(rect.anchoredPosition.x, -640, 0.01f);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(label.color.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(image.color.r, 0.2f);  // a fade leaves the colour itself alone
    // 70 frames in all pass the 1 s end, and the last keys must be written exactly, not the values
    // of the frame before.
    StepFrames(scene, 40);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(label.color.a, 1);
}

TEST(ClipPlayerStartup, PlayAutomaticallyPlaysTheDefaultClipOnStartAndActivation) {
    Scene scene;
    auto& banner = scene.CreateObject("SixBanner");
    AnimationClip pop("Pop", 0.5f);
    auto& player = banner.AddComponent<Animation>();
    player.AddClip(pop);
    // Set before the scene starts, since starting is one of the two moments at which it is acted
    // on; the other is reactivation.
    player.playAutomatically = true;
    scene.Start();
    EXPECT_TRUE(player.IsPlaying("Pop"));
    // 40 frames are about 0.67 s, past the 0.5 s clip, so the play after reactivation below is a
    // new one.
    StepFrames(scene, 40);
    EXPECT_FALSE(player.isPlaying());
    banner.SetActive(false);
    banner.SetActive(true);
    EXPECT_TRUE(player.IsPlaying("Pop"));
}

TEST(ClipPlayerLifetime, DestroyedPlayerLeavesTheAnimationSystem) {
    Scene scene;
    AnimationClip clip("Spin", 1, true);
    clip.AddEulerKey("", 1, Vec3(0, 90, 0));
    auto& a = scene.CreateObject("a");
    a.AddComponent<Animation>().AddClip(clip);
    // Playing while its object is destroyed, the player must be taken off the animation system's
    // list, or the later steps would reach freed memory.
    a.GetComponent<Animation>()->Play();
    scene.Start();
    scene.Step(kFrame);
    scene.Destroy(a);
    StepFrames(scene, 3);  // under the sanitizers a dangling player would be caught here
    EXPECT_EQ(scene.Find("a"), nullptr);
}

}  // namespace
