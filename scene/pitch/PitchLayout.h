#pragma once
// Where everything of the pitch stands, in world units (about a metre each). Deliveries travel
// toward +z, from the bowler's release point to the batsman's wicket; x grows to the bowler's
// right, which is the leg side of the right-handed batsman. Every delivery pitches in its
// rectangle, flies from its bounce to its target point near the stumps in one second, crosses
// its batting trigger on the way, then the point-of-no-return gate just behind the batsman,
// and passes beside the stumps to the keeper. The batting, fielding and look of the stadium
// read these numbers so they all agree with the deliveries.
#include "engine/core/Math.h"

namespace scene::pitch {

using engine::Vec3;

// --- Ground and wicket ---
// Height of the playing surface (the aim points lie 0.1 above it).
inline constexpr float kPitchY = -1.5f;
// The pitch strip: 3 wide, from behind the bowler's crease to behind the batsman's wicket.
inline constexpr float kStripHalfWidth = 1.5f;
inline constexpr float kStripStartZ = -11.5f;
inline constexpr float kStripEndZ = 6.5f;
// The batsman's wicket: three stumps across x, standing on the pitch.
inline constexpr float kStumpsZ = 4.5f;
inline constexpr float kStumpSpacing = 0.114f;  // from the middle stump to each outer one
inline constexpr float kStumpRadius = 0.019f;
inline constexpr float kStumpHeight = 0.71f;
inline constexpr float kStumpMass = 0.3f;
// The batsman's popping crease; the bat meets the ball in this plane.
inline constexpr float kCreaseZ = 3.3f;
// The bowler's (non-striker's) wicket, for the look only.
inline constexpr float kBowlerStumpsZ = -10.5f;

// --- The ball ---
inline constexpr float kBallRadius = 0.036f;
// The mass turns the batting's shot forces into speeds: at 1.3 the hardest hits leave the bat
// at some 55 m/s and a middling drive at 23 to 32. A lighter ball (1.1, 1.2) made the easy
// chases, with their strong overs, a sure win at every skill.
inline constexpr float kBallMass = 1.3f;
// A leather ball on turf keeps little of its fall: a struck ball soon runs along the grass.
inline constexpr float kBallBounciness = 0.35f;
inline constexpr float kBallFriction = 0.4f;
// Where the bowler's hand lets go; the hidden ball waits here between deliveries.
inline constexpr Vec3 kReleasePoint{0.25f, 0.55f, -9.5f};

// --- Swing timing ---
// The batting trigger stands where an average ball of its delivery is this long before it
// reaches the crease: the batsman's swing starts when the ball enters it.
inline constexpr float kSwingLeadTime = 0.3f;
// Size of the batting trigger volume, wide and tall enough for every ball of a rectangle.
inline constexpr Vec3 kBattingTriggerSize{1.2f, 1.2f, 0.4f};

// Trigger points of the deliveries (BatsmanManager's batAnimationTrigger_* fields).
inline constexpr Vec3 kTrigger_LeftPos_CoverShot01{0.52f, -0.07f, 1.13f};
inline constexpr Vec3 kTrigger_LeftPos_FlickShot{0.53f, -0.10f, 0.73f};
inline constexpr Vec3 kTrigger_LeftPos_Hook{0.79f, 0.32f, 1.37f};
inline constexpr Vec3 kTrigger_LeftPos_LegGlance{0.68f, -0.20f, 1.85f};
inline constexpr Vec3 kTrigger_LeftPos_Helicaptor{0.68f, -0.22f, 2.02f};
inline constexpr Vec3 kTrigger_LeftPos_Pull{0.69f, 0.19f, 1.35f};
inline constexpr Vec3 kTrigger_LeftPos_Sweep{0.68f, -0.20f, 1.19f};
inline constexpr Vec3 kTrigger_RightPos_OnDrive_02{-0.85f, -0.15f, 1.82f};
inline constexpr Vec3 kTrigger_RightPos_LateCut{-0.89f, -0.46f, 2.42f};
inline constexpr Vec3 kTrigger_RightPos_CoverDrive_02{-0.79f, -0.25f, 1.46f};
inline constexpr Vec3 kTrigger_RightPos_Defence{-0.51f, -0.03f, 0.62f};
inline constexpr Vec3 kTrigger_RightPos_SquareCut_01{-0.89f, 0.10f, 0.28f};
inline constexpr Vec3 kTrigger_RightPos_UpperCut_01{-0.59f, 0.38f, 0.75f};
inline constexpr Vec3 kTrigger_ForwardPos_OnDrive{-0.74f, -1.15f, 2.70f};
inline constexpr Vec3 kTrigger_ForwardPos_OffDrive{-0.80f, -1.15f, 2.70f};
inline constexpr Vec3 kTrigger_ForwardPos_StraightDrive_03{-0.70f, -1.15f, 2.70f};
inline constexpr Vec3 kTrigger_ForwardPos_DefenceFront_01{-0.74f, -1.10f, 2.70f};
inline constexpr Vec3 kTrigger_ForwardPos_StraightDrive_01{-0.68f, -1.15f, 2.70f};

// --- Target points near the stumps (BowlingManager's targetNearStump_* fields) ---
// The ball reaches its target one second after the bounce, passing the wicket on the leg side
// (x > 0) or the off side (x < 0), clear of the outer stumps.
inline constexpr Vec3 kTarget_Left_CoverDrive_01{0.30f, -1.10f, kStumpsZ};
inline constexpr Vec3 kTarget_Left_FlickShot{0.35f, -1.15f, kStumpsZ};
inline constexpr Vec3 kTarget_Left_Hook{0.40f, -0.35f, kStumpsZ};
inline constexpr Vec3 kTarget_Left_LegGlance{0.35f, -1.30f, kStumpsZ};
inline constexpr Vec3 kTarget_Left_HelicoptorShot{0.30f, -1.30f, kStumpsZ};
inline constexpr Vec3 kTarget_Left_Pull_Pos{0.40f, -0.60f, kStumpsZ};
inline constexpr Vec3 kTarget_Left_Sweep{0.40f, -1.35f, kStumpsZ};
inline constexpr Vec3 kTarget_Right_OnDrive_02_pos{-0.30f, -1.10f, kStumpsZ};
inline constexpr Vec3 kTarget_Right_LateCut_pos{-0.45f, -1.15f, kStumpsZ};
inline constexpr Vec3 kTarget_Right_CoverDrive_02_Pos{-0.35f, -1.10f, kStumpsZ};
inline constexpr Vec3 kTarget_Right_Defence{-0.30f, -1.00f, kStumpsZ};
inline constexpr Vec3 kTarget_Right_SquereCut_01{-0.45f, -0.80f, kStumpsZ};
inline constexpr Vec3 kTarget_Right_UpperCut_01{-0.45f, -0.30f, kStumpsZ};
inline constexpr Vec3 kTarget_Forward_OnDrive{-0.30f, -1.20f, kStumpsZ};
inline constexpr Vec3 kTarget_Forward_OffDrive{-0.40f, -1.20f, kStumpsZ};
inline constexpr Vec3 kTarget_Forward_StraightDrive_03{-0.25f, -1.20f, kStumpsZ};
inline constexpr Vec3 kTarget_Forward_DefenceFront_01{-0.30f, -1.10f, kStumpsZ};
inline constexpr Vec3 kTarget_Forward_StraightDrive_01{-0.25f, -1.15f, kStumpsZ};
// The middle stump at half its height: a ball sent here always meets the stumps first.
inline constexpr Vec3 kTarget_NormalPos{0.0f, -1.2f, kStumpsZ};

// --- Gates on the ball's path ---
// The point-of-no-return gate: past every batting trigger and the crease, before the stumps,
// so a ball the batsman swung at has met the bat before it gets here.
inline constexpr Vec3 kGatePosition{0.0f, 0.0f, 3.75f};
inline constexpr Vec3 kGateSize{4.0f, 3.0f, 0.2f};
// The tutorial trigger: early in the flight of both tutorial deliveries (the leg glance and the
// square cut), before either pitches, so the swipe the prompt asks for is graded "Perfect" and
// the batsman swings. Later, a prompt swipe on the square cut would already be "Late".
inline constexpr Vec3 kTutorialTriggerPosition{0.0f, 0.0f, -7.0f};
inline constexpr Vec3 kTutorialTriggerSize{4.0f, 3.0f, 0.1f};

// --- Figures ---
// The keeper crouches this far behind the stumps; his x follows each delivery's target.
inline constexpr float kKeeperZ = 6.7f;
// His two take volumes, in his own space (he faces the bowler): low balls and high balls.
inline constexpr Vec3 kKeeperLowTakeCenter{0.0f, 0.45f, 0.3f};
inline constexpr Vec3 kKeeperLowTakeSize{1.6f, 0.9f, 0.6f};
inline constexpr Vec3 kKeeperHighTakeCenter{0.0f, 1.45f, 0.3f};
inline constexpr Vec3 kKeeperHighTakeSize{1.6f, 1.1f, 0.6f};
// Where the striker stands at the crease (the exit figure walks off from here), and the edge
// of the square he walks to.
inline constexpr Vec3 kBatsmanStance{0.25f, kPitchY, 3.45f};
inline constexpr Vec3 kExitWalkEnd{6.5f, kPitchY, 7.5f};
// Seconds of the bowler's run-up from the aim to the ball leaving his hand.
inline constexpr float kRunUpSeconds = 5.1f;

// --- Match camera ---
// The bowling pose of every delivery, behind and above the bowler.
inline constexpr Vec3 kBowlingCamPosition{1.3f, 4.0f, -13.0f};
inline constexpr Vec3 kBowlingCamEuler{25.0f, 0.0f, 0.0f};
// Where the bowling clip eases the camera during the run-up: a little back and lower, so the
// release and the wicket stay in view.
inline constexpr Vec3 kRunUpCamPosition{1.15f, 3.7f, -13.8f};
inline constexpr Vec3 kRunUpCamEuler{23.0f, 0.0f, 0.0f};
// The pitch reset's pose: the bowling position, looking where the bowling pose looks.
inline constexpr Vec3 kCamStartingPosition = kBowlingCamPosition;
inline constexpr Vec3 kCamNormalFocusingPoint{1.3f, kPitchY, -1.205f};
// Cuts for a ball sent at the stumps, two per delivery side, square of the wicket.
inline constexpr Vec3 kShotCamLeft[] = {{7.5f, 1.5f, 3.0f}, {6.0f, 2.5f, 8.5f}};
inline constexpr Vec3 kShotCamRight[] = {{-7.0f, 1.5f, 3.0f}, {-5.5f, 2.5f, 8.5f}};

}  // namespace scene::pitch
