#pragma once
// The batsman's clips, baked from the shot designs: at every frame of a shot the bat's place
// is worked out from the design, the trunk leans in as far as the arms need, and the arms and
// legs are bent to hold the bat and keep the feet down.
#include "engine/anim/AnimationClip.h"
#include "scene/batting/ShotDesigns.h"

namespace engine {
class AnimatorController;
class AssetStore;
}  // namespace engine

namespace scene::batting {

// The whole figure at one moment, as a design wants it, before the arms and legs are bent.
struct FigurePose {
    BodyPose body;
    BatPose bat;
    Vec3 frontFoot{0, 0, 0};
    Vec3 backFoot{0, 0, 0};
    Vec3 lookAt{0, 0, 0};
};

// The state every shot starts from and goes back to.
inline constexpr const char* kReadyState = "Idle";

// Seconds a shot clip lasts.
float ShotLength(const ShotDesign& shot);
// The design's pose at a clip time (the bat exactly where the shot wants it).
FigurePose ShotPoseAt(const ShotDesign& shot, float time);
// The same with the trunk moved so both hands reach the bat, as the clip is baked.
FigurePose ReachablePose(FigurePose pose);

// The ready pose, breathing, looped: the "Idle" state.
engine::AnimationClip MakeReadyClip();
engine::AnimationClip MakeShotClip(const ShotDesign& shot);

// The batsman's animator controller: "Idle" by default and a state for every shot, each going
// back to "Idle" when it ends. Clips and controller are kept by the asset store.
engine::AnimatorController& BuildBatsmanController(engine::AssetStore& assets);

}  // namespace scene::batting
