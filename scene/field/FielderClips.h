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

// Keys every bone the clip leaves alone at its rest pose, at the clip's start: a figure that
// switches to this clip then drops whatever pose the last clip left on those bones.
void KeyUnkeyedBonesAtRest(engine::AnimationClip& clip);

}  // namespace scene::field
