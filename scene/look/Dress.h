#pragma once

namespace engine {
class Scene;
}

namespace scene::look {

// Gives a look to what the builders left bare: every mesh renderer without a mesh (the pitch
// strip, the stumps, the ball and the harness balls, the aim cursor, markers), the bat, bails
// on the stumps, the wicket at the bowler's end, and every figure skeleton not yet dressed
// (batsmen and keeper with their kit), the confetti of the boundary celebrations when the ball
// has none, and the dressing room's printed team shirts. Also gives the match camera its
// ambient occlusion, set to suit the ground's scale.
void DressExistingObjects(engine::Scene& scene);

}  // namespace scene::look
