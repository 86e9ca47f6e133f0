#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "scene/pitch/PitchLayout.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene::field {

// The ground's centre: the middle of the pitch, between the two wickets, on the playing
// surface. The run layers and the wall are rings about it, so straight boundaries are longer
// than those behind the batsman, as on a real ground where he stands seven metres off centre.
inline constexpr float kGroundY = pitch::kPitchY;
inline constexpr engine::Vec3 kGroundCentre{0, kGroundY,
                                            (pitch::kStumpsZ + pitch::kBowlerStumpsZ) / 2};

// Radii of the run layers about the centre, innermost first. A ball that stays inside the
// first is a dot ball; the second is a little beyond the thirty-yard circle; the fourth is the
// boundary rope, as far out as the largest grounds have it, so a ball that leaves it on the full
// has carried 70 m (fine leg) to 85 m (straight). On a smaller ground the struck ball, which
// keeps far more pace than a real one would, reached the rope on two balls in three.
inline constexpr std::array<float, 4> kRunLayerRadii{15, 36, 60, 78};
// Each layer reaches from below the turf to well above any hit, so a ball can only leave one
// sideways.
inline constexpr float kRunLayerBottom = kGroundY - 5;
inline constexpr float kRunLayerTop = kGroundY + 300;

// The outer wall: a ring of solid panels tagged "OutOfStadium" whose inner face stands beyond
// the rope.
inline constexpr float kWallRadius = 83;
inline constexpr float kWallHeight = 12;
inline constexpr float kWallThickness = 1;
inline constexpr int kWallPanels = 72;

// Beyond the rope the ball is out of the field of play: landing there is not a bounce. The
// turf out there is a ring of plain (untagged) panels raised a little above the "Pitch" surface
// that runs under the whole ground, starting just inside the rope, so a ball that leaves the
// fourth layer on the full never touches "Pitch" again and is a six. The small step is the
// rope itself; it reaches past the edge of the ground.
inline constexpr float kBoundaryTurfInnerRadius = kRunLayerRadii[3] - 0.1f;
inline constexpr float kBoundaryTurfOuterRadius = 215;
inline constexpr float kBoundaryTurfRaise = 0.02f;
inline constexpr int kBoundaryTurfPanels = 72;

struct RunLayers {
    // Innermost first; each carries CollisionDetection on a trigger cylinder.
    std::vector<engine::GameObject*> layers;
    // The wall's parent; the panels are its children.
    engine::GameObject* wall = nullptr;
    // The turf beyond the rope; the panels are its children.
    engine::GameObject* boundaryTurf = nullptr;
    // The match ball's reference point in the middle of the ground.
    engine::GameObject* midGround = nullptr;
};

// Builds the run layers, the outer wall, the turf beyond the rope and the mid-ground point. If the
// match ball (tagged "Ball") is already in the scene, its runs_RefPt is set to the mid-ground
// point.
RunLayers BuildRunLayers(engine::Scene& scene);

}  // namespace scene::field
