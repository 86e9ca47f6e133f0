// The figures the delivery cycle drives: the bowler, the keeper and the batsman who walks off.
#include <cmath>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/AssetStore.h"
#include "game/My_Scripts/BowlingManager.h"
#include "game/My_Scripts/MinorScripts/WicketKeeperAnimTrigger.h"
#include "game/My_Scripts/NPCAnimatorControl.h"
#include "scene/figures/Skeleton.h"
#include "scene/pitch/BowlerCue.h"
#include "scene/pitch/FigureClips.h"
#include "scene/pitch/PitchLayout.h"
#include "scene/pitch/PitchParts.h"

namespace scene::pitch {

using engine::AnimationClip;
using engine::AnimatorController;
using engine::Vec3;

namespace {

// The ball sits in the fingers, a little beyond the wrist along the forearm.
constexpr float kFingers = 0.08f;

const AnimationClip& Clip(engine::AssetStore& assets, AnimationClip clip) {
    return assets.Add<AnimationClip>(std::move(clip));
}

engine::GameObject& Figure(engine::Scene& scene, const char* name, const Vec3& at, float yaw) {
    auto& root = scene.CreateObject(name);
    root.transform.SetPosition(at);
    root.transform.SetEulerAngles(Vec3(0, yaw, 0));
    BuildSkeleton(scene, root.transform);
    return root;
}

// Where the bowling clip puts the ball, from the figure's root, at the moment of release.
Vec3 BallInHandAtRelease(const AnimationClip& bowling) {
    // Posed on a figure of its own, away from the stadium.
    engine::Scene scratch;
    auto& probe = Figure(scratch, "BowlerReleaseProbe", Vec3(0), 0);
    bowling.Sample(probe.transform, kFastBowlingReleaseTime);
    const Vec3 wrist = probe.transform.Find(bone::RightHand)->position();
    const Vec3 elbow = probe.transform.Find(bone::RightForeArm)->position();
    return wrist + glm::normalize(wrist - elbow) * kFingers;
}

void BuildBowler(engine::Scene& scene, engine::AssetStore& assets, Pitch& pitch) {
    const AnimationClip& idle = Clip(assets, MakeBowlerIdleClip());
    const AnimationClip& bowling = Clip(assets, MakeFastBowlingClip());
    auto& controller = assets.Add<AnimatorController>("Bowler");
    controller.AddState("Idle", idle);
    controller.AddState("FastBowling_01", bowling);
    controller.AddExitTransition("FastBowling_01");

    // The root stands so that the hand lets go exactly at the release point.
    const Vec3 root = kReleasePoint - BallInHandAtRelease(bowling);
    auto& figure = Figure(scene, "BowlerFigure", root, 0);
    auto& animator = figure.AddComponent<engine::Animator>();
    animator.controller = &controller;
    idle.Sample(figure.transform, 0);
    auto& control = figure.AddComponent<game::NPCAnimatorControl>();
    control.bowler = &animator;
    figure.AddComponent<BowlerCue>().figure = &control;
    pitch.bowler = &figure;
    pitch.bowling->bowlerGameObj = &figure;
}

void TakeVolume(engine::Scene& scene, engine::GameObject& keeper, engine::Animator& animator,
                const char* name, const Vec3& center, const Vec3& size, bool top) {
    auto& volume = scene.CreateObject(name, &keeper.transform);
    volume.transform.SetLocalPosition(center);
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    auto& take = volume.AddComponent<game::WicketKeeperAnimTrigger>();
    take.keeperAnimator = &animator;
    take.isTop = top;
}

void BuildKeeper(engine::Scene& scene, engine::AssetStore& assets, Pitch& pitch) {
    auto& controller = assets.Add<AnimatorController>("Keeper");
    controller.AddState("Keeper_Sit_Stand 0", Clip(assets, MakeKeeperSitStandClip()));
    // The keeper faces the bowler, so his left is the bowler's right (+x).
    controller.AddState("Move_Left1Step",
                        Clip(assets, MakeKeeperStepClip("Move_Left1Step", -0.4f)));
    controller.AddState("Move_Right1Step",
                        Clip(assets, MakeKeeperStepClip("Move_Right1Step", 0.4f)));
    controller.AddState("HighCatch_01", Clip(assets, MakeKeeperHighCatchClip()));
    controller.AddState("Keeper_Catch_Appeal_01", Clip(assets, MakeKeeperCatchAppealClip()));

    auto& keeper = Figure(scene, "WicketKeeper", Vec3(kTarget_NormalPos.x, kPitchY, kKeeperZ), 180);
    auto& animator = keeper.AddComponent<engine::Animator>();
    animator.controller = &controller;
    TakeVolume(scene, keeper, animator, "KeeperLowTake", kKeeperLowTakeCenter, kKeeperLowTakeSize,
               false);
    TakeVolume(scene, keeper, animator, "KeeperHighTake", kKeeperHighTakeCenter,
               kKeeperHighTakeSize, true);
    pitch.keeper = &keeper;
    pitch.keeperAnimator = &animator;
    pitch.bowling->wicketKeeper = &keeper.transform;
    pitch.bowling->keeperAnimator = &animator;
}

void BuildExitFigure(engine::Scene& scene, engine::AssetStore& assets, Pitch& pitch) {
    // The out batsman walks from the crease toward the edge of the square while the camera's
    // "Cam_Entry" clip watches him go.
    const Vec3 walk = kExitWalkEnd - kBatsmanStance;
    const float yaw = glm::degrees(std::atan2(walk.x, walk.z));
    auto& controller = assets.Add<AnimatorController>("ExitPlayer");
    controller.AddState("Idle", Clip(assets, MakeStandClip("ExitPlayer_Idle")));
    controller.AddState("Exit_01", Clip(assets, MakeExitWalkClip(glm::length(walk), 6.0f)));

    auto& figure = Figure(scene, "ExitPlayer", kBatsmanStance, yaw);
    auto& animator = figure.AddComponent<engine::Animator>();
    animator.controller = &controller;
    figure.SetActive(false);
    pitch.exitFigure = &figure;
    pitch.bowling->exitPlayer = &animator;
}

}  // namespace

void BuildPitchFigures(engine::Scene& scene, Pitch& pitch) {
    auto& assets = scene.System<engine::AssetStore>();
    BuildBowler(scene, assets, pitch);
    BuildKeeper(scene, assets, pitch);
    BuildExitFigure(scene, assets, pitch);
}

}  // namespace scene::pitch
