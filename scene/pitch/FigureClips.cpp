#include "scene/pitch/FigureClips.h"

#include <cmath>
#include <string>

#include "scene/figures/Skeleton.h"
#include "scene/pitch/PitchLayout.h"

namespace scene::pitch {

using engine::AnimationClip;
using engine::Vec3;

namespace {

// Bones turn about their joints: a limb hanging down swings forward for a negative angle
// about x and backward for a positive one; arms rise sideways about z.
void Turn(AnimationClip& clip, const char* bonePath, float time, const Vec3& degrees) {
    clip.AddEulerKey(bonePath, time, degrees);
}

void Hips(AnimationClip& clip, float time, const Vec3& offset) {
    clip.AddPositionKey(bone::Hips, time, RestPosition(bone::Hips) + offset);
}

// Running legs and arms between two moments, one stride every `stride` seconds.
void RunCycle(AnimationClip& clip, float from, float to, float stride, float swing) {
    for (float t = from; t <= to + 1e-4f; t += stride / 4) {
        const float phase = std::sin((t - from) / stride * 2 * 3.14159265f);
        Turn(clip, bone::LeftThigh, t, Vec3(-swing * phase, 0, 0));
        Turn(clip, bone::RightThigh, t, Vec3(swing * phase, 0, 0));
        Turn(clip, bone::LeftShin, t, Vec3(swing * (1 + phase) * 0.6f, 0, 0));
        Turn(clip, bone::RightShin, t, Vec3(swing * (1 - phase) * 0.6f, 0, 0));
        Turn(clip, bone::LeftArm, t, Vec3(swing * phase * 0.8f, 0, 0));
        Turn(clip, bone::RightArm, t, Vec3(-swing * phase * 0.8f, 0, 0));
    }
}

void Rest(AnimationClip& clip, float time) {
    for (const char* limb :
         {bone::LeftThigh, bone::RightThigh, bone::LeftShin, bone::RightShin, bone::LeftArm,
          bone::RightArm, bone::LeftForeArm, bone::RightForeArm, bone::Spine, bone::Chest})
        Turn(clip, limb, time, Vec3(0));
    Hips(clip, time, Vec3(0));
}

// The bowler starts this far behind the crease, out of the camera's view.
constexpr float kRunUpLength = 8.0f;
constexpr Vec3 kHipsAtRelease{0, -0.02f, 0};

}  // namespace

Vec3 BowlingHipsAtRelease() {
    return RestPosition(bone::Hips) + kHipsAtRelease;
}

AnimationClip MakeBowlerIdleClip() {
    // One still pose, held: a one-shot is posed once and then left alone.
    AnimationClip clip("Bowler_Idle", 1.0f);
    Rest(clip, 0);
    Hips(clip, 0, Vec3(0, 0, -kRunUpLength));
    Hips(clip, 1.0f, Vec3(0, 0, -kRunUpLength));
    return clip;
}

AnimationClip MakeFastBowlingClip() {
    const float r = kFastBowlingReleaseTime;
    AnimationClip clip("FastBowling_01", r + 1.4f);
    Rest(clip, 0);
    // Standing at the mark, then the run-up, picking up pace.
    Hips(clip, 0, Vec3(0, 0, -kRunUpLength));
    Hips(clip, 0.4f, Vec3(0, 0, -kRunUpLength));
    const float runEnd = r - 0.65f;
    for (int i = 0; i <= 8; ++i) {
        const float k = static_cast<float>(i) / 8;
        const float t = 0.4f + (runEnd - 0.4f) * k;
        // Eases in: slow first strides, full pace into the crease.
        const float z = -kRunUpLength + (kRunUpLength - 1.3f) * (k * k * 0.4f + k * 0.6f);
        const float bob = (i % 2 == 0) ? -0.04f : 0.0f;
        Hips(clip, t, Vec3(0, bob, z));
    }
    RunCycle(clip, 0.4f, runEnd, 0.5f, 35);

    // The bound and the delivery stride.
    Hips(clip, r - 0.35f, Vec3(0, 0.08f, -0.6f));
    Hips(clip, r, kHipsAtRelease);
    Hips(clip, r + 0.5f, Vec3(0.05f, -0.1f, 0.9f));
    Hips(clip, r + 1.4f, Vec3(0.1f, -0.05f, 1.5f));
    Turn(clip, bone::LeftThigh, r - 0.35f, Vec3(-50, 0, 0));
    Turn(clip, bone::LeftShin, r - 0.35f, Vec3(40, 0, 0));
    Turn(clip, bone::RightThigh, r - 0.35f, Vec3(20, 0, 0));
    Turn(clip, bone::RightShin, r - 0.35f, Vec3(30, 0, 0));
    Turn(clip, bone::LeftThigh, r, Vec3(-25, 0, 0));
    Turn(clip, bone::LeftShin, r, Vec3(5, 0, 0));
    Turn(clip, bone::RightThigh, r, Vec3(30, 0, 0));
    Turn(clip, bone::RightShin, r, Vec3(20, 0, 0));
    Turn(clip, bone::RightThigh, r + 0.5f, Vec3(-40, 0, 0));
    Turn(clip, bone::RightShin, r + 0.5f, Vec3(30, 0, 0));
    Turn(clip, bone::LeftThigh, r + 0.5f, Vec3(10, 0, 0));
    Turn(clip, bone::LeftThigh, r + 1.4f, Vec3(0, 0, 0));
    Turn(clip, bone::RightThigh, r + 1.4f, Vec3(0, 0, 0));
    Turn(clip, bone::LeftShin, r + 1.4f, Vec3(0, 0, 0));
    Turn(clip, bone::RightShin, r + 1.4f, Vec3(0, 0, 0));

    // The bowling arm comes over from behind: back, straight up, and the ball goes just past
    // the vertical; then it follows through across the body.
    Turn(clip, bone::RightArm, r - 0.55f, Vec3(20, 0, 0));
    Turn(clip, bone::RightArm, r - 0.3f, Vec3(110, 0, 0));
    Turn(clip, bone::RightArm, r, Vec3(195, 0, -8));
    Turn(clip, bone::RightArm, r + 0.25f, Vec3(290, 0, -15));
    Turn(clip, bone::RightArm, r + 0.6f, Vec3(340, 0, -10));
    Turn(clip, bone::RightArm, r + 1.4f, Vec3(360, 0, 0));
    Turn(clip, bone::RightForeArm, r - 0.3f, Vec3(0, 0, 0));
    Turn(clip, bone::RightForeArm, r, Vec3(0, 0, 0));
    // The front arm reaches up and pulls down through the release.
    Turn(clip, bone::LeftArm, r - 0.55f, Vec3(0, 0, 0));
    Turn(clip, bone::LeftArm, r - 0.3f, Vec3(-170, 0, 0));
    Turn(clip, bone::LeftArm, r, Vec3(-60, 0, 10));
    Turn(clip, bone::LeftArm, r + 0.4f, Vec3(20, 0, 10));
    Turn(clip, bone::LeftArm, r + 1.4f, Vec3(0, 0, 0));
    // The trunk leans into the delivery.
    Turn(clip, bone::Chest, r - 0.3f, Vec3(-10, 0, 0));
    Turn(clip, bone::Chest, r, Vec3(12, 0, 0));
    Turn(clip, bone::Chest, r + 0.5f, Vec3(30, 0, 0));
    Turn(clip, bone::Chest, r + 1.4f, Vec3(10, 0, 0));
    return clip;
}

AnimationClip MakeKeeperSitStandClip() {
    // Squatting while the bowler runs in, rising into the ready crouch as the ball comes.
    AnimationClip clip("Keeper_Sit_Stand 0", kRunUpSeconds + 0.6f);
    Rest(clip, 0);
    for (float t : {0.0f, kRunUpSeconds - 0.4f}) {
        Hips(clip, t, Vec3(0, -0.45f, 0));
        Turn(clip, bone::LeftThigh, t, Vec3(-95, 0, -15));
        Turn(clip, bone::RightThigh, t, Vec3(-95, 0, 15));
        Turn(clip, bone::LeftShin, t, Vec3(120, 0, 0));
        Turn(clip, bone::RightShin, t, Vec3(120, 0, 0));
        Turn(clip, bone::LeftArm, t, Vec3(-40, 0, 0));
        Turn(clip, bone::RightArm, t, Vec3(-40, 0, 0));
        Turn(clip, bone::Chest, t, Vec3(25, 0, 0));
    }
    const float ready = kRunUpSeconds + 0.6f;
    Hips(clip, ready, Vec3(0, -0.25f, 0));
    Turn(clip, bone::LeftThigh, ready, Vec3(-60, 0, -15));
    Turn(clip, bone::RightThigh, ready, Vec3(-60, 0, 15));
    Turn(clip, bone::LeftShin, ready, Vec3(70, 0, 0));
    Turn(clip, bone::RightShin, ready, Vec3(70, 0, 0));
    Turn(clip, bone::LeftArm, ready, Vec3(-55, 0, 0));
    Turn(clip, bone::RightArm, ready, Vec3(-55, 0, 0));
    Turn(clip, bone::Chest, ready, Vec3(30, 0, 0));
    return clip;
}

AnimationClip MakeKeeperStepClip(const char* name, float sideways) {
    AnimationClip clip(name, 0.4f);
    Hips(clip, 0, Vec3(0, -0.25f, 0));
    Hips(clip, 0.2f, Vec3(sideways * 0.5f, -0.2f, 0));
    Hips(clip, 0.4f, Vec3(sideways, -0.25f, 0));
    for (float t : {0.0f, 0.4f}) {
        Turn(clip, bone::LeftThigh, t, Vec3(-60, 0, -15));
        Turn(clip, bone::RightThigh, t, Vec3(-60, 0, 15));
        Turn(clip, bone::LeftShin, t, Vec3(70, 0, 0));
        Turn(clip, bone::RightShin, t, Vec3(70, 0, 0));
    }
    return clip;
}

AnimationClip MakeKeeperHighCatchClip() {
    AnimationClip clip("HighCatch_01", 0.8f);
    Hips(clip, 0, Vec3(0, -0.25f, 0));
    Hips(clip, 0.3f, Vec3(0, 0.15f, 0));
    Hips(clip, 0.8f, Vec3(0, 0, 0));
    Turn(clip, bone::LeftArm, 0, Vec3(-55, 0, 0));
    Turn(clip, bone::RightArm, 0, Vec3(-55, 0, 0));
    Turn(clip, bone::LeftArm, 0.3f, Vec3(-170, 0, 0));
    Turn(clip, bone::RightArm, 0.3f, Vec3(-170, 0, 0));
    Turn(clip, bone::LeftArm, 0.8f, Vec3(-100, 0, 0));
    Turn(clip, bone::RightArm, 0.8f, Vec3(-100, 0, 0));
    for (const char* leg : {bone::LeftThigh, bone::RightThigh, bone::LeftShin, bone::RightShin})
        Turn(clip, leg, 0.8f, Vec3(0));
    return clip;
}

AnimationClip MakeKeeperCatchAppealClip() {
    // Gloves low to take the ball, then up on his feet, both arms raised to appeal.
    AnimationClip clip("Keeper_Catch_Appeal_01", 1.6f);
    Hips(clip, 0, Vec3(0, -0.25f, 0));
    Hips(clip, 0.3f, Vec3(0, -0.35f, 0));
    Hips(clip, 1.0f, Vec3(0, 0, 0));
    Turn(clip, bone::LeftArm, 0, Vec3(-55, 0, 0));
    Turn(clip, bone::RightArm, 0, Vec3(-55, 0, 0));
    Turn(clip, bone::LeftArm, 0.3f, Vec3(-30, 0, 0));
    Turn(clip, bone::RightArm, 0.3f, Vec3(-30, 0, 0));
    Turn(clip, bone::LeftArm, 1.0f, Vec3(-160, 0, -20));
    Turn(clip, bone::RightArm, 1.0f, Vec3(-160, 0, 20));
    Turn(clip, bone::LeftArm, 1.6f, Vec3(-150, 0, -15));
    Turn(clip, bone::RightArm, 1.6f, Vec3(-150, 0, 15));
    Turn(clip, bone::LeftThigh, 0.3f, Vec3(-80, 0, -15));
    Turn(clip, bone::RightThigh, 0.3f, Vec3(-80, 0, 15));
    Turn(clip, bone::LeftShin, 0.3f, Vec3(100, 0, 0));
    Turn(clip, bone::RightShin, 0.3f, Vec3(100, 0, 0));
    for (const char* leg : {bone::LeftThigh, bone::RightThigh, bone::LeftShin, bone::RightShin})
        Turn(clip, leg, 1.0f, Vec3(0));
    return clip;
}

AnimationClip MakeStandClip(const char* name) {
    AnimationClip clip(name, 1.0f);
    Rest(clip, 0);
    Rest(clip, 1.0f);
    return clip;
}

AnimationClip MakeExitWalkClip(float distance, float seconds) {
    AnimationClip clip("Exit_01", seconds);
    Rest(clip, 0);
    Hips(clip, 0, Vec3(0));
    Hips(clip, seconds, Vec3(0, 0, distance));
    RunCycle(clip, 0, seconds, 1.0f, 20);
    return clip;
}

}  // namespace scene::pitch
