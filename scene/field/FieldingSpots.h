#pragma once
// The preset fielding spots, grouped the way the placement fills them: five quadrants, each
// the region a family of shots goes to, and the remaining spots that only ever join the pool.
//
// Quadrants, by the shots whose deliveries name them (x > 0 is the leg side of the
// right-handed batsman, where the "Left" shots go; x < 0 the off side):
//   0  leg side behind square: flick, leg glance, hook, pull;
//   1  leg side in front of square: the "Left" cover drive, the helicopter, hook, pull;
//   2  off side in front of square: the "Right" cover drive, the late cut now and then;
//   3  off side square and behind: square cut, late cut, defence, the "Right" on drive;
//   4  the sweep's arc, fine and square on the leg side, close in and deep.
//
// The ring fielders stand 41 to 49 m from the wicket, saving the two halfway to the rope:
// a lofted shot into the ring comes down in front of them, and one the chase reaches has
// most of its flight behind it. Nearer in (33 to 39 m, or 26 to 29 m on the thirty-yard
// circle) the fielder sent after the ball stood under its path and caught more of them.
//
// Each quadrant holds four spots (the hardest difficulty fills its first three), and every
// five sets together hold more spots than there are fielders, so a placement never runs out.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace scene::field {

struct FieldingSpot {
    const char* name;
    engine::Vec3 position;
};

inline constexpr int kSpotSets = 6;

// The six sets in the placement's order: quadrants 0 to 4, then the remaining spots.
std::array<std::vector<FieldingSpot>, kSpotSets> FieldingSpotSets();

// A spot seen from the batsman's wicket: yaw in degrees as the shots use it (0 toward +z,
// behind the keeper; 90 square on the leg side; 180 straight back past the bowler) at a
// distance from the stumps.
engine::Vec3 SpotFromWicket(float yaw, float distance);
// The boundary rider's spot on the same bearing, kDeepRadius from the ground's centre.
engine::Vec3 DeepSpot(float yaw);

// How far from the ground's centre the boundary riders stand: a few strides inside the rope.
inline constexpr float kDeepRadius = 72;

}  // namespace scene::field
