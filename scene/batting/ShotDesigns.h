#pragma once
// How each of the batsman's shots swings the bat, in the figure's own space (see BatGrip.h).
//
// Every shot clip starts when the ball enters the batting trigger. The bat comes down from the
// ready pose and then, for a short stretch around `contactTime`, pushes its sweet spot back
// along the line the ball comes in on, towards the bowler, while the blade turns through. A
// ball that reaches the crease a little early meets the bat just behind it, a late one just in
// front: the push is what makes the shot forgiving of where in its rectangle the delivery
// pitched. The contact points and the ball's line are those of the delivery each shot answers
// (its batting trigger point and target point near the stumps); the straight and reverse shots
// that no delivery asks for answer a ball pitched just in front of the batsman.
#include <string>
#include <vector>

#include "scene/batting/BatGrip.h"

namespace scene::batting {

struct ShotDesign {
    std::string name;
    // Where the sweet spot is at contactTime, and the way the ball is travelling there.
    Vec3 contact;
    Vec3 ballTravel;
    // The blade's direction (handle to toe) at contactTime.
    Vec3 blade;
    // Clip seconds from the ball entering the trigger to the sweet spot reaching `contact`.
    float contactTime;
    // Seconds the push runs before and after contactTime, and its speed along the ball's line.
    float pushBefore = 0.1f;
    float pushAfter = 0.2f;
    float pushSpeed = 2.5f;
    // Degrees a second the blade turns towards the bowler during the push.
    float turnRate = 90;
    // The follow-through: the blade turns this much further while the hands move by `lift`.
    float followTurn = 70;
    Vec3 followLift{0, 0.35f, 0.15f};
    // The trunk at contact: hips turned and moved (the stride), chest lean and twist.
    BodyPose body;
    // The front (left) foot at contact; the back foot stays planted.
    Vec3 frontFoot;
};

// The batsman's ready pose: side-on, bat raised behind him, waiting for the ball.
BodyPose ReadyBody();
BatPose ReadyBat();
// Where the feet stand in the ready pose.
Vec3 ReadyFrontFoot();
Vec3 ReadyBackFoot();

// Every shot the batsman's animator plays, one per state name of the shot tables.
const std::vector<ShotDesign>& ShotDesigns();
const ShotDesign* FindShotDesign(const std::string& name);

}  // namespace scene::batting
