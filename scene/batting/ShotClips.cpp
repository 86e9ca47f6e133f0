#include "scene/batting/ShotClips.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/render/AssetStore.h"
#include "scene/figures/Skeleton.h"

namespace scene::batting {

namespace {

using engine::AnimationClip;

// Keys per second of a baked clip: one a frame, so the engine's straight-line blend between
// keys never strays from the worked-out pose.
constexpr float kKeysPerSecond = 60;
// From the end of the push to the top of the follow-through, then back to the ready pose.
constexpr float kFollowSeconds = 0.3f;
constexpr float kRecoverSeconds = 0.55f;
// How far a shoulder may be from its hand before the trunk leans in: a little short of the
// arm's full length, so the elbows never lock straight.
constexpr float kComfortableReach = 0.52f;
constexpr int kLeanSteps = 12;
// Hips centre to ankle with the knees a little bent, never locked.
constexpr float kLegReach = 0.86f;
// Where the batsman looks before and after the shot: down the pitch at the bowler.
constexpr Vec3 kBowler{0, 1.6f, 14};

float SmoothStep(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

float EaseOut(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return 1 - (1 - x) * (1 - x);
}

Vec3 Mix(const Vec3& a, const Vec3& b, float w) {
    return a + (b - a) * w;
}

BatPose Blend(const BatPose& a, const BatPose& b, float w) {
    return {Mix(a.grip, b.grip, w), glm::normalize(glm::slerp(a.rotation, b.rotation, w))};
}

BodyPose Blend(const BodyPose& a, const BodyPose& b, float w) {
    return {Mix(a.hipsOffset, b.hipsOffset, w), Mix(a.hips, b.hips, w), Mix(a.spine, b.spine, w),
            Mix(a.chest, b.chest, w)};
}

// The axis the blade turns about so its toe swings towards the bowler, up the ball's line.
Vec3 TurnAxis(const ShotDesign& shot) {
    const Vec3 axis = glm::cross(shot.blade, -shot.ballTravel);
    return glm::length(axis) > 1e-4f ? glm::normalize(axis) : Vec3(1, 0, 0);
}

// The bat during the push: the sweet spot moving up the ball's line, the blade turning.
BatPose PushBat(const ShotDesign& shot, float time) {
    const float since = time - shot.contactTime;
    const Vec3 sweet = shot.contact - shot.ballTravel * (shot.pushSpeed * since);
    const Quat turn = glm::angleAxis(glm::radians(shot.turnRate * since), TurnAxis(shot));
    return BatAlong(sweet, turn * shot.blade, -shot.ballTravel);
}

BatPose FollowBat(const ShotDesign& shot) {
    const BatPose end = PushBat(shot, shot.contactTime + shot.pushAfter);
    const Quat turn = glm::angleAxis(glm::radians(shot.followTurn), TurnAxis(shot));
    return {end.grip + shot.followLift, glm::normalize(turn * end.rotation)};
}

BodyPose FollowBody(const ShotDesign& shot) {
    BodyPose body = shot.body;
    // The hips keep turning through the shot.
    body.hips.y += (shot.body.hips.y - ReadyBody().hips.y) * 0.3f;
    body.hipsOffset.y = std::max(body.hipsOffset.y, ReadyBody().hipsOffset.y);
    return body;
}

// Keeps each track's Euler angles continuous from key to key: of the two ways to write a turn,
// and of the whole turns that can be added, the one nearest the last key.
class EulerTrack {
  public:
    Vec3 Next(const Vec3& euler) {
        if (!started) {
            started = true;
            last = euler;
            return last;
        }
        const Vec3 other(180 - euler.x, euler.y + 180, euler.z + 180);
        const Vec3 a = Near(euler);
        const Vec3 b = Near(other);
        last = glm::length(a - last) <= glm::length(b - last) ? a : b;
        return last;
    }

  private:
    Vec3 Near(const Vec3& e) const {
        Vec3 out;
        for (int i = 0; i < 3; ++i) out[i] = e[i] + 360 * std::round((last[i] - e[i]) / 360);
        return out;
    }
    bool started = false;
    Vec3 last{0, 0, 0};
};

// Bakes figure poses into keys, one call per key time.
class Baker {
  public:
    explicit Baker(AnimationClip& clip) : clip(clip) {}

    void Key(float time, const FigurePose& wanted) {
        const FigurePose pose = ReachablePose(wanted);
        const BodyPose& body = pose.body;
        const ArmPose arms = ReachBat(body, pose.bat, Vec3(0.3f, -1, -0.6f), Vec3(-0.2f, -0.3f, 1));
        const LegPose legs = PlantFeet(body, pose.frontFoot, pose.backFoot);
        clip.AddPositionKey(bone::Hips, time, RestPosition(bone::Hips) + body.hipsOffset);
        Turn(bone::Hips, time, body.hips);
        Turn(bone::Spine, time, body.spine);
        Turn(bone::Chest, time, body.chest);
        Turn(bone::Neck, time, NeckLookingAt(body, pose.lookAt));
        Turn(bone::RightArm, time, arms.rightArm);
        Turn(bone::RightForeArm, time, arms.rightForeArm);
        Turn(bone::RightHand, time, arms.rightHand);
        Turn(bone::LeftArm, time, arms.leftArm);
        Turn(bone::LeftForeArm, time, arms.leftForeArm);
        Turn(bone::LeftHand, time, arms.leftHand);
        Turn(bone::LeftThigh, time, legs.leftThigh);
        Turn(bone::LeftShin, time, legs.leftShin);
        Turn(bone::LeftFoot, time, legs.leftFoot);
        Turn(bone::RightThigh, time, legs.rightThigh);
        Turn(bone::RightShin, time, legs.rightShin);
        Turn(bone::RightFoot, time, legs.rightFoot);
    }

  private:
    void Turn(const char* bonePath, float time, const Vec3& euler) {
        clip.AddEulerKey(bonePath, time, tracks[bonePath].Next(euler));
    }
    AnimationClip& clip;
    std::map<std::string, EulerTrack> tracks;
};

FigurePose ReadyPose() {
    return {ReadyBody(), ReadyBat(), ReadyFrontFoot(), ReadyBackFoot(), kBowler};
}

}  // namespace

float ShotLength(const ShotDesign& shot) {
    return shot.contactTime + shot.pushAfter + kFollowSeconds + kRecoverSeconds;
}

FigurePose ShotPoseAt(const ShotDesign& shot, float time) {
    const FigurePose ready = ReadyPose();
    const float pushStart = shot.contactTime - shot.pushBefore;
    const float pushEnd = shot.contactTime + shot.pushAfter;
    const float followEnd = pushEnd + kFollowSeconds;
    FigurePose pose = ready;
    if (time < pushStart) {
        // The downswing: slow out of the backlift, fast into the ball.
        const float x = std::clamp(time / pushStart, 0.0f, 1.0f);
        const float w = x * x;
        pose.bat = Blend(ready.bat, PushBat(shot, pushStart), w);
        pose.body = Blend(ready.body, shot.body, SmoothStep(x));
        pose.frontFoot = Mix(ready.frontFoot, shot.frontFoot, SmoothStep(x));
        pose.lookAt = Mix(kBowler, shot.contact, SmoothStep(x));
    } else if (time <= pushEnd) {
        pose.bat = PushBat(shot, time);
        pose.body = shot.body;
        pose.frontFoot = shot.frontFoot;
        pose.lookAt = shot.contact;
    } else if (time <= followEnd) {
        const float w = EaseOut((time - pushEnd) / kFollowSeconds);
        pose.bat = Blend(PushBat(shot, pushEnd), FollowBat(shot), w);
        pose.body = Blend(shot.body, FollowBody(shot), w);
        pose.frontFoot = shot.frontFoot;
        pose.lookAt = shot.contact;
    } else {
        const float w = SmoothStep((time - followEnd) / kRecoverSeconds);
        pose.bat = Blend(FollowBat(shot), ready.bat, w);
        pose.body = Blend(FollowBody(shot), ready.body, w);
        pose.frontFoot = Mix(shot.frontFoot, ready.frontFoot, w);
        pose.lookAt = Mix(shot.contact, kBowler, w);
    }
    return pose;
}

FigurePose ReachablePose(FigurePose pose) {
    // Lean the trunk towards whichever hand is out of comfortable reach, a step at a time.
    for (int step = 0; step < kLeanSteps; ++step) {
        const Vec3 right = pose.bat.grip - RightShoulder(pose.body);
        const Vec3 left = pose.bat.grip + pose.bat.blade() * kLeftGrip - LeftShoulder(pose.body);
        Vec3 shift(0);
        for (const Vec3& arm : {right, left}) {
            const float excess = glm::length(arm) - kComfortableReach;
            if (excess > 0) shift += glm::normalize(arm) * excess;
        }
        // The trunk can bend and stoop, but not rise off the ground.
        shift.y = std::min(shift.y, 0.0f);
        if (glm::length(shift) < 1e-4f) break;
        pose.body.hipsOffset += shift * 0.6f;
    }
    // A foot the hips have left behind slides after them along the ground.
    pose.body.hipsOffset.y = std::min(pose.body.hipsOffset.y, ReadyBody().hipsOffset.y);
    const Vec3 hips = RestPosition(bone::Hips) + pose.body.hipsOffset;
    for (Vec3* foot : {&pose.frontFoot, &pose.backFoot}) {
        const float drop = hips.y - foot->y;
        const float flatReach = std::sqrt(std::max(0.0f, kLegReach * kLegReach - drop * drop));
        Vec3 across(foot->x - hips.x, 0, foot->z - hips.z);
        const float flat = glm::length(across);
        if (flat > flatReach) {
            across *= flatReach / flat;
            foot->x = hips.x + across.x;
            foot->z = hips.z + across.z;
        }
    }
    // Whatever the trunk could not make up, the bat gives: it comes in towards the shoulders.
    // Only the ends of a big follow-through need this; the shots reach every contact.
    for (int step = 0; step < kLeanSteps; ++step) {
        const Vec3 right = pose.bat.grip - RightShoulder(pose.body);
        const Vec3 left = pose.bat.grip + pose.bat.blade() * kLeftGrip - LeftShoulder(pose.body);
        Vec3 pull(0);
        for (const Vec3& arm : {right, left}) {
            const float excess = glm::length(arm) - (ArmReach() - 0.01f);
            if (excess > 0) pull -= glm::normalize(arm) * excess;
        }
        if (glm::length(pull) < 1e-4f) break;
        pose.bat.grip += pull;
    }
    return pose;
}

AnimationClip MakeReadyClip() {
    AnimationClip clip(kReadyState, 2.0f, true);
    Baker baker(clip);
    FigurePose pose = ReadyPose();
    baker.Key(0, pose);
    pose.body.hipsOffset.y -= 0.012f;
    pose.bat.grip.y -= 0.01f;
    baker.Key(1.0f, pose);
    baker.Key(2.0f, ReadyPose());
    return clip;
}

AnimationClip MakeShotClip(const ShotDesign& shot) {
    const float length = ShotLength(shot);
    AnimationClip clip(shot.name, length, false);
    // A key every frame, and one on the exact moment of contact so the bat is there whatever
    // the frame rate; in time order, so each track's angles stay continuous.
    std::vector<float> times;
    const int keys = static_cast<int>(std::ceil(length * kKeysPerSecond));
    for (int i = 0; i <= keys; ++i)
        times.push_back(std::min(length, static_cast<float>(i) / kKeysPerSecond));
    times.push_back(shot.contactTime);
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end(),
                            [](float a, float b) { return std::fabs(a - b) < 1e-4f; }),
                times.end());
    Baker baker(clip);
    for (const float time : times) baker.Key(time, ShotPoseAt(shot, time));
    return clip;
}

engine::AnimatorController& BuildBatsmanController(engine::AssetStore& assets) {
    auto& controller = assets.Add<engine::AnimatorController>("Batsman");
    controller.AddState(kReadyState, assets.Add<AnimationClip>(MakeReadyClip()));
    controller.defaultState = kReadyState;
    for (const ShotDesign& shot : ShotDesigns()) {
        controller.AddState(shot.name, assets.Add<AnimationClip>(MakeShotClip(shot)));
        controller.AddExitTransition(shot.name);
    }
    return controller;
}

}  // namespace scene::batting
