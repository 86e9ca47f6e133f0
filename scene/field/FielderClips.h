#pragma once
// The fielders' own clips. They key the shared skeleton's bone paths and leave the root to the
// game, which moves and turns the fielders. They bend the trunk at the chest and never turn the
// hips or the spine: the hand volume hangs from the spine and must stay upright.
#include "engine/anim/AnimationClip.h"

namespace scene::field {

// Waiting for the ball: knees soft, hands ready, a slow sway.
engine::AnimationClip MakeFielderIdleClip();
// "Run": a sprint stride, leaning into it.
engine::AnimationClip MakeFielderRunClip();
// "FielderCatch": both hands reach up for the ball, then bring it down to the chest.
engine::AnimationClip MakeFielderCatchClip();
// "FielderPickup": a crouch with the hands down to the turf, then up again.
engine::AnimationClip MakeFielderPickupClip();
// "Celebration_01" to "Celebration_07" (number 1 to 7), looped: the fielders' joy at a wicket,
// held until they are set back to idle.
engine::AnimationClip MakeFielderCelebrationClip(int number);

}  // namespace scene::field
