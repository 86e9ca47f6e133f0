#pragma once
#include "engine/core/Component.h"
#include "game/GameNamespace.h"

namespace engine {
class Animator;
}

namespace game {

class FielderMovement;
class SFXManager;

// A trigger volume at a fielder's hands, three levels below the fielder's root. The ball that
// reaches it is taken, high as a catch or low as a pick-up; if the ball has not touched the
// ground since the hit, the batsman is caught out.
class FielderAnimationTrigger : public Component {
  public:
    // Above this height the take is a catch rather than a pick-up.
    static constexpr float kCatchHeight = 2.0f;

    // The fielder's animator; set by the scene.
    engine::Animator* fielderAnimator = nullptr;
    // Set by the scene; nothing reads it.
    bool isTop = false;
    // The sound service; fetched in the wiring phase.
    SFXManager* sfxManager = nullptr;
    // The same fielder's chase; set by the scene.
    FielderMovement* fielderMovement = nullptr;

    void OnWire() override;
    // The take.
    void OnTriggerEnter(Collider& other) override;

    // The caught dismissal: the others celebrate, the banner plays, and after the bowled
    // banner's length the wicket is taken.
    Sequence OutAnimSequence();
};

}  // namespace game
