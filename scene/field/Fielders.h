#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Animator;
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class FielderAnimationTrigger;
class FielderMovement;
class FieldingPositionsManager;
}  // namespace game

namespace scene::pitch {
struct Pitch;
}

namespace scene::field {

inline constexpr int kFielderCount = 9;

// The body a sweep from the ball finds a fielder by: a capsule on the layer "FielderMask".
inline constexpr float kFielderBodyRadius = 0.35f;
inline constexpr float kFielderBodyHeight = 1.8f;

// The hand volume, a box about the hands (which sit kHandsHeight above the turf, a little in
// front of the body): a standing fielder's reach, an arm's length (kHandsReach) to each side
// and from just under the turf to a full stretch above his head (kHandsTop). A bigger volume
// took nearly every lofted ball the chase ran under. The game's catch height lies above this
// reach (3.5 above the turf), so every take is the pick-up move.
inline constexpr float kHandsHeight = 0.85f;
inline constexpr float kHandsForward = 0.25f;
inline constexpr float kHandsReach = 0.5f;
inline constexpr float kHandsTop = 2.2f;
inline constexpr float kHandsBottom = -0.3f;

// What the fielding builder made.
struct Fielders {
    game::FieldingPositionsManager* manager = nullptr;
    // Root objects "Fielder_1" to "Fielder_9", in the placement's order.
    std::vector<engine::GameObject*> figures;
    std::vector<engine::Animator*> animators;
    std::vector<game::FielderMovement*> movements;
    // Each fielder's hand volume, Hips/Spine/HandsTrigger under his root.
    std::vector<game::FielderAnimationTrigger*> hands;
};

// Builds the placement service with its six sets of spots and the nine fielders: each a
// figure on the shared skeleton with its animator ("Idle", "Run", "FielderCatch",
// "FielderPickup" and seven celebrations on "RandomCelebrations"), its chase, a body on
// "FielderMask" and its hand volume. The fielders start on a plain field around the wicket.
//
// With the pitch built first, the ball is given to every chase, the chases to the ball's
// fielderMovements and the animators to BowlingManager's fieldingAnimators; parts the pitch
// lacks are left unset.
Fielders BuildFielders(engine::Scene& scene, const pitch::Pitch& pitch);

}  // namespace scene::field
