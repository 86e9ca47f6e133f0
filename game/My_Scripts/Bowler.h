#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/GameNamespace.h"

namespace game {

class Stump;

// Test harness, not part of the match: every click throws a copy of a ball from beside the
// camera along this object's forward, and the key R stands the stumps up again.
class Bowler : public Component {
  public:
    // The ball to copy: an object with a rigid body and a sphere collider; set by the scene.
    GameObject* ballTemplate = nullptr;
    // The force of a throw is drawn between these.
    float ballSpeedMin = 0;
    float ballSpeedMax = 0;
    // The stumps the key R stands up.
    std::vector<Stump*> stumps;

    void OnFrame() override;

  private:
    void ThrowBall();
    // A new object with the template's body, collider and look, placed at position.
    GameObject& CopyOfTemplate(const Vec3& position);
};

}  // namespace game
