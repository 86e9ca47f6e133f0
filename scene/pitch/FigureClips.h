#pragma once
// The animation clips of the figures around the pitch: the bowler, the keeper and the figure
// that walks off after a wicket. They key the shared skeleton's bone paths
// (scene/figures/Skeleton.h); the figures' roots stay where the scene puts them.
//
// The timings are part of the game: the bowling clip lets the ball go kRunUpSeconds after it
// starts, which is when the delivery is released.
#include "engine/anim/AnimationClip.h"

namespace scene::pitch {

// The bowler waiting at the top of his run-up, behind the camera.
engine::AnimationClip MakeBowlerIdleClip();
// "FastBowling_01": run-up, delivery stride, the arm coming over to release at kRunUpSeconds,
// and the follow-through.
engine::AnimationClip MakeFastBowlingClip();
// Clip time at which the bowling hand lets go of the ball.
inline constexpr float kFastBowlingReleaseTime = 5.1f;
// Where the bowling clip holds the hips at the release, from the figure's root.
engine::Vec3 BowlingHipsAtRelease();

// The keeper: the ready crouch rising as the ball is bowled, the side steps and the two takes.
engine::AnimationClip MakeKeeperSitStandClip();
engine::AnimationClip MakeKeeperStepClip(const char* name, float sideways);
engine::AnimationClip MakeKeeperHighCatchClip();
engine::AnimationClip MakeKeeperCatchAppealClip();

// A standing figure at rest, and the walk off the field after a wicket over `seconds`, moving
// the hips `distance` along the figure's forward.
engine::AnimationClip MakeStandClip(const char* name);
engine::AnimationClip MakeExitWalkClip(float distance, float seconds);

}  // namespace scene::pitch
