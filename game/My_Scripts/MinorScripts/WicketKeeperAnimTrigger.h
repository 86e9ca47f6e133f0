#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class Animator;
}

namespace game {

class SFXManager;

// A trigger volume at the keeper: the ball that reaches it is taken and goes out of play.
class WicketKeeperAnimTrigger : public Component {
  public:
    // The keeper's animator; set by the scene.
    engine::Animator* keeperAnimator = nullptr;
    // This volume takes the high balls; set by the scene.
    bool isTop = false;
    // The sound service; fetched in the wiring phase.
    SFXManager* sfxManager = nullptr;

    void OnWire() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
