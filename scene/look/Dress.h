#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene::look {

// Gives a look to what the builders left bare: every mesh renderer without a mesh (the pitch
// strip, the stumps, the ball and the harness balls, the aim cursor, markers), the bat, bails
// on the stumps, the wicket at the bowler's end, and every figure skeleton not yet dressed
// (batsmen and keeper with their kit, fielders in caps), and the confetti of the boundary
// celebrations when the ball has none. Also gives the match camera its ambient occlusion, set to
// suit the ground's scale.
void DressExistingObjects(engine::Scene& scene);

// Gives an object the bat's blade and handle, in the bat's own space (the handle's top at the
// object, the blade down -y); for a bat that is only seen.
void AddBatLook(engine::Scene& scene, engine::GameObject& bat);

}  // namespace scene::look
