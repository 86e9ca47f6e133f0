// The match camera, the anchors it is put back to and cut between, and its two match clips.
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetStore.h"
#include "engine/render/Camera.h"
#include "game/My_Scripts/BowlingManager.h"
#include "scene/pitch/PitchLayout.h"
#include "scene/pitch/PitchParts.h"

namespace scene::pitch {

using engine::AnimationClip;
using engine::Vec3;

namespace {

// Euler angles (pitch down, yaw, no roll) of a camera at `from` looking at `to`, as numbers a
// clip can interpolate.
Vec3 LookingAt(const Vec3& from, const Vec3& to) {
    const Vec3 d = to - from;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    return Vec3(-glm::degrees(std::atan2(d.y, flat)), glm::degrees(std::atan2(d.x, d.z)), 0);
}

// The run-up: the camera eases back a little so the release and the wicket both stay in view.
AnimationClip BowlingFollowClip() {
    AnimationClip clip("Cam_BowlingFollowAnim", 3.0f);
    clip.AddPositionKey("", 0, kBowlingCamPosition);
    clip.AddEulerKey("", 0, kBowlingCamEuler);
    clip.AddPositionKey("", 3.0f, kRunUpCamPosition);
    clip.AddEulerKey("", 3.0f, kRunUpCamEuler);
    return clip;
}

// The batsman change: from square of the wicket, the camera watches the out batsman walk off.
AnimationClip EntryClip() {
    constexpr float kLength = 6.0f;
    const Vec3 from{3.5f, 0.8f, 0.0f};
    const Vec3 to{9.5f, 1.2f, 3.0f};
    const Vec3 chest{0, 1.3f, 0};
    AnimationClip clip("Cam_Entry", kLength);
    clip.AddPositionKey("", 0, from);
    clip.AddEulerKey("", 0, LookingAt(from, kBatsmanStance + chest));
    clip.AddPositionKey("", kLength, to);
    clip.AddEulerKey("", kLength, LookingAt(to, kExitWalkEnd + chest));
    return clip;
}

}  // namespace

void BuildMatchCamera(engine::Scene& scene, Pitch& pitch) {
    game::BowlingManager& bowling = *pitch.bowling;
    auto& assets = scene.System<engine::AssetStore>();

    auto& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.transform.SetPosition(kBowlingCamPosition);
    object.transform.SetEulerAngles(kBowlingCamEuler);
    pitch.camera = &object.AddComponent<engine::Camera>();
    auto& clips = object.AddComponent<engine::Animation>();
    clips.AddClip(assets.Add<AnimationClip>(BowlingFollowClip()));
    clips.AddClip(assets.Add<AnimationClip>(EntryClip()));

    bowling.bowlingCam_StartingPosition =
        &Point(scene, "BowlingCam_StartingPosition", kCamStartingPosition);
    bowling.camNormalFocusingPt = &Point(scene, "CamNormalFocusingPt", kCamNormalFocusingPoint);
    int i = 0;
    for (const Vec3& at : kShotCamLeft)
        bowling.bowlingCam_ShotPositions_Left.push_back(
            &Point(scene, "BowlingCam_ShotPosition_Left_" + std::to_string(i++), at));
    i = 0;
    for (const Vec3& at : kShotCamRight)
        bowling.bowlingCam_shotPositions_Right.push_back(
            &Point(scene, "BowlingCam_ShotPosition_Right_" + std::to_string(i++), at));
}

}  // namespace scene::pitch
