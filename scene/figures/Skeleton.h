#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace scene {

// Paths of a figure's bones from the figure's root object (the root stands on the ground,
// facing +z). Animation clips key these paths, so every figure of the game shares them.
namespace bone {
inline constexpr const char* Hips = "Hips";
inline constexpr const char* Spine = "Hips/Spine";
inline constexpr const char* Chest = "Hips/Spine/Chest";
inline constexpr const char* Neck = "Hips/Spine/Chest/Neck";
inline constexpr const char* Head = "Hips/Spine/Chest/Neck/Head";
inline constexpr const char* LeftArm = "Hips/Spine/Chest/LeftArm";
inline constexpr const char* LeftForeArm = "Hips/Spine/Chest/LeftArm/LeftForeArm";
inline constexpr const char* LeftHand = "Hips/Spine/Chest/LeftArm/LeftForeArm/LeftHand";
inline constexpr const char* RightArm = "Hips/Spine/Chest/RightArm";
inline constexpr const char* RightForeArm = "Hips/Spine/Chest/RightArm/RightForeArm";
inline constexpr const char* RightHand = "Hips/Spine/Chest/RightArm/RightForeArm/RightHand";
inline constexpr const char* LeftThigh = "Hips/LeftThigh";
inline constexpr const char* LeftShin = "Hips/LeftThigh/LeftShin";
inline constexpr const char* LeftFoot = "Hips/LeftThigh/LeftShin/LeftFoot";
inline constexpr const char* RightThigh = "Hips/RightThigh";
inline constexpr const char* RightShin = "Hips/RightThigh/RightShin";
inline constexpr const char* RightFoot = "Hips/RightThigh/RightShin/RightFoot";
}  // namespace bone

// Every bone path, each parent before its children.
const std::vector<const char*>& BonePaths();

// Rest-pose proportions of a grown figure, in world units (a figure is about 1.8 tall).
struct SkeletonProportions {
    float hipHeight = 0.95f;
    float spine = 0.2f;
    float chest = 0.25f;
    float neck = 0.12f;
    float head = 0.12f;
    float shoulderWidth = 0.2f;  // from the chest's centre to each shoulder
    float upperArm = 0.3f;
    float foreArm = 0.27f;
    float hipWidth = 0.1f;  // from the hips' centre to each hip joint
    float thigh = 0.45f;
    float shin = 0.45f;
};

// Builds the bone objects of a figure under root: hips, spine, chest, neck, head, arms,
// forearms, hands, thighs, shins and feet, in the rest pose (standing, arms down). Bones are
// bare objects; the look adds meshes to them and clips pose them.
void BuildSkeleton(engine::Scene& scene, engine::Transform& root,
                   const SkeletonProportions& proportions = {});

// The rest-pose local position and Euler angles of a bone, so clips can start from rest.
engine::Vec3 RestPosition(const std::string& bonePath, const SkeletonProportions& p = {});

}  // namespace scene
