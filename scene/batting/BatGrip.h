#pragma once
// Holding the bat: where the batsman's arms must be for the bat to stand where a shot wants it.
// Everything here is in the figure's own space: the root on the ground at the origin, +z the
// way the figure faces (towards the bowler), +x to its right (the off side of a right-handed
// batsman), y up.
#include "engine/core/Math.h"

namespace scene::batting {

using engine::Quat;
using engine::Vec3;

// The bat in the bat's own space: the handle's top is the origin (in the right hand), the blade
// runs down -y and its face looks along +z.
inline constexpr float kHandleLength = 0.28f;
inline constexpr float kBladeLength = 0.58f;
// The middle of the blade, where a shot means to meet the ball.
inline constexpr float kSweetSpot = kHandleLength + kBladeLength / 2;
// Where the left hand holds the handle, below the right.
inline constexpr float kLeftGrip = 0.12f;

// Where the bat is: its origin in the right hand, and its turn.
struct BatPose {
    Vec3 grip{0, 0, 0};
    Quat rotation{1, 0, 0, 0};

    // Unit vector from the handle to the toe.
    Vec3 blade() const { return rotation * Vec3(0, -1, 0); }
    Vec3 sweetSpot() const { return grip + blade() * kSweetSpot; }
};

// The bat turned so its blade runs along `blade` with the face as near `face` as it can.
BatPose BatAlong(const Vec3& sweetSpot, const Vec3& blade, const Vec3& face);

// The trunk: the hips' offset from their rest place and the turns of hips, spine and chest, as
// local Euler angles in degrees.
struct BodyPose {
    Vec3 hipsOffset{0, 0, 0};
    Vec3 hips{0, 0, 0};
    Vec3 spine{0, 0, 0};
    Vec3 chest{0, 0, 0};
};

// Local Euler angles (degrees) of the arm bones that put the bat where asked, and how far each
// hand had to fall short of its place (0 when both arms reach).
struct ArmPose {
    Vec3 rightArm{0, 0, 0}, rightForeArm{0, 0, 0}, rightHand{0, 0, 0};
    Vec3 leftArm{0, 0, 0}, leftForeArm{0, 0, 0}, leftHand{0, 0, 0};
    float shortfall = 0;
};

// Bends both arms so the right hand holds the bat at `bat` and the left hand grips the handle
// below it. The elbows bend towards their hints (figure-space directions).
ArmPose ReachBat(const BodyPose& body, const BatPose& bat, const Vec3& rightElbowHint,
                 const Vec3& leftElbowHint);

// Local Euler angles of the legs that stand the ankles at the given places, feet flat.
struct LegPose {
    Vec3 leftThigh{0, 0, 0}, leftShin{0, 0, 0}, leftFoot{0, 0, 0};
    Vec3 rightThigh{0, 0, 0}, rightShin{0, 0, 0}, rightFoot{0, 0, 0};
    float shortfall = 0;
};
LegPose PlantFeet(const BodyPose& body, const Vec3& leftFoot, const Vec3& rightFoot);

// The neck's local Euler angles that turn the head to look at a point.
Vec3 NeckLookingAt(const BodyPose& body, const Vec3& point);

// Where the right and left shoulders are for a body pose.
Vec3 RightShoulder(const BodyPose& body);
Vec3 LeftShoulder(const BodyPose& body);

// Longest reach of an arm, shoulder to wrist.
float ArmReach();

}  // namespace scene::batting
