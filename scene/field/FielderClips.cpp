#include "scene/field/FielderClips.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "scene/figures/Skeleton.h"

namespace scene::field {

using engine::AnimationClip;
using engine::ClipProperty;
using engine::Vec3;

namespace {

constexpr float kPi = 3.14159265f;

// A limb hanging down swings forward for a negative angle about x; a bent trunk leans
// forward for a positive one.
void Turn(AnimationClip& clip, const char* bonePath, float time, const Vec3& degrees) {
    clip.AddEulerKey(bonePath, time, degrees);
}

void Hips(AnimationClip& clip, float time, const Vec3& offset) {
    clip.AddPositionKey(bone::Hips, time, RestPosition(bone::Hips) + offset);
}

// The same pose of both arms (or both legs) at a moment.
void Both(AnimationClip& clip, const char* left, const char* right, float time,
          const Vec3& degrees) {
    Turn(clip, left, time, degrees);
    Turn(clip, right, time, degrees);
}

// Keys every bone the clip leaves alone at its rest pose, at the clip's start: a figure that
// switches to this clip then drops whatever pose the last clip left on those bones.
void KeyUnkeyedBonesAtRest(AnimationClip& clip) {
    for (const char* path : BonePaths()) {
        if (!clip.FindTrack(path, ClipProperty::LocalEulerAngles)) Turn(clip, path, 0, Vec3(0));
        if (std::string_view(path) == bone::Hips &&
            !clip.FindTrack(path, ClipProperty::LocalPosition))
            Hips(clip, 0, Vec3(0));
    }
}

}  // namespace

AnimationClip MakeFielderIdleClip() {
    AnimationClip clip("Fielder_Idle", 2.0f, true);
    for (float t : {0.0f, 1.0f, 2.0f}) {
        const float lean = t == 1.0f ? 8.0f : 5.0f;
        Turn(clip, bone::Chest, t, Vec3(lean, 0, 0));
        Hips(clip, t, Vec3(0, t == 1.0f ? -0.06f : -0.04f, 0));
        Both(clip, bone::LeftThigh, bone::RightThigh, t, Vec3(-12, 0, 0));
        Both(clip, bone::LeftShin, bone::RightShin, t, Vec3(16, 0, 0));
        Both(clip, bone::LeftArm, bone::RightArm, t, Vec3(-25, 0, 0));
        Both(clip, bone::LeftForeArm, bone::RightForeArm, t, Vec3(-30, 0, 0));
    }
    KeyUnkeyedBonesAtRest(clip);
    return clip;
}

AnimationClip MakeFielderRunClip() {
    constexpr float kStride = 0.5f;
    constexpr float kSwing = 40;
    AnimationClip clip("Fielder_Run", kStride, true);
    for (int i = 0; i <= 8; ++i) {
        const float t = kStride * static_cast<float>(i) / 8;
        const float phase = std::sin(t / kStride * 2 * kPi);
        Turn(clip, bone::LeftThigh, t, Vec3(-kSwing * phase, 0, 0));
        Turn(clip, bone::RightThigh, t, Vec3(kSwing * phase, 0, 0));
        Turn(clip, bone::LeftShin, t, Vec3(kSwing * (1 + phase) * 0.7f, 0, 0));
        Turn(clip, bone::RightShin, t, Vec3(kSwing * (1 - phase) * 0.7f, 0, 0));
        Turn(clip, bone::LeftArm, t, Vec3(kSwing * phase, 0, 0));
        Turn(clip, bone::RightArm, t, Vec3(-kSwing * phase, 0, 0));
        Both(clip, bone::LeftForeArm, bone::RightForeArm, t, Vec3(-80, 0, 0));
        Turn(clip, bone::Chest, t, Vec3(14, 0, 0));
        // The body rises off the ground between footfalls, twice a stride.
        Hips(clip, t, Vec3(0, 0.05f * std::fabs(std::cos(t / kStride * 2 * kPi)) - 0.05f, 0));
    }
    KeyUnkeyedBonesAtRest(clip);
    return clip;
}

AnimationClip MakeFielderCatchClip() {
    AnimationClip clip("FielderCatch", 1.2f);
    Both(clip, bone::LeftArm, bone::RightArm, 0, Vec3(-25, 0, 0));
    Both(clip, bone::LeftArm, bone::RightArm, 0.25f, Vec3(-165, 0, 0));
    Both(clip, bone::LeftArm, bone::RightArm, 0.55f, Vec3(-165, 0, 0));
    Both(clip, bone::LeftArm, bone::RightArm, 1.0f, Vec3(-50, 0, 0));
    Both(clip, bone::LeftForeArm, bone::RightForeArm, 0, Vec3(-30, 0, 0));
    Both(clip, bone::LeftForeArm, bone::RightForeArm, 0.55f, Vec3(-10, 0, 0));
    Both(clip, bone::LeftForeArm, bone::RightForeArm, 1.0f, Vec3(-100, 0, 0));
    // Up on the toes for the ball, down again with it.
    Hips(clip, 0, Vec3(0));
    Hips(clip, 0.25f, Vec3(0, 0.08f, 0));
    Hips(clip, 0.6f, Vec3(0));
    Turn(clip, bone::Chest, 0, Vec3(0));
    Turn(clip, bone::Chest, 0.25f, Vec3(-8, 0, 0));
    Turn(clip, bone::Chest, 1.0f, Vec3(4, 0, 0));
    KeyUnkeyedBonesAtRest(clip);
    return clip;
}

AnimationClip MakeFielderPickupClip() {
    AnimationClip clip("FielderPickup", 1.0f);
    Turn(clip, bone::Chest, 0, Vec3(0));
    Turn(clip, bone::Chest, 0.3f, Vec3(55, 0, 0));
    Turn(clip, bone::Chest, 0.55f, Vec3(55, 0, 0));
    Turn(clip, bone::Chest, 1.0f, Vec3(0));
    Hips(clip, 0, Vec3(0));
    Hips(clip, 0.3f, Vec3(0, -0.3f, 0));
    Hips(clip, 0.55f, Vec3(0, -0.3f, 0));
    Hips(clip, 1.0f, Vec3(0));
    for (float t : {0.0f, 1.0f}) {
        Both(clip, bone::LeftThigh, bone::RightThigh, t, Vec3(0));
        Both(clip, bone::LeftShin, bone::RightShin, t, Vec3(0));
    }
    for (float t : {0.3f, 0.55f}) {
        Both(clip, bone::LeftThigh, bone::RightThigh, t, Vec3(-55, 0, 0));
        Both(clip, bone::LeftShin, bone::RightShin, t, Vec3(75, 0, 0));
    }
    // The right hand goes down to the ball; the left stays out for balance.
    Turn(clip, bone::RightArm, 0, Vec3(0));
    Turn(clip, bone::RightArm, 0.3f, Vec3(-35, 0, 0));
    Turn(clip, bone::RightArm, 0.55f, Vec3(-35, 0, 0));
    Turn(clip, bone::RightArm, 1.0f, Vec3(-60, 0, 0));
    Turn(clip, bone::LeftArm, 0, Vec3(0));
    Turn(clip, bone::LeftArm, 0.3f, Vec3(0, 0, -40));
    Turn(clip, bone::LeftArm, 1.0f, Vec3(0));
    KeyUnkeyedBonesAtRest(clip);
    return clip;
}

AnimationClip MakeFielderCelebrationClip(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Celebration_%02d", number);
    AnimationClip clip(name, 1.2f, true);
    // Seven ways of the same joy: jumps of different heights, one or both arms up, a spin of
    // the trunk.
    const float jump = 0.1f + 0.05f * static_cast<float>(number % 4);
    const bool bothArms = number % 2 == 1;
    const float twist = static_cast<float>((number * 40) % 90);
    Hips(clip, 0, Vec3(0));
    Hips(clip, 0.3f, Vec3(0, jump, 0));
    Hips(clip, 0.6f, Vec3(0));
    Hips(clip, 1.2f, Vec3(0));
    Turn(clip, bone::RightArm, 0, Vec3(0));
    Turn(clip, bone::RightArm, 0.3f, Vec3(-170, 0, 0));
    Turn(clip, bone::RightArm, 1.2f, Vec3(0));
    Turn(clip, bone::LeftArm, 0, Vec3(0));
    Turn(clip, bone::LeftArm, 0.3f, Vec3(bothArms ? -170.0f : -20.0f, 0, 0));
    Turn(clip, bone::LeftArm, 1.2f, Vec3(0));
    Turn(clip, bone::Chest, 0, Vec3(0));
    Turn(clip, bone::Chest, 0.6f, Vec3(0, twist, 0));
    Turn(clip, bone::Chest, 1.2f, Vec3(0));
    KeyUnkeyedBonesAtRest(clip);
    return clip;
}

}  // namespace scene::field
