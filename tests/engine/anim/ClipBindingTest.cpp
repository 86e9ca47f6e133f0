// Clip players keep where each track lands from frame to frame; the tree may change under them,
// and a clip may change, and the pose must still land where a fresh lookup would put it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1 / 60.f;

// A figure with a clip player looping "Wave": Hips/Arm swings and Hips moves up.
struct Figure {
    Scene scene;
    GameObject& root = scene.CreateObject("Figure");
    GameObject& hips = scene.CreateObject("Hips", &root.transform);
    GameObject* arm = &scene.CreateObject("Arm", &hips.transform);
    AnimationClip wave{"Wave", 0, true};
    Animation& player = root.AddComponent<Animation>();

    Figure() {
        wave.AddEulerKey("Hips/Arm", 0, Vec3(0, 0, 0));
        wave.AddEulerKey("Hips/Arm", 1, Vec3(0, 0, 80));
        wave.AddPositionKey("Hips", 0, Vec3(0, 1, 0));
        wave.AddPositionKey("Hips", 1, Vec3(0, 1, 0));
        player.AddClip(wave);
        scene.Start();
        player.Play("Wave");
        Frames(15);  // the paths are found by now
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
    static float Roll(const GameObject& go) { return go.transform.localEulerAngles().z; }
};

TEST(ClipBinding, TheTreeChangingUnderAPlayingClipMovesItsTracks) {
    struct Case {
        const char* name;
        std::function<GameObject*(Figure&)> change;  // returns the object the arm track now poses
        bool oldArmStillPosed;
    };
    const std::vector<Case> cases = {
        {"arm destroyed and a new one made",
         [](Figure& f) {
             f.scene.Destroy(*f.arm);
             f.Frames(1);
             return &f.scene.CreateObject("Arm", &f.hips.transform);
         },
         false},
        {"arm moved away, another put in its place",
         [](Figure& f) {
             f.arm->transform.SetParent(&f.root.transform);
             return &f.scene.CreateObject("Arm", &f.hips.transform);
         },
         false},
        {"a second arm added after the first",
         [](Figure& f) {
             f.scene.CreateObject("Arm", &f.hips.transform);
             return f.arm;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Figure f;
        GameObject* old = f.arm;
        const bool oldSurvives = std::string(c.name) != "arm destroyed and a new one made";
        GameObject* posed = c.change(f);
        if (oldSurvives) old->transform.SetLocalEulerAngles({0, 0, 0});
        f.Frames(15);  // half a second: 40 degrees
        EXPECT_NEAR(Figure::Roll(*posed), 40, 1.5f);
        if (oldSurvives && old != posed) {
            EXPECT_NEAR(Figure::Roll(*old), 0, 1e-3f) << "the moved arm is no longer posed";
        }
    }
}

TEST(ClipBinding, ATrackAddedToAPlayingClipPosesToo) {
    Figure f;
    auto& head = f.scene.CreateObject("Head", &f.hips.transform);
    f.wave.AddScaleKey("Hips/Head", 0, Vec3(2, 2, 2));
    f.Frames(1);
    EXPECT_NEAR(head.transform.localScale().x, 2, 1e-6f);
}

TEST(ClipBinding, AClipGivenAnotherClipsTracksIsLookedUpAfresh) {
    Scene scene;
    auto& root = scene.CreateObject("Root");
    auto& left = scene.CreateObject("Left", &root.transform);
    auto& right = scene.CreateObject("Right", &root.transform);
    AnimationClip clip("Move", 0);
    clip.AddPositionKey("Left", 0, Vec3(1, 0, 0));
    AnimationClip other("Move", 0);
    other.AddPositionKey("Right", 0, Vec3(3, 0, 0));
    auto& player = root.AddComponent<Animation>();
    player.AddClip(clip);
    scene.Start();
    player.Play("Move");
    scene.Step(kFrame);
    ASSERT_NEAR(left.transform.localPosition().x, 1, 1e-6f);
    player.Stop();

    // The same clip object, as many tracks as before, on another path.
    clip = other;
    player.Play("Move");
    scene.Step(kFrame);
    EXPECT_NEAR(right.transform.localPosition().x, 3, 1e-6f);
}

// Moves the arm every frame, as game code might while the clip holds it still.
class ArmTwister : public Component {
  public:
    Transform* arm = nullptr;
    void OnFrame() override { arm->SetLocalEulerAngles({0, 0, 33}); }
};

TEST(ClipBinding, AHeldPoseStillWinsOverCodeEveryFrame) {
    Figure f;
    // The same angles at both ends: the clip writes the same value every frame.
    f.wave.AddEulerKey("Hips/Arm", 0, Vec3(0, 0, 10));
    f.wave.AddEulerKey("Hips/Arm", 1, Vec3(0, 0, 10));
    f.Frames(2);
    f.root.AddComponent<ArmTwister>().arm = &f.arm->transform;
    for (int i = 0; i < 5; ++i) {
        f.Frames(1);
        EXPECT_NEAR(Figure::Roll(*f.arm), 10, 1e-3f);
    }
}

TEST(ClipTrack, EvaluatingFromTheLastSpanGivesExactlyTheSameValues) {
    AnimationClip clip("c", 0);
    const float times[] = {0, 0.25f, 0.5f, 1, 2, 3.5f};
    for (float t : times) clip.AddPositionKey("", t, Vec3(t * t, -t, 1 / (1 + t)));
    const ClipTrack& track = *clip.FindTrack("", ClipProperty::LocalPosition);
    // Forward, backward, jumping spans, outside the keys and on them.
    const float asked[] = {0.1f, 0.2f, 0.3f, 3.4f, 0.26f, 0.25f, -1, 5, 1.999f, 2, 0.5f, 0.01f};
    size_t hint = 0;
    for (float t : asked) {
        SCOPED_TRACE(t);
        const Vec4 fresh = track.Evaluate(t);
        const Vec4 hinted = track.Evaluate(t, hint);
        EXPECT_EQ(std::memcmp(&fresh, &hinted, sizeof fresh), 0);
    }
}

// Tracks whose keys all hold one value are read without interpolating, and a bone they hold
// is not written again. Edits of the keys while the clip plays must still show.
TEST(ClipTrack, AHeldTrackPosesItsValueThroughEditsOfItsKeys) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, Vec3>> keys;  // added while the clip plays, one per frame
        float roll;                                // what the arm holds in the end
    };
    const std::vector<Case> cases = {
        {"held value replaced", {{0, {0, 0, 25}}, {1, {0, 0, 25}}}, 25},
        {"moving for a while, then held again", {{0.5f, {0, 0, 70}}, {0.5f, {0, 0, 10}}}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Figure f;
        f.wave.AddEulerKey("Hips/Arm", 0, Vec3(0, 0, 10));
        f.wave.AddEulerKey("Hips/Arm", 1, Vec3(0, 0, 10));
        f.Frames(2);
        for (const auto& [time, angles] : c.keys) {
            f.wave.AddEulerKey("Hips/Arm", time, angles);
            f.Frames(20);
        }
        const Quat want = EulerToQuat(Vec3(0, 0, c.roll));
        for (int i = 0; i < 20; ++i) {
            f.Frames(1);
            const Quat posed = f.arm->transform.localRotation();
            EXPECT_EQ(std::memcmp(&posed, &want, sizeof posed), 0) << "frame " << i;
        }
    }
}

TEST(ClipTrack, IsHeldOnlyWhenInterpolationCanGiveNothingButItsFirstValue) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        std::vector<Vec3> values;  // keyed at 0, 1, 2...
        bool held;
    };
    const std::vector<Case> cases = {
        {"one key", {{1, 2, 3}}, true},
        {"equal keys", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, true},
        {"one key differs", {{1, 2, 3}, {1, 2, 3.5f}, {1, 2, 3}}, false},
        // Between two -0 keys interpolation gives +0.
        {"equal keys with a -0", {{-0.0f, 2, 3}, {-0.0f, 2, 3}}, false},
        {"equal keys with a NaN", {{nan, 2, 3}, {nan, 2, 3}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnimationClip clip("c", 0);
        for (size_t i = 0; i < c.values.size(); ++i)
            clip.AddPositionKey("", static_cast<float>(i), c.values[i]);
        EXPECT_EQ(clip.FindTrack("", ClipProperty::LocalPosition)->held, c.held);
    }
}

TEST(AnimatorTransitions, ATransitionAddedAfterTheStartFires) {
    Scene scene;
    AnimatorController controller("c");
    controller.AddState("Idle", 1, true);
    controller.AddState("Run", 1, true);
    controller.AddParameter("Go");
    auto& figure = scene.CreateObject("Figure");
    auto& animator = figure.AddComponent<Animator>();
    animator.controller = &controller;
    scene.Start();
    scene.Step(kFrame);
    animator.SetInteger("Go", 1);
    EXPECT_EQ(animator.currentStateName(), "Idle");

    controller.AddTransition("Idle", "Run", "Go", 1);
    scene.Step(kFrame);
    EXPECT_EQ(animator.currentStateName(), "Run");
}

}  // namespace
