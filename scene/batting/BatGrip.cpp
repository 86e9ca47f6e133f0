/*
 * Solves the batsman's pose backwards, from where the bat, feet or gaze should be to the local
 * bone angles that put them there. The trunk's pose is first chained into a hips or chest frame,
 * and Reach then bends a two-bone limb from that frame to its target. Arms and legs share this
 * solver. BatAlong supplies the bat pose that ReachBat takes, and a target out of reach is
 * reported as a shortfall while the limb stretches towards it.
 */
#include "scene/batting/BatGrip.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "scene/figures/Skeleton.h"

namespace scene::batting {

namespace {

// A bone's place and turn in figure space.
struct Frame {
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};

    // The parent's turn swings the child's offset as well as its direction, so the parent's
    // rotation has to stand on the left in both products.
    Frame Child(const Vec3& localPosition, const Quat& localRotation) const {
        return {position + rotation * localPosition, rotation * localRotation};
    }
};

Frame HipsFrame(const BodyPose& body) {
    // The offset is added before the hips' own turn, so it moves them along the figure's axes
    // whichever way they face.
    return Frame{}.Child(RestPosition(bone::Hips) + body.hipsOffset,
                         engine::EulerToQuat(body.hips));
}

Frame ChestFrame(const BodyPose& body) {
    const Frame hips = HipsFrame(body);
    const Frame spine = hips.Child(RestPosition(bone::Spine), engine::EulerToQuat(body.spine));
    return spine.Child(RestPosition(bone::Chest), engine::EulerToQuat(body.chest));
}

// Any unit vector square to v.
Vec3 Square(const Vec3& v) {
    // Crossing v with a nearly parallel axis would give almost nothing to normalize, so a steep v
    // is crossed with x instead of y.
    const Vec3 other = std::fabs(v.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    return glm::normalize(glm::cross(v, other));
}

// The turn whose local -y runs along `down` and local x along `hinge` (square to it).
Quat HangingAlong(const Vec3& down, const Vec3& hinge) {
    const Vec3 y = -down;
    // The third axis completes a right-handed set, which makes the matrix a pure rotation that
    // quat_cast can convert. Both inputs must be unit vectors.
    const Vec3 z = glm::cross(hinge, y);
    return glm::quat_cast(glm::mat3(hinge, y, z));
}

// Local turns of the upper, lower and end bone; for a leg these are thigh, shin and foot.
struct Limb {
    Quat arm, foreArm, hand;
    float shortfall = 0;
};

// Two-bone reach from the joint of `rootBone` (under `parent`): the upper bone, the lower bone
// to the end joint at `wrist`, the end bone turned to `handTurn`. The middle joint bends
// towards `hint`.
Limb Reach(const Frame& chest, const char* armBone, const char* middleBone, const char* endBone,
           const Vec3& wrist, const Quat& handTurn, const Vec3& hint) {
    // A bone's length is the rest offset of the next joint, measured from the bone's own joint.
    const float upper = glm::length(RestPosition(middleBone));
    const float fore = glm::length(RestPosition(endBone));
    const Vec3 shoulder = chest.position + chest.rotation * RestPosition(armBone);

    Vec3 toWrist = wrist - shoulder;
    float distance = glm::length(toWrist);
    const Vec3 along = distance > 1e-5f ? toWrist / distance : Vec3(0, -1, 0);
    // The margins stop the limb short of fully straight or folded, and keep distance above 0 for
    // the division below even when both bones are equally long.
    const float longest = upper + fore - 1e-4f;
    const float shortest = std::fabs(upper - fore) + 1e-4f;
    // Taken before the clamp hides it: bones of 0.3 and 0.25 reach 0.5499, so a wrist 0.6 away
    // falls about 0.05 short. A wrist that is too near counts as 0.
    const float shortfall = std::max(0.0f, distance - longest);
    distance = std::clamp(distance, shortest, longest);

    // The elbow's angle off the shoulder-to-wrist line, by the law of cosines.
    const float cosine =
        (upper * upper + distance * distance - fore * fore) / (2 * upper * distance);
    // With both bones 0.3 long and the wrist 0.3 away, the cosine is 0.09 / 0.18 = 0.5 and the
    // angle 60 degrees. The clamp keeps a rounding error from making acos return NaN.
    const float angle = std::acos(std::clamp(cosine, -1.0f, 1.0f));
    // Only the part of the hint square to the line can steer the joint; a hint along the line
    // leaves nothing, and any square direction is taken.
    Vec3 bend = hint - along * glm::dot(hint, along);
    bend = glm::length(bend) > 1e-4f ? glm::normalize(bend) : Square(along);
    const Vec3 upperDir = along * std::cos(angle) + bend * std::sin(angle);
    const Vec3 elbow = shoulder + upperDir * upper;
    const Vec3 foreDir = glm::normalize(shoulder + along * distance - elbow);

    Vec3 hinge = glm::cross(upperDir, foreDir);
    hinge = glm::length(hinge) > 1e-4f ? glm::normalize(hinge)
                                       : glm::normalize(glm::cross(upperDir, bend));
    // Both bones get the same hinge as local x, so the middle joint turns about that single axis.
    const Quat armWorld = HangingAlong(upperDir, hinge);
    const Quat foreWorld = HangingAlong(foreDir, hinge);
    // Each turn is made local by undoing its parent's, so the end bone keeps handTurn however the
    // limb bends.
    return {glm::inverse(chest.rotation) * armWorld, glm::inverse(armWorld) * foreWorld,
            glm::inverse(foreWorld) * handTurn, shortfall};
}

}  // namespace

BatPose BatAlong(const Vec3& sweetSpot, const Vec3& blade, const Vec3& face) {
    const Vec3 down = glm::normalize(blade);
    // The blade's direction wins: the face gives up whatever part of it runs along the blade.
    Vec3 front = face - down * glm::dot(face, down);
    front = glm::length(front) > 1e-4f ? glm::normalize(front) : Square(down);
    const Vec3 y = -down;
    const Vec3 x = glm::cross(y, front);
    BatPose pose;
    pose.rotation = glm::quat_cast(glm::mat3(x, y, front));
    // The grip lies 0.28 + 0.58 / 2 = 0.57 back up the blade, so an upright bat with its sweet
    // spot at height 0.4 is held at 0.97.
    pose.grip = sweetSpot - down * kSweetSpot;
    return pose;
}

ArmPose ReachBat(const BodyPose& body, const BatPose& bat, const Vec3& rightElbowHint,
                 const Vec3& leftElbowHint) {
    const Frame chest = ChestFrame(body);
    const Limb right = Reach(chest, bone::RightArm, bone::RightForeArm, bone::RightHand, bat.grip,
                             bat.rotation, rightElbowHint);
    // The left hand's target is 0.12 down the handle from the right's, and both hands take the
    // bat's own turn.
    const Limb left = Reach(chest, bone::LeftArm, bone::LeftForeArm, bone::LeftHand,
                            bat.grip + bat.blade() * kLeftGrip, bat.rotation, leftElbowHint);
    ArmPose pose;
    pose.rightArm = engine::QuatToEuler(right.arm);
    pose.rightForeArm = engine::QuatToEuler(right.foreArm);
    pose.rightHand = engine::QuatToEuler(right.hand);
    pose.leftArm = engine::QuatToEuler(left.arm);
    pose.leftForeArm = engine::QuatToEuler(left.foreArm);
    pose.leftHand = engine::QuatToEuler(left.hand);
    pose.shortfall = std::max(right.shortfall, left.shortfall);
    return pose;
}

LegPose PlantFeet(const BodyPose& body, const Vec3& leftFoot, const Vec3& rightFoot) {
    const Frame hips = HipsFrame(body);
    // Knees bend the way the hips face; feet stay flat, pointing that way too.
    const Vec3 knees = hips.rotation * Vec3(0, 0, 1);
    // Only the hips' yaw is used, so leaning or tilting them doesn't lift the soles.
    const Quat flat = engine::EulerToQuat(Vec3(0, body.hips.y, 0));
    const Limb left =
        Reach(hips, bone::LeftThigh, bone::LeftShin, bone::LeftFoot, leftFoot, flat, knees);
    const Limb right =
        Reach(hips, bone::RightThigh, bone::RightShin, bone::RightFoot, rightFoot, flat, knees);
    LegPose pose;
    pose.leftThigh = engine::QuatToEuler(left.arm);
    pose.leftShin = engine::QuatToEuler(left.foreArm);
    pose.leftFoot = engine::QuatToEuler(left.hand);
    pose.rightThigh = engine::QuatToEuler(right.arm);
    pose.rightShin = engine::QuatToEuler(right.foreArm);
    pose.rightFoot = engine::QuatToEuler(right.hand);
    pose.shortfall = std::max(left.shortfall, right.shortfall);
    return pose;
}

Vec3 NeckLookingAt(const BodyPose& body, const Vec3& point) {
    const Frame chest = ChestFrame(body);
    const Vec3 neck = chest.position + chest.rotation * RestPosition(bone::Neck);
    // The point must not coincide with the neck, or there is no direction to normalize. No limit
    // is put on how far the head turns.
    const Quat look = engine::LookRotation(glm::normalize(point - neck));
    return engine::QuatToEuler(glm::inverse(chest.rotation) * look);
}

Vec3 RightShoulder(const BodyPose& body) {
    const Frame chest = ChestFrame(body);
    return chest.position + chest.rotation * RestPosition(bone::RightArm);
}

Vec3 LeftShoulder(const BodyPose& body) {
    const Frame chest = ChestFrame(body);
    return chest.position + chest.rotation * RestPosition(bone::LeftArm);
}

float ArmReach() {
    // This is the full length of the right arm; Reach stops 0.0001 before it.
    return glm::length(RestPosition(bone::RightForeArm)) +
           glm::length(RestPosition(bone::RightHand));
}

}  // namespace scene::batting
