#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class BowlingManager;

// One fielder's chase: once sent after the ball it runs along the ground straight at the
// ball's shadow until the ball is taken or every chase is called off.
class FielderMovement : public Component {
  public:
    ~FielderMovement() override;

    // Every fielder writes itself here as it registers, so it holds the fielder registered
    // last; the run decision calls that one fielder's chase off.
    static FielderMovement* instance;
    // The fielder's animator, from its own object in the wiring phase.
    engine::Animator* thisAnimator = nullptr;
    // The fielder is running after the ball.
    bool canChase = false;
    // The match ball; set by the scene.
    Transform* ballToChase = nullptr;
    // The delivery service, fetched in the wiring phase; its ballCaught stops every chase.
    BowlingManager* bowlingManager = nullptr;
    // Scene units per second.
    float speed = 25;

    void OnRegister() override;
    void OnWire() override;
    // Runs toward the ball while chasing.
    void OnFrame() override;

    void PlayRunAnim();
};

}  // namespace game
